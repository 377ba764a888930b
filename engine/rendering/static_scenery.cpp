/*
 * Merges still models into shared meshes, one for casters and one for receivers in each square
 * patch of ground, so that many objects take few draw calls. `Update` bakes a member only when its
 * signature changes, cuts the result up by patch, and uploads again only the patches whose pieces
 * differ. The cut pieces are kept, so a patch can be joined anew without baking its unchanged
 * members.
 */
#include "engine/rendering/static_scenery.h"

#include "engine/models/model.h"
#include "engine/models/model_renderer.h"
#include "engine/scene/object.h"

#include <bit>

namespace Engine {
namespace {

// Metres along X and Z. Smaller patches leave more out of view, at a draw call or two each: at five, the busy café
// is drawn in under ninety calls.
constexpr float kPatchSize = 5;

std::size_t SignatureOf(const ModelRenderer& member) {
    std::size_t signature = MixedSignature(static_cast<std::size_t>(member.Id()), member.LookKey());
    signature = MixedSignature(signature, member.GetObject().PoseVersion());
    for (const float channel : {member.tint.r, member.tint.g, member.tint.b})
        signature = MixedSignature(signature, std::bit_cast<std::uint32_t>(channel));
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

// The world's origin, where play usually centres, lies in the middle of a patch.
StaticScenery::Cell CellOf(Vec3 point) {
    // The added half centres the cells: x from -2.5 up to 2.5 falls in cell 0. Rounding down
    // rather than toward zero puts -2.6 in cell -1.
    const glm::ivec2 cell = glm::floor(Vec2(point.x, point.z) / kPatchSize + 0.5f);
    return {cell.x, cell.y};
}

// Each triangle goes whole to the patch that holds its centre, so it may reach past the patch's
// edge, but it is never split or repeated.
std::map<StaticScenery::Cell, Mesh> CutUp(const Mesh& mesh) {
    std::map<StaticScenery::Cell, std::vector<std::uint32_t>> corners;
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const auto at = [&](std::size_t corner) { return mesh.vertices[mesh.indices[first + corner]].position; };
        std::vector<std::uint32_t>& cell = corners[CellOf((at(0) + at(1) + at(2)) / 3.0f)];
        cell.insert(cell.end(), mesh.indices.begin() + first, mesh.indices.begin() + first + 3);
    }
    std::map<StaticScenery::Cell, Mesh> pieces;
    for (const auto& [cell, list] : corners)
        pieces.emplace(cell, mesh.Subset(list));
    return pieces;
}

// A patch may hold casters alone or receivers alone, and the mesh it lacks is then null.
std::unique_ptr<GpuMesh> Upload(const Mesh& mesh) {
    return mesh.indices.empty() ? nullptr : std::make_unique<GpuMesh>(mesh);
}

} // namespace

// Objects share a merged mesh, so one with a scroll or a pose of its own has no place in it.
bool StaticScenery::CanMerge(const ModelRenderer& renderer) {
    return renderer.IsStatic() && renderer.tint.a >= 1 && renderer.scrollSpeed == 0 && renderer.scroll == 0 &&
           !renderer.IsPosed();
}

void StaticScenery::Update(const std::vector<const ModelRenderer*>& members) {
    // Entries that no member claims in the loop below are erased after it, which counts as a
    // change too.
    for (auto& [id, pieces] : _pieces)
        pieces.isSeen = false;
    bool hasChanged = false;
    for (const ModelRenderer* member : members) {
        Pieces& pieces = _pieces[member->Id()];
        if (const std::size_t signature = SignatureOf(*member); pieces.signature != signature) {
            pieces = {signature, member->GetModel()->CastsShadow(), CutUp(Placed(*member))};
            hasChanged = true;
        }
        pieces.isSeen = true;
    }
    hasChanged |= std::erase_if(_pieces, [](const auto& entry) { return !entry.second.isSeen; }) > 0;
    // Scenery rarely changes, and most frames end here.
    if (!hasChanged)
        return;
    ++_version;

    std::map<Cell, std::vector<const Pieces*>> byPatch;
    for (const ModelRenderer* member : members)
        for (const Pieces& pieces = _pieces.at(member->Id()); const auto& [cell, mesh] : pieces.byCell)
            byPatch[cell].push_back(&pieces);
    // Patches left without pieces must go here, as the loop below visits only those that have
    // some.
    std::erase_if(_patches, [&](const auto& patch) { return !byPatch.contains(patch.first); });

    for (const auto& [cell, list] : byPatch) {
        // Built from the signatures of whole members, so a change to one rebuilds every patch it
        // now touches. A patch it has left sees its list shrink.
        std::size_t signature = list.size();
        for (const Pieces* pieces : list)
            signature = MixedSignature(signature, pieces->signature);
        Patch& patch = _patches[cell];
        if (patch.signature == signature)
            continue;
        Mesh casters, receivers;
        for (const Pieces* pieces : list)
            (pieces->castsShadow ? casters : receivers).Append(pieces->byCell.at(cell));
        patch = {Upload(casters), Upload(receivers), signature};
    }
}

} // namespace Engine
