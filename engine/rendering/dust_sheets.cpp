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

constexpr int kMaxCornersPerSide = 160;
constexpr float kGrainShare = 0.25f; // Of the opacity, varied from spot to spot so that the dust reads as dust.
constexpr std::int64_t kForgetAfterFrames = 120;

float Grain(glm::ivec2 corner, int channel) {
    std::uint32_t bits = static_cast<std::uint32_t>(corner.x) * 2654435761u ^
                         static_cast<std::uint32_t>(corner.y) * 40503u ^ static_cast<std::uint32_t>(channel) * 97u;
    bits = (bits ^ (bits >> 15)) * 0x2c1b3c6du;
    return float((bits ^ (bits >> 12)) & 0xffffu) / 65535.0f;
}

} // namespace

DustSheets::DustSheets() = default;
DustSheets::~DustSheets() = default;

void DustSheets::Rebuild(Sheet& sheet, const DustLayer& layer) {
    const Object& object = layer.GetObject();
    const PaintMask* mask = object.Get<PaintMask>();
    sheet.isBuilt = true;
    sheet.mesh.reset();
    if (!mask)
        return;
    const Vec2 size = mask->Size();
    const Vec3 scale = glm::abs(object.WorldScale());
    const glm::ivec2 resolution = mask->Resolution();
    const std::vector<std::uint8_t>& cells = mask->Cells();
    const glm::ivec2 count = glm::clamp(glm::ivec2(glm::round(size * Vec2(scale.x, scale.z) / layer.spacing)),
                                        glm::ivec2(1), glm::ivec2(kMaxCornersPerSide));
    const float lift = scale.y > 0 ? layer.lift / scale.y : layer.lift;

    Mesh mesh;
    std::vector<float> opacity;
    mesh.vertices.reserve(static_cast<std::size_t>((count.x + 1) * (count.y + 1)));
    for (int row = 0; row <= count.y; ++row) {
        for (int column = 0; column <= count.x; ++column) {
            const Vec2 share = Vec2(column, row) / Vec2(count);
            const glm::ivec2 cell = glm::clamp(glm::ivec2(share * Vec2(resolution)), glm::ivec2(0), resolution - 1);
            const float painted = cells[cell.y * resolution.x + cell.x] / 255.0f;
            const glm::ivec2 corner(column, row);
            const float grain = 1 - kGrainShare * Grain(corner, 0);
            const float shown = layer.thickness * grain * (1 - painted);
            mesh.Add(Vec3((share.x - 0.5f) * size.x, lift, (share.y - 0.5f) * size.y), kUp);
            Vertex& vertex = mesh.vertices.back();
            const float tone = 0.94f + 0.1f * Grain(corner, 1);
            vertex.Paint(Vec3(layer.color.r, layer.color.g, layer.color.b) * tone);
            vertex.color.a = static_cast<std::uint8_t>(std::lround(glm::clamp(shown, 0.0f, 1.0f) * 255));
            opacity.push_back(shown);
        }
    }
    const auto at = [&](int column, int row) { return static_cast<std::uint32_t>(row * (count.x + 1) + column); };
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const std::uint32_t a = at(column, row), b = at(column + 1, row), c = at(column + 1, row + 1),
                                d = at(column, row + 1);
            if (opacity[a] + opacity[b] + opacity[c] + opacity[d] <= 0)
                continue;
            mesh.indices.insert(mesh.indices.end(), {a, c, b, a, d, c});
        }
    }
    if (!mesh.indices.empty())
        sheet.mesh = std::make_unique<GpuMesh>(mesh, GpuMesh::Faces::Both);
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
        const Bounds seen =
            Bounds{Vec3(-size.x / 2, 0, -size.y / 2), Vec3(size.x / 2, 0.1f, size.y / 2)}.Transformed(matrix);
        if (!isSeen(seen))
            continue;
        Sheet& sheet = _sheets[layer->Id()];
        sheet.lastSeenFrame = frame;
        const Vec3 scale = object.WorldScale();
        if (!sheet.isBuilt || sheet.version != mask->Version() || sheet.scale != scale) {
            Rebuild(sheet, *layer);
            sheet.version = mask->Version();
            sheet.scale = scale;
        }
        if (sheet.mesh)
            batches.Add(*sheet.mesh, Instance{matrix, Vec4(1, 1, 1, glm::clamp(layer->alpha, 0.0f, 1.0f))},
                        depthOf(seen), true);
    }
    std::erase_if(_sheets,
                  [frame](const auto& entry) { return frame - entry.second.lastSeenFrame > kForgetAfterFrames; });
}

} // namespace Engine
