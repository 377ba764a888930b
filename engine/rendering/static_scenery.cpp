#include "engine/rendering/static_scenery.h"

#include "engine/models/mesh.h"
#include "engine/models/model.h"
#include "engine/models/model_renderer.h"
#include "engine/scene/object.h"

#include <bit>

namespace Engine {
namespace {

constexpr float kPatchSize = 10; // metres along X and Z

std::size_t Mixed(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

std::size_t SignatureOf(const std::vector<const ModelRenderer*>& members) {
    std::size_t signature = members.size();
    for (const ModelRenderer* member : members) {
        signature = Mixed(signature, static_cast<std::size_t>(member->Id()));
        signature = Mixed(signature, member->LookKey());
        signature = Mixed(signature, member->GetObject().PoseVersion());
        for (const float channel : {member->tint.r, member->tint.g, member->tint.b})
            signature = Mixed(signature, std::bit_cast<std::uint32_t>(channel));
    }
    return signature;
}

// The renderer's look, tinted and placed in the world.
Mesh Placed(const ModelRenderer& renderer) {
    Mesh mesh = renderer.Bake();
    const Vec4 tint = renderer.tint.ToVec4();
    if (tint != Vec4(1))
        for (Vertex& vertex : mesh.vertices)
            vertex.color = glm::u8vec4(glm::round(glm::clamp(Vec4(vertex.color) * tint, 0.0f, 255.0f)));
    mesh.Transform(renderer.GetObject().WorldMatrix());
    return mesh;
}

std::unique_ptr<GpuMesh> Upload(const Mesh& mesh) {
    return mesh.indices.empty() ? nullptr : std::make_unique<GpuMesh>(mesh);
}

} // namespace

bool StaticScenery::CanMerge(const ModelRenderer& renderer) {
    return renderer.IsStatic() && renderer.tint.a >= 1 && renderer.scrollSpeed == 0 && renderer.scroll == 0 &&
           !renderer.IsPosed();
}

void StaticScenery::Update(const std::vector<const ModelRenderer*>& members) {
    std::map<std::pair<int, int>, std::vector<const ModelRenderer*>> byPatch;
    for (const ModelRenderer* member : members) {
        const Vec3 center = member->WorldBounds().Center();
        // The world's origin, where play usually centres, lies in the middle of a patch.
        const glm::ivec2 cell = glm::floor(Vec2(center.x, center.z) / kPatchSize + 0.5f);
        byPatch[{cell.x, cell.y}].push_back(member);
    }
    std::erase_if(_patches, [&](const auto& patch) { return !byPatch.contains(patch.first); });

    for (const auto& [cell, list] : byPatch) {
        Patch& patch = _patches[cell];
        const std::size_t signature = SignatureOf(list);
        if (patch.signature == signature)
            continue;
        Mesh casters, receivers;
        for (const ModelRenderer* member : list)
            (member->GetModel()->CastsShadow() ? casters : receivers).Append(Placed(*member));
        patch = {Upload(casters), Upload(receivers), signature};
    }
}

} // namespace Engine
