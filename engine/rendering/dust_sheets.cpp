/*
 * Turns each enabled dust layer that has a paint mask into tiles of coloured, see-through
 * triangles, and adds the visible ones to the draw batches. Sheets are kept by layer id between
 * frames, and built again when the mask's version or the object's scale differs from what they
 * were built with. The batches hold bare pointers to the tiles, so they must be drawn or cleared
 * before a later Add rebuilds or forgets a sheet. Building makes GPU meshes, which needs a current
 * context.
 */
#include "engine/rendering/dust_sheets.h"

#include "engine/effects/paint_mask.h"
#include "engine/models/mesh.h"
#include "engine/rendering/draw_batches.h"
#include "engine/rendering/dust_layer.h"
#include "engine/scene/object.h"
#include "engine/scene/roster.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

#include <cmath>

namespace Engine {
namespace {

// Limits the grid's cells, so a side has at most 161 corners.
constexpr int kMaxCornersPerSide = 160;
constexpr float kGrainShare = 0.25f; // Of the opacity, varied from spot to spot so that the dust reads as dust.
constexpr std::int64_t kForgetAfterFrames = 120;
constexpr int kTileCells = 8;       // Along each side of a tile.
constexpr int kDriftCorners = 4;    // The breadth of a drift, in corners.
constexpr float kThinDrift = 0.35f; // The opacity of the thinnest drift, as a share of the thickest.

// Hashes a corner to a repeatable value from 0 to 1, so that a rebuild brings back the same
// pattern. The mixing relies on unsigned arithmetic wrapping round. Channel 0 varies the opacity,
// 1 the tone, and 2 feeds Drift.
float Grain(glm::ivec2 corner, int channel) {
    std::uint32_t bits = static_cast<std::uint32_t>(corner.x) * 2654435761u ^
                         static_cast<std::uint32_t>(corner.y) * 40503u ^ static_cast<std::uint32_t>(channel) * 97u;
    bits = (bits ^ (bits >> 15)) * 0x2c1b3c6du;
    return float((bits ^ (bits >> 12)) & 0xffffu) / 65535.0f;
}

// Grain smoothed over `cells` corners: the broad drifts of dust, thicker in some places than in others.
float Drift(glm::ivec2 corner, int cells) {
    const Vec2 at = Vec2(corner) / float(cells);
    // Over 4 corners, corner 6 lies at 1.5, halfway between lattice points 1 and 2. The smoothstep
    // levels the blend at each lattice point, so that neighbouring drifts join without a crease.
    const glm::ivec2 low = glm::ivec2(glm::floor(at));
    const Vec2 t = glm::smoothstep(Vec2(0), Vec2(1), at - Vec2(low));
    const float bottom = glm::mix(Grain(low, 2), Grain(low + glm::ivec2(1, 0), 2), t.x);
    const float top = glm::mix(Grain(low + glm::ivec2(0, 1), 2), Grain(low + glm::ivec2(1, 1), 2), t.x);
    return glm::mix(bottom, top, t.y);
}

} // namespace

DustSheets::DustSheets() = default;
DustSheets::~DustSheets() = default;

void DustSheets::Rebuild(Sheet& sheet, const DustLayer& layer) {
    const Object& object = layer.GetObject();
    const PaintMask* mask = object.Get<PaintMask>();
    sheet.isBuilt = true;
    sheet.tiles.clear();
    if (!mask)
        return;
    const Vec2 size = mask->Size();
    const Vec3 scale = glm::abs(object.WorldScale());
    const glm::ivec2 resolution = mask->Resolution();
    const std::vector<std::uint8_t>& cells = mask->Cells();
    // A mask 24 metres wide at scale 1 with a spacing of 0.6 gets 40 cells, and so 41 corners.
    // Past 160 cells the corners spread wider than the spacing instead.
    const glm::ivec2 count = glm::clamp(glm::ivec2(glm::round(size * Vec2(scale.x, scale.z) / layer.spacing)),
                                        glm::ivec2(1), glm::ivec2(kMaxCornersPerSide));
    // The world matrix scales the lift again, so dividing first keeps it in world metres.
    const float lift = scale.y > 0 ? layer.lift / scale.y : layer.lift;

    Mesh mesh;
    std::vector<float> opacity;
    mesh.vertices.reserve(static_cast<std::size_t>((count.x + 1) * (count.y + 1)));
    for (int row = 0; row <= count.y; ++row) {
        for (int column = 0; column <= count.x; ++column) {
            const Vec2 share = Vec2(column, row) / Vec2(count);
            // The last corner has a share of 1, one past the end of the mask: with 64 cells it
            // lands on 64 and is brought back to 63.
            const glm::ivec2 cell = glm::clamp(glm::ivec2(share * Vec2(resolution)), glm::ivec2(0), resolution - 1);
            const float painted = cells[cell.y * resolution.x + cell.x] / 255.0f;
            const glm::ivec2 corner(column, row);
            const float drift = Drift(corner, kDriftCorners);
            const float grain = 1 - kGrainShare * Grain(corner, 0);
            // With a thickness of 0.8, no grain, the thinnest drift and a half painted cell this
            // is about 0.8 * 0.35 * 0.5 = 0.14. A mask byte of 255 gives exactly 0, which the test
            // for empty cells below relies on.
            const float shown = layer.thickness * grain * glm::mix(kThinDrift, 1.0f, drift) * (1 - painted);
            mesh.Add(Vec3((share.x - 0.5f) * size.x, lift, (share.y - 0.5f) * size.y), kUp);
            Vertex& vertex = mesh.vertices.back();
            // Thick drifts read a little warmer and darker, thin ones paler.
            const float tone = 0.92f + 0.12f * Grain(corner, 1) - 0.06f * drift;
            vertex.Paint(Vec3(layer.color.r, layer.color.g, layer.color.b * (1 - 0.08f * drift)) * tone);
            vertex.color.a = static_cast<std::uint8_t>(std::lround(glm::clamp(shown, 0.0f, 1.0f) * 255));
            opacity.push_back(shown);
        }
    }
    const auto at = [&](int column, int row) { return static_cast<std::uint32_t>(row * (count.x + 1) + column); };
    // In tiles, so that what the camera does not see is left out, a tile at a time.
    for (int firstRow = 0; firstRow < count.y; firstRow += kTileCells) {
        for (int firstColumn = 0; firstColumn < count.x; firstColumn += kTileCells) {
            std::vector<std::uint32_t> corners;
            // Tiles at the far edges are cut short: 20 cells make tiles of 8, 8 and 4.
            for (int row = firstRow; row < std::min(firstRow + kTileCells, count.y); ++row) {
                for (int column = firstColumn; column < std::min(firstColumn + kTileCells, count.x); ++column) {
                    const std::uint32_t a = at(column, row), b = at(column + 1, row), c = at(column + 1, row + 1),
                                        d = at(column, row + 1);
                    // One visible corner keeps the cell, so that the dust fades to nothing across
                    // it rather than stopping at a hard step.
                    if (opacity[a] + opacity[b] + opacity[c] + opacity[d] > 0)
                        corners.insert(corners.end(), {a, c, b, a, d, c});
                }
            }
            if (!corners.empty())
                sheet.tiles.push_back(std::make_unique<GpuMesh>(mesh.Subset(corners), GpuMesh::Faces::Both));
        }
    }
}

void DustSheets::Add(DrawBatches& batches, const std::function<bool(const Bounds&)>& isSeen,
                     const std::function<float(const Bounds&)>& depthOf) {
    const std::int64_t frame = Time::Frame();
    for (const Ref<DustLayer>& member : Shared<Roster<DustLayer>>().All()) {
        const DustLayer* layer = member.Get();
        if (!layer || layer->alpha <= 0)
            continue;
        const Object& object = layer->GetObject();
        const PaintMask* mask = object.Get<PaintMask>();
        if (!mask)
            continue;
        const Vec2 size = mask->Size();
        const Mat4& matrix = object.WorldMatrix();
        // A thin slab over the whole mask in the object's own space, tested before a sheet is
        // looked up or built, so that a layer out of view costs neither.
        const Bounds seen =
            Bounds{Vec3(-size.x / 2, 0, -size.y / 2), Vec3(size.x / 2, 0.1f, size.y / 2)}.Transformed(matrix);
        if (!isSeen(seen))
            continue;
        Sheet& sheet = _sheets[layer->Id()];
        sheet.lastSeenFrame = frame;
        const Vec3 scale = object.WorldScale();
        // The layer's alpha is left out of this test because it travels in the instance's tint:
        // fading the dust in rebuilds nothing.
        if (!sheet.isBuilt || sheet.version != mask->Version() || sheet.scale != scale) {
            Rebuild(sheet, *layer);
            sheet.version = mask->Version();
            sheet.scale = scale;
        }
        const Instance instance{matrix, Vec4(1, 1, 1, glm::clamp(layer->alpha, 0.0f, 1.0f))};
        for (const std::unique_ptr<GpuMesh>& tile : sheet.tiles) {
            // Each tile is its own mesh and so its own draw call, sorted by its own depth among
            // the other see-through batches.
            const Bounds tileSeen = tile->LocalBounds().Transformed(matrix);
            if (isSeen(tileSeen))
                batches.Add(*tile, instance, depthOf(tileSeen), true);
        }
    }
    // Sheets added this frame have an age of 0 and stay. A layer that was hidden, disabled or
    // removed for more than 120 frames loses its tiles, and is built afresh if it returns.
    std::erase_if(_sheets,
                  [frame](const auto& entry) { return frame - entry.second.lastSeenFrame > kForgetAfterFrames; });
}

} // namespace Engine
