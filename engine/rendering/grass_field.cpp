/*
 * Scatters tufts over each patch on a jittered grid and queues an instance for every one of them.
 * Add passes over patches with no mask, no height or no place in view, then works out a tuft's
 * root, height, lean and turn from its grid cell, the mask and the clock. No tuft is stored
 * between frames, so Noise must give a cell the same numbers each time. TuftMesh makes the blades
 * at first use and keeps them in _meshes, one metre tall, for the instance matrix to stretch.
 */
#include "engine/rendering/grass_field.h"

#include "engine/effects/paint_mask.h"
#include "engine/models/mesh.h"
#include "engine/rendering/draw_batches.h"
#include "engine/rendering/grass_tufts.h"
#include "engine/scene/object.h"
#include "engine/scene/roster.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr int kBlades = 4;
constexpr float kDefaultSpacing = 0.33f; // metres, at which a tuft has the sizes below
constexpr float kBladeWidth = 0.09f;     // metres at the root
constexpr float kStubbleShare = 0.18f;   // of the height, left where the mask is painted
constexpr float kSwayMetres = 0.06f;     // at the tip of a full-height tuft
constexpr float kSwayRate = 1.7f;        // radians a second
constexpr float kPushReach = 1.1f;       // metres
constexpr float kPushLean = 0.45f;       // metres at the tip, right beside the pusher

// A steady number in 0..1 for each spot, so that tufts keep their jitter from frame to frame.
float Noise(glm::ivec2 cell, int channel) {
    // Unsigned products wrap on overflow, where signed ones would be undefined. The channel gives
    // a cell separate numbers: 0 and 1 shift it, 2 sets its height and 3 its turn.
    std::uint32_t bits = static_cast<std::uint32_t>(cell.x) * 73856093u ^
                         static_cast<std::uint32_t>(cell.y) * 19349663u ^
                         static_cast<std::uint32_t>(channel) * 83492791u;
    bits = (bits ^ (bits >> 13)) * 0x5bd1e995u;
    return float((bits ^ (bits >> 15)) & 0xffffu) / 65535.0f;
}

// Blades one metre tall round the tuft's root, fanning out a little, coloured from root to tip.
Mesh Blades(Color root, Color tip) {
    Mesh mesh;
    for (int blade = 0; blade < kBlades; ++blade) {
        // With four blades the angles are 27, 117, 207 and 297 degrees.
        const float angle = glm::two_pi<float>() * (float(blade) + 0.3f) / kBlades;
        const Vec3 out(std::sin(angle), 0, std::cos(angle));
        const Vec3 across = glm::cross(kUp, out) * (kBladeWidth / 2);
        const Vec3 rootCenter = out * 0.05f;
        const Vec3 tipPoint = out * 0.22f + Vec3(0, 1 - 0.15f * float(blade % 2), 0);
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        // Lit as the ground is, so that the blades read as one soft mass.
        const Vec3 normal = glm::normalize(kUp + out * 0.3f);
        for (const Vec3& corner : {rootCenter - across, rootCenter + across, tipPoint}) {
            mesh.Add(corner, normal);
            // Roots lie at 0 and tips at 1 or 0.85, so 0.5 tells them apart.
            mesh.vertices.back().Paint(corner.y > 0.5f ? Vec3(tip.ToVec4()) : Vec3(root.ToVec4()));
        }
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
    }
    return mesh;
}

