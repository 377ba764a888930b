/*
 * Turns a recipe into a finished model. Describe fills _recipe; OnLoaded then lays it over its
 * bases and makes the slots, parts, mesh, bounds and clips, in that order. Parts must exist before
 * their shapes are appended, because each vertex stores its part's index. The recipe outlives
 * loading, as models based on this one merge it and the coarse mesh is built from it on demand.
 */
#include "engine/models/model.h"

#include "engine/animation/state_graph.h"
#include "engine/models/shape_recipe.h"

#include <fmt/format.h>
#include <glm/gtx/transform.hpp>

namespace Engine {
namespace {

constexpr Vec3 kMirror{-1, 1, 1};

template <class T>
void Overlay(std::optional<T>& value, const std::optional<T>& later) {
    // An unset later value leaves the earlier one standing.
    if (later)
        value = later;
}

int IndexOf(const auto& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry.name == name; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Says where in the file a failure of `step` lies.
void Within(std::string_view field, std::string_view name, auto step) {
    try {
        step();
    } catch (const std::runtime_error& error) {
        // A failure in the part "arm" reads "parts.arm: " and then the first message. Exceptions
        // that are not runtime errors pass through unchanged.
        throw std::runtime_error(fmt::format("{}{}: {}", field, name, error.what()));
    }
}

} // namespace

// One part as the recipe gives it. The optional fields tell "not mentioned" from a default, so a
// recipe that only adds shapes to a base's part keeps that part's pivot, parent and visibility.
struct Model::PartRecipe {
    std::optional<Vec3> pivot;
    std::optional<std::string> parent;
    std::optional<bool> hidden;
    bool mirror = false;
    std::vector<ShapeRecipe> shapes;

    void Describe(Fields& fields) {
        fields("pivot", pivot)("parent", parent)("hidden", hidden)("mirror", mirror)("shapes", shapes);
    }

    void Merge(const PartRecipe& later) {
        Overlay(pivot, later.pivot);
        Overlay(parent, later.parent);
        Overlay(hidden, later.hidden);
        // A later recipe can turn mirroring on but not off, and its shapes are added to the
        // earlier ones without replacing them.
        mirror |= later.mirror;
        shapes.insert(shapes.end(), later.shapes.begin(), later.shapes.end());
    }
};

// All that can be written for a model. Merge lays another recipe over this one: slots are replaced
// by name, while parts of the same name are combined.
struct Model::Recipe {
    OneOrMany<Ref<const Model>> base;
    float detail = 1;
    std::optional<float> scale;
    std::optional<bool> shadow;
    OrderedMap<std::string, Paint> slots;
    PartRecipe root;
    OrderedMap<std::string, PartRecipe> parts;
    OrderedMap<std::string, ClipRecipe> clips;
    std::optional<StateGraph> animator;

    void Merge(const Recipe& later) {
        Overlay(scale, later.scale);
        Overlay(shadow, later.shadow);
        Overlay(animator, later.animator);
        root.Merge(later.root);
        for (const auto& [name, paint] : later.slots)
            slots[name] = paint;
        for (const auto& [name, part] : later.parts)
            parts[name].Merge(part);
        // A clip that names itself as its base extends the inherited clip of that name. Any other
        // clip replaces it.
        for (const auto& [name, clip] : later.clips)
            if (ClipRecipe* earlier = clips.Find(name); earlier && clip.base == name)
                earlier->Merge(clip);
            else
                clips[name] = clip;
    }

