// The asset that a recipe (docs/models.md) becomes: one mesh whose vertices belong to jointed parts, with the clips and
// the state machine that move them. ModelRenderer shows it and Animator plays it.
#pragma once

#include "engine/animation/clip.h"
#include "engine/content/asset.h"
#include "engine/math/color.h"
#include "engine/models/mesh.h"

#include <memory>
#include <optional>

namespace Engine {

struct StateGraph;

class Model final : public Asset {
public:
    struct Part {
        std::string name;
        int parent = -1; // Always an earlier part. The first is "root".
        Vec3 pivot{0};
        bool hidden = false;
    };
    struct Slot {
        std::string name;
        Color color;
    };

    Model();
    ~Model() override;
    void Describe(Fields& fields) override;

    // How finely round shapes are cut. The coarse build has half the segments of the full one, down to three, and the
    // same parts, for shadows, where the difference does not show. It is made the first time
    // it is asked for.
    enum class Detail { Full, Coarse };

    // A hidden part hides those below it.
    Mesh MeshWhere(const std::function<bool(const Part&)>& isShown, Detail detail = Detail::Full) const;
    Mesh MeshAtRest(Detail detail = Detail::Full) const; // Without the parts that start hidden.
    const Bounds& RestBounds() const { return _bounds; }
    bool CastsShadow() const;
    float Scale() const;

    const std::vector<Part>& Parts() const { return _parts; }
    int FindPart(std::string_view name) const; // -1 if there is none.
    int RequirePart(std::string_view name) const;
    const std::vector<Slot>& Slots() const { return _slots; }
    int FindSlot(std::string_view name) const;
    int RequireSlot(std::string_view name) const;

    const Clip* FindClip(std::string_view name) const;
    const Clips& AllClips() const { return _clips; }
    const StateGraph& Graph() const { return *_graph; }

private:
    struct Recipe;
    struct PartRecipe;

    void OnLoaded() override;
    void AddPart(const std::string& name, const PartRecipe& recipe);
    // The part's shapes, on each side of it when it is mirrored.
    void AppendShapes(Mesh& mesh, const std::string& name, const PartRecipe& recipe, Detail detail) const;
    const Mesh& CoarseMesh() const;
    void BuildClips();

    std::unique_ptr<Recipe> _recipe; // Kept for the models that build on this one.
    Mesh _mesh;
    mutable std::optional<Mesh> _coarseMesh;
    Bounds _bounds;
    std::vector<Part> _parts;
    std::vector<Slot> _slots;
    Clips _clips;
    std::unique_ptr<StateGraph> _graph;
};

} // namespace Engine
