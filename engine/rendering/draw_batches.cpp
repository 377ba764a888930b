/*
 * Collects instances into batches by mesh, mirroring and transparency, then sorts and draws them
 * with one instanced call per batch. Add fills the batches, Draw sorts them in place and issues
 * the calls, and Clear empties them for the next pass. Meshes are held by bare pointer, so they
 * must outlive the batches that name them. Draw sets the culling, winding and blending state it
 * needs and puts fixed values back at the end.
 */
#include "engine/rendering/draw_batches.h"

#include <GLES3/gl3.h>

#include <numeric>
#include <tuple>

namespace Engine {
namespace {

// A mirror image turns its triangles' corners the other way round.
bool Mirrors(const Mat4& model) {
    return glm::determinant(glm::mat3(model)) < 0;
}

} // namespace

// The map keeps an index rather than a pointer, because growing _batches moves its elements. For
// the same reason the returned reference holds only until the next new batch.
DrawBatches::Batch& DrawBatches::SharedBatch(GpuMesh& mesh, bool isMirrored, bool isSeeThrough) {
    const auto [entry, isNew] = _shared[isMirrored][isSeeThrough].try_emplace(&mesh, _batches.size());
    if (isNew)
        _batches.push_back({.mesh = &mesh, .isMirrored = isMirrored, .isSeeThrough = isSeeThrough});
    return _batches[entry->second];
}

void DrawBatches::Add(GpuMesh& mesh, const Instance& instance, float depth, bool isSeeThrough) {
    Batch& batch = SharedBatch(mesh, Mirrors(instance.model), isSeeThrough);
    batch.instances.push_back(instance);
    // Negated so that one ascending sort serves both kinds: see-through depths 3 and 8 become -3
    // and -8, and the farther one is drawn first.
    batch.depths.push_back(isSeeThrough ? -depth : depth);
}

// Both go together, since the maps hold indices into _batches.
void DrawBatches::Clear() {
    _batches.clear();
    for (auto& byBlend : _shared)
        for (auto& shared : byBlend)
            shared.clear();
}

// By the order in which they are to be drawn, which see-through batches keep as negative depths.
void DrawBatches::Sort(Batch& batch) {
    std::vector<std::size_t> order(batch.instances.size());
    std::iota(order.begin(), order.end(), 0);
    // Of equal depths, the one added first is drawn first.
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        return std::pair(batch.depths[a], a) < std::pair(batch.depths[b], b);
    });
    // Instances and depths are reordered alike, so that each depth stays with its instance and a
    // second Draw can sort again.
    std::vector<Instance> instances;
    std::vector<float> depths;
    for (const std::size_t index : order) {
        instances.push_back(batch.instances[index]);
        depths.push_back(batch.depths[index]);
    }
    batch.instances = std::move(instances);
    batch.depths = std::move(depths);
}

void DrawBatches::DrawOne(Batch& batch, Totals& totals) {
    if (batch.instances.empty() || batch.mesh->TriangleCount() == 0)
        return;
    // Meshes run clockwise seen from outside, as the camera's left-handed projection keeps them.
    glFrontFace(batch.isMirrored ? GL_CCW : GL_CW);
    if (batch.mesh->ShownFaces() == GpuMesh::Faces::Both)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    batch.mesh->Draw(batch.instances);
    totals.triangles += batch.mesh->TriangleCount() * static_cast<int>(batch.instances.size());
    ++totals.drawCalls;
}

DrawBatches::Totals DrawBatches::Draw(bool withSeeThrough, int parts) {
    std::vector<Batch*> order;
    for (Batch& batch : _batches) {
        if (batch.isSeeThrough && !withSeeThrough)
            continue;
        Sort(batch);
        order.push_back(&batch);
    }
    std::ranges::sort(order, [](const Batch* a, const Batch* b) {
        // After Sort the front depth is the batch's first to be drawn; Add leaves no batch without
        // one. Equal depths fall back to the address, which within one vector is the order of
        // creation.
        return std::tuple(a->isSeeThrough, a->depths.front(), a) < std::tuple(b->isSeeThrough, b->depths.front(), b);
    });

    int triangles = 0;
    for (const Batch* batch : order)
        triangles += batch->mesh->TriangleCount() * static_cast<int>(batch->instances.size());

    Totals totals;
    glCullFace(GL_BACK);
    bool isBlending = false;
    // With 4 parts and 1000 triangles, flushes come before the first batch that finds 250, 500 and
    // 750 already drawn. With 1 part there are none.
    int handedParts = 0;
    for (Batch* batch : order) {
        // The last share is handed over by whoever waits for the picture.
        if (handedParts + 1 < parts && totals.triangles * parts >= triangles * (handedParts + 1)) {
            glFlush();
            ++handedParts;
        }
        if (batch->isSeeThrough && !isBlending) {
            // See-through batches sort last, so this runs once at most. The blend expects colours
            // already multiplied by their alpha.
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            isBlending = true;
        }
        DrawOne(*batch, totals);
    }
    // A later depth clear obeys this mask too, so it must not stay off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    return totals;
}

} // namespace Engine