    // This recipe laid over its bases.
    Recipe Flattened() {
        // Detail is applied before merging, so it reaches only the shapes written in this recipe
        // and not those inherited from a base. The merged recipe keeps a detail of 1.
        for (ShapeRecipe& shape : root.shapes)
            shape.ScaleDetail(detail);
        for (auto& [name, part] : parts)
            for (ShapeRecipe& shape : part.shapes)
                shape.ScaleDetail(detail);
        Recipe whole;
        // Later bases win over earlier ones, and this recipe, merged last, wins over them all.
        for (const Ref<const Model>& model : base)
            whole.Merge(*model->_recipe);
        whole.Merge(*this);
        return whole;
    }
};

Model::Model() : _recipe(std::make_unique<Recipe>()) {}
Model::~Model() = default;

void Model::Describe(Fields& fields) {
    if (!fields.IsReading())
        return;
    Recipe& recipe = *_recipe;
    fields("base", recipe.base)("detail", recipe.detail)("scale", recipe.scale)("shadow", recipe.shadow);
    // Shapes listed outside any part belong to the root part.
    fields("slots", recipe.slots)("shapes", recipe.root.shapes)("parts", recipe.parts);
    fields("clips", recipe.clips)("animator", recipe.animator);
}

void Model::OnLoaded() {
    *_recipe = _recipe->Flattened();
    for (const auto& [name, paint] : _recipe->slots) {
        // A paint channel above 1 is capped in the colour that the slot reports.
        const Vec3 rgb = glm::min(paint.Rgb(), 1.0f);
        _slots.push_back({name, {rgb.r, rgb.g, rgb.b}});
    }
    // The root takes index 0 before anything else is added, as it is the default parent of every
    // other part.
    _parts.push_back({"root"});
    Within("shapes", "", [&] { AddPart("root", _recipe->root); });
    for (const auto& [name, part] : _recipe->parts)
        Within("parts.", name, [&, &name = name, &part = part] { AddPart(name, part); });
    // The root uses up one of the kMaxParts places, so the message names one less.
    if (_parts.size() > kMaxParts || _slots.size() > kMaxSlots)
        throw std::runtime_error(fmt::format("a model has at most {} parts and {} slots", kMaxParts - 1, kMaxSlots));

    // Everything up to here is in the recipe's own units. Mesh and pivots must grow together, or
    // the joints would leave their places, and both must be scaled before the bounds are measured.
    _mesh.Transform(glm::scale(Vec3(Scale())));
    for (Part& part : _parts)
        part.pivot *= Scale();
    _bounds = MeshAtRest().Measure();
    BuildClips();
}

// Adds the part, or its R and L pair, and then its shapes. Parts are added in the order of the
// recipe, so a parent must be listed before its children.
void Model::AddPart(const std::string& name, const PartRecipe& recipe) {
    const std::string parentName = recipe.parent.value_or("root");
    // If "arm" was mirrored, there is no "arm" but only "armR" and "armL". A "hand" with the
    // parent "arm" then becomes a pair too, "handR" on "armR" and "handL" on "armL", even without
    // a mirror flag of its own.
    const bool hasTwinParents = FindPart(parentName) < 0 && FindPart(parentName + "R") >= 0;
    const auto addSide = [&](const std::string& suffix, Vec3 flip) {
        // A part that already exists keeps its parent and pivot. After a mirrored "arm", an entry
        // "armR" can thus add shapes to the right side alone, or change whether it starts hidden.
        if (FindPart(name + suffix) < 0) {
            // This throws unless the parent is already in the list, which keeps every parent at a
            // lower index than its children. MeshWhere and ModelRenderer::WritePartMatrices rely
            // on that.
            const int parent = RequirePart(hasTwinParents ? parentName + suffix : parentName);
            // Without a pivot of its own, a part turns about its parent's.
            _parts.push_back({name + suffix, parent, recipe.pivot ? *recipe.pivot * flip : _parts[parent].pivot});
        }
        const int index = FindPart(name + suffix);
        _parts[index].hidden = recipe.hidden.value_or(_parts[index].hidden);
    };
    if (recipe.mirror || hasTwinParents) {
        addSide("R", Vec3(1));
        addSide("L", kMirror);
    } else {
        addSide("", Vec3(1));
    }
    AppendShapes(_mesh, name, recipe, Detail::Full);
}

void Model::AppendShapes(Mesh& into, const std::string& name, const PartRecipe& recipe, Detail detail) const {
    Mesh mesh;
    for (const ShapeRecipe& shape : recipe.shapes)
        mesh.Append(shape.Build({.slots = _recipe->slots, .isCoarse = detail == Detail::Coarse}));
    const auto appendSide = [&](const std::string& suffix, Vec3 flip) {
        // Both sides reuse one mesh, so the part number has to be written anew before each copy is
        // appended.
        for (Vertex& vertex : mesh.vertices)
            vertex.part = static_cast<std::uint8_t>(RequirePart(name + suffix));
        into.Append(mesh, glm::scale(flip));
    };
    // A part with twin parents was added as a pair.
    if (FindPart(name) < 0) {
        appendSide("R", Vec3(1));
        // Appending through a mirroring matrix also corrects the winding and normals of the left
        // side.
        appendSide("L", kMirror);
    } else {
        appendSide("", Vec3(1));
    }
}

const Mesh& Model::CoarseMesh() const {
    if (!_coarseMesh) {
        Mesh coarse;
        AppendShapes(coarse, "root", _recipe->root, Detail::Coarse);
        for (const auto& [name, part] : _recipe->parts)
            AppendShapes(coarse, name, part, Detail::Coarse);
        // The shapes are built again from the unscaled recipe, so the scale has to be applied here
        // as it was to the full mesh.
        coarse.Transform(glm::scale(Vec3(Scale())));
        _coarseMesh = std::move(coarse);
    }
    return *_coarseMesh;
}

void Model::BuildClips() {
    OrderedMap<std::string, ClipRecipe> whole;
    for (const auto& entry : _recipe->clips) {
        const std::string& name = entry.first;
        Within("clips.", name, [&] {
            // Clips are resolved in their listed order, so a base has to come before the clips
            // that use it. An empty base name starts from a blank clip.
            const ClipRecipe* base = whole.Find(entry.second.base);
            if (!base && !entry.second.base.empty())
                throw std::runtime_error(fmt::format("there is no earlier clip \"{}\"", entry.second.base));
            // The right side of the assignment is evaluated first, so the base is copied before
            // whole[name] can add an entry and disturb the pointer to it.
            ClipRecipe& recipe = whole[name] = base ? *base : ClipRecipe();
            recipe.Merge(entry.second);
            // The clip receives a lookup from part names to indices, which yields -1 for a name
            // that the model lacks.
            _clips[name] = Clip(recipe, [this](std::string_view part) { return FindPart(part); });
        });
    }
    // The graph needs the finished clips, both to make a state for each when the recipe has no
    // animator and to link to them.
    _graph = std::make_unique<StateGraph>(_recipe->animator ? *_recipe->animator : StateGraph::OneStateEach(_clips));
    Within("animator", "", [&] { _graph->Link(_clips); });
}

Mesh Model::MeshWhere(const std::function<bool(const Part&)>& isShown, Detail detail) const {
    std::vector<bool> shown;
    // Parents come first in the list, so the parent's answer is already known, and one hidden part
    // hides its whole branch.
    for (const Part& part : _parts)
        shown.push_back(isShown(part) && (part.parent < 0 || shown[part.parent]));
    const Mesh& mesh = detail == Detail::Full ? _mesh : CoarseMesh();
    std::vector<std::uint32_t> corners = mesh.indices;
    // All corners of a triangle carry the same part, because AppendShapes marks whole meshes.
    // Filtering single corners therefore removes whole triangles and keeps the rest in threes.
    std::erase_if(corners, [&](std::uint32_t index) { return !shown[mesh.vertices[index].part]; });
    return mesh.Subset(corners);
}

Mesh Model::MeshAtRest(Detail detail) const {
    return MeshWhere([](const Part& part) { return !part.hidden; }, detail);
}

bool Model::CastsShadow() const {
    return _recipe->shadow.value_or(true);
}

float Model::Scale() const {
    return _recipe->scale.value_or(1);
}

int Model::FindPart(std::string_view name) const {
    return IndexOf(_parts, name);
}

int Model::RequirePart(std::string_view name) const {
    const int index = FindPart(name);
    return index >= 0 ? index : throw std::runtime_error(fmt::format("{} has no part \"{}\"", Path(), name));
}

int Model::FindSlot(std::string_view name) const {
    return IndexOf(_slots, name);
}

int Model::RequireSlot(std::string_view name) const {
    const int index = FindSlot(name);
    return index >= 0 ? index : throw std::runtime_error(fmt::format("{} has no slot \"{}\"", Path(), name));
}

const Clip* Model::FindClip(std::string_view name) const {
    return _clips.Find(name);
}

} // namespace Engine