Color Hue(Vec3 where) {
    // The colours repeat every 22 metres or so along x and every 33 along z.
    const float turn = glm::fract(where.x * 0.045f + where.z * 0.03f);
    // A turn of 0 gives (0, 4, 2), then (3, 1, 1) after the abs, and (1, 0, 0) once clamped: red.
    const Vec3 rgb = glm::clamp(glm::abs(glm::mod(turn * 6.0f + Vec3(0, 4, 2), 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
    const Vec3 soft = glm::mix(Vec3(1), rgb, 0.55f);
    return {soft.r, soft.g, soft.b};
}

} // namespace

GrassField::GrassField() = default;
GrassField::~GrassField() = default;

GpuMesh& GrassField::TuftMesh(const GrassTufts& tufts) {
    // A rainbow patch ignores its own tipColor, so patches that differ in nothing else share a
    // mesh; the hue comes later, as the instance's tint.
    const Color tip = tufts.rainbow ? Color{} : tufts.tipColor;
    const std::size_t key = std::hash<std::string>()(tufts.color.ToHex() + tip.ToHex());
    // The mesh sits behind a pointer, so references already given to the batches stay good when
    // the map grows.
    std::unique_ptr<GpuMesh>& mesh = _meshes[key];
    if (!mesh)
        mesh = std::make_unique<GpuMesh>(Blades(tufts.color, tip), GpuMesh::Faces::Both);
    return *mesh;
}

void GrassField::Add(DrawBatches& batches, double seconds, const std::function<bool(const Bounds&)>& isSeen) {
    for (const Ref<GrassTufts>& tufts : Shared<Roster<GrassTufts>>().All()) {
        const Object& object = tufts->GetObject();
        const PaintMask* mask = object.Get<PaintMask>();
        // A height of zero must not get past here, since the lean is divided by it below.
        if (!mask || tufts->height <= 0)
            continue;
        const Vec2 size = mask->Size();
        const Mat4& matrix = object.WorldMatrix();
        const float reach = kPushLean + kSwayMetres;
        const Bounds patch{Vec3(-size.x / 2, 0, -size.y / 2), Vec3(size.x / 2, 0, size.y / 2)};
        Bounds seen = patch.Transformed(matrix);
        // The flat patch is raised by the tufts' height and widened by 0.45 + 0.06 = 0.51 metres
        // of lean, so that it also counts as seen when blades reach into view from ground outside
        // it.
        seen.max.y += tufts->height;
        seen.min -= Vec3(reach, 0, reach);
        seen.max += Vec3(reach, 0, reach);
        if (!isSeen(seen))
            continue;

        GpuMesh& mesh = TuftMesh(*tufts);
        const glm::ivec2 resolution = mask->Resolution();
        const std::vector<std::uint8_t>& cells = mask->Cells();
        // A patch of 10 by 5 metres at a spacing of 0.33 gets 30 by 15 tufts. The least is 1, so a
        // narrow patch still has a row and nothing is divided by zero.
        const glm::ivec2 count = glm::max(glm::ivec2(size / tufts->spacing), 1);
        // Sparser tufts are wider in proportion: at a spacing of 0.66 they are twice as wide.
        const float width = tufts->spacing / kDefaultSpacing;
        for (int row = 0; row < count.y; ++row) {
            for (int column = 0; column < count.x; ++column) {
                const glm::ivec2 spot(column, row);
                const Vec2 jitter = Vec2(Noise(spot, 0), Noise(spot, 1)) - 0.5f;
                // The jitter keeps a tuft between 0.1 and 0.9 of its cell, so the share stays
                // inside 0..1 and the mask lookup inside the mask.
                const Vec2 share = (Vec2(spot) + 0.5f + jitter * 0.8f) / Vec2(count);
                const glm::ivec2 cell = glm::min(glm::ivec2(share * Vec2(resolution)), resolution - 1);
                const float painted = cells[cell.y * resolution.x + cell.x] / 255.0f;
                const Vec3 root = matrix * Vec4((share.x - 0.5f) * size.x, 0, (share.y - 0.5f) * size.y, 1);
                // At a height of 0.75, bare grass stands 0.6 to 0.86 metres tall and fully painted
                // grass 0.11 to 0.16.
                const float height =
                    tufts->height * glm::mix(0.8f, 1.15f, Noise(spot, 2)) * glm::mix(1.0f, kStubbleShare, painted);

                // Taken from the place in the world, so the sway runs across the field as a wave
                // and carries on from one patch to the next.
                const float phase = root.x * 0.7f + root.z * 0.45f;
                Vec3 lean = Vec3(1, 0, 0.4f) * (kSwayMetres * std::sin(float(seconds) * kSwayRate + phase));
                if (tufts->pusher) {
                    const Vec3 away = Flat(root - *tufts->pusher);
                    const float distance = glm::length(away);
                    // A tuft right on the pusher has no direction to lean in, and dividing by its
                    // distance would fail. The push fades evenly: 0.55 metres away it is half of
                    // kPushLean.
                    if (distance > 1e-4f && distance < kPushReach)
                        lean += away / distance * (kPushLean * (1 - distance / kPushReach));
                }
                // Short tufts lean less, so stubble at 0.18 of the height sways about a
                // centimetre.
                lean *= height / tufts->height;

                const float yaw = Noise(spot, 3) * glm::two_pi<float>();
                const Vec3 x = Vec3(std::cos(yaw), 0, -std::sin(yaw)) * width;
                const Vec3 z = Vec3(std::sin(yaw), 0, std::cos(yaw)) * width;
                // The lean sits in the column for y, so it shears the blades: roots at 0 stay put
                // and tips move in full. The columns are in world directions, so tufts stand
                // upright and lean the same way whatever their yaw or the object's rotation.
                Instance instance{Mat4(Vec4(x, 0), Vec4(lean.x, height, lean.z, 0), Vec4(z, 0), Vec4(root, 1))};
                if (tufts->rainbow)
                    instance.tint = Hue(root).ToVec4();
                batches.Add(mesh, instance);
            }
        }
    }
}

} // namespace Engine
