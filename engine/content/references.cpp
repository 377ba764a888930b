/*
 * Resolves the references that files write as text. A reference is split into an object path and
 * an optional component key; how the path begins decides whether the search starts at the
 * template's root, the carrier or the roots of scenes. The component is then chosen by its key or
 * by what the field accepts. What cannot be found throws Unresolved, except that a prototype's "/"
 * path may yield nothing. Bindings find their method by letting components describe themselves to
 * a listener that reads no field.
 */
#include "engine/content/references.h"

#include "engine/scene/scenes.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

namespace Engine {
namespace {

using Platform::Json;

// Visits no field; it only hears which methods a component offers.
class MethodList final : public Fields {
public:
    // If a name is offered twice, the later method stands.
    std::map<std::string, Call, std::less<>> methods;

    void Fail(std::string_view) override {}
    // As a reader that finds nothing in the file, so that a `Describe` neither changes nor writes a thing.
    bool IsReading() const override { return true; }
    Shape Peek() const override { return Shape::Null; }
    void Value(bool&) override {}
    void Value(std::int64_t&, std::int64_t, std::int64_t) override {}
    void Value(double&) override {}
    void Value(std::string&) override {}
    void Value(Color&) override {}
    void Value(Platform::Json&) override {}
    void Floats(std::span<float>) override {}
    void Enumerator(int&, const EnumTable&) override {}
    void Reference(Tracked*&, const Target&) override {}
    std::vector<Binding> Bindings() override { return {}; }
    bool Present(bool) override { return false; }
    std::size_t BeginList(std::size_t) override { return 0; }
    void EnterItem(std::size_t) override {}
    std::vector<std::string> BeginMap(std::vector<std::string>) override { return {}; }
    bool BeginRecord() override { return false; }
    void EndRecord() override {}
    bool Enter(std::string_view, bool) override { return false; }
    void Leave() override {}

protected:
    void Offer(std::string_view name, Call call) override { methods.insert_or_assign(std::string(name), call); }
};

// Among equal names the first one is taken.
Object* ChildNamed(const std::vector<Object*>& siblings, std::string_view name) {
    const auto found = std::ranges::find(siblings, name, &Object::Name);
    return found == siblings.end() ? nullptr : *found;
}

// Down by names from `at`; "." stays and ".." climbs. Null where there is nothing.
Object* Walk(Object* at, std::string_view path) {
    // An empty path gives `at` itself, and so does a closing slash, because the loop ends once
    // start reaches the size.
    for (std::size_t start = 0; at && start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        // Climbing past the top gives null, which ends the loop as not found.
        if (name == "..")
            at = at->Parent();
        else if (name != ".")
            at = ChildNamed(at->Children(), name);
        start = end + 1;
    }
    return at;
}

// From the roots of a scene: the first name is a root's.
Object* WalkFromRoots(const Scene& scene, std::string_view path) {
    // Without a slash, npos makes the first substr take the whole path, and the root itself is the
    // answer.
    const std::size_t slash = path.find('/');
    Object* root = ChildNamed(scene.Roots(), path.substr(0, slash));
    return root && slash != std::string_view::npos ? Walk(root, path.substr(slash + 1)) : root;
}

// Only the beginning counts: "../Sign" starts from the carrier, while "Pile/../Sign" is a plain
// path from the file's root.
bool IsRelative(std::string_view path) {
    return path == "." || path == ".." || path.starts_with("./") || path.starts_with("../");
}

} // namespace

ReferenceFinder::ReferenceFinder(Object& carrier, const Origin& origin, const TypeRegistry& types, bool isPrototype)
    : _carrier(carrier), _origin(origin), _types(types), _isPrototype(isPrototype) {}

// "Pile/Sign:Well#2" gives "Pile/Sign" and "Well#2". Both are views into the written text, and an
// empty key means that no component was named.
ReferenceFinder::Split ReferenceFinder::SplitTarget(std::string_view written) {
    const std::size_t colon = written.find(':');
    if (colon == std::string_view::npos)
        return {written, {}};
    return {written.substr(0, colon), written.substr(colon + 1)};
}

Object& ReferenceFinder::FileRoot() const {
    Object* root = &_carrier;
    // With rootLevels 2, a component on "Pile/Sign" climbs from Sign to Pile to the root. In a
    // scene the value is -1 and the loop would stop at the carrier, so callers test for a scene
    // first.
    for (int level = 0; root && level < _origin.rootLevels; ++level)
        root = root->Parent();
    if (!root)
        throw std::logic_error(fmt::format("\"{}\" lies less deep than its plan says", _carrier.Path()));
    return *root;
}

Object* ReferenceFinder::FindObject(std::string_view path) const {
    const bool inScene = _origin.rootLevels == Origin::kSceneRoots;
    Object* found = nullptr;
    if (path == "~" || path.starts_with("~/")) {
        if (inScene)
            throw Unresolved("\"~\" is the root of a template, and this is a scene");
        // The min keeps substr in range: "~" has size 1 and leaves an empty path, the root itself,
        // while "~/Sign" leaves "Sign".
        found = Walk(&FileRoot(), path.substr(std::min<std::size_t>(path.size(), 2)));
    } else if (IsRelative(path)) {
        found = Walk(&_carrier, path);
    } else if (path.starts_with('/')) {
        // This scene first, which may be one being read and not yet among the loaded.
        found = WalkFromRoots(_carrier.GetScene(), path.substr(1));
        for (const auto& scene : Shared<Scenes>().All())
            if (!found)
                found = WalkFromRoots(*scene, path.substr(1));
        // The one case that returns null; callers must pass it on as "not there yet".
        if (!found && _isPrototype)
            return nullptr;
    } else {
        // The same plain path means different things by origin: from the scene's roots if a scene
        // wrote it, from the template's root if a template did.
        found = inScene ? WalkFromRoots(_carrier.GetScene(), path) : Walk(&FileRoot(), path);
    }
    if (!found)
        throw Unresolved(fmt::format("there is no object \"{}\"", path));
    return found;
}

Component& ReferenceFinder::FindComponent(const Object& object, std::string_view key, std::string_view written) const {
    const std::size_t hash = key.find('#');
    const std::string_view typeName = key.substr(0, hash);
    const TypeRegistry::ComponentType* type = _types.FindComponent(typeName);
    if (!type)
        throw Unresolved(fmt::format("there is no component type \"{}\"", typeName));
    // A key without a number asks for the first. A number that cannot be read leaves this empty,
    // which equals no count, so the search ends in the exception below.
    const std::optional<int> number = hash == std::string_view::npos ? 1 : ParseIntegerKey(key.substr(hash + 1));
    int seen = 0;
    // "Well#2" passes the first match and returns the second, in the order of the object's
    // components.
    for (const auto& component : object.Components())
        if (type->matches(*component) && ++seen == number)
            return *component;
    throw Unresolved(fmt::format("\"{}\" has no {}", written.substr(0, written.find(':')), key));
}

Tracked* ReferenceFinder::Find(std::string_view written, const Fields::Target& wanted) const {
    const auto [path, key] = SplitTarget(written);
    Object* object = FindObject(path);
    if (!object)
        return nullptr;
    const std::string wantedName = TypeRegistry::ShortName(wanted.type);
    // Without a key the object itself is tried first, then its components in order, and the first
    // that the field accepts wins.
    if (key.empty()) {
        if (wanted.accepts(*object))
            return object;
        for (const auto& component : object->Components())
            if (wanted.accepts(*component))
                return component.get();
        throw Unresolved(fmt::format("\"{}\" has no {}", path, wantedName));
    }
    // A key settles the component: if the field does not accept it, no other is tried.
    Component& component = FindComponent(*object, key, written);
    if (!wanted.accepts(component))
        throw Unresolved(fmt::format("\"{}\" is a {}, not the {} this field needs", written,
                                     TypeRegistry::ShortName(typeid(component)), wantedName));
    return &component;
}

Json ReferenceFinder::Children(std::string_view written) const {
    // The reader asks only for "*" and for paths that end in "/*".
    const std::string_view path = written == "*" ? "" : written.substr(0, written.size() - 2);
    Json list = Json::array();
    if (path.empty()) {
        // Plain names are enough here, since they are looked up from this same root.
        const bool inScene = _origin.rootLevels == Origin::kSceneRoots;
        for (const Object* child : inScene ? _carrier.GetScene().Roots() : FileRoot().Children())
            list.push_back(child->Name());
    } else if (const Object* parent = FindObject(path)) {
        for (const Object* child : parent->Children())
            list.push_back(fmt::format("{}/{}", path, child->Name()));
    }
    // Empty when there are no children, or when a prototype's parent is not there yet.
    return list;
}

std::optional<Fields::Binding> ReferenceFinder::Bind(std::string_view target, std::string_view call,
                                                     std::any with) const {
    const auto [path, key] = SplitTarget(target);
    const Object* object = FindObject(path);
    if (!object)
        return std::nullopt;
    std::vector<Component*> candidates;
    if (!key.empty())
        candidates.push_back(&FindComponent(*object, key, target));
    else
        for (const auto& component : object->Components())
            candidates.push_back(component.get());

    // The first component that offers the method is bound. With a key there is just the one
    // candidate.
    for (Component* candidate : candidates) {
        MethodList list;
        candidate->Describe(list);
        if (const auto method = list.methods.find(call); method != list.methods.end()) {
            // Method and value are copied into the function, since the list dies with this turn of
            // the loop. With "with": 3 the method gets 3 whatever the event sends; without it, the
            // event's own argument.
            Fields::Call bound = [method = method->second, with](const std::any& payload) {
                method(with.has_value() ? with : payload);
            };
            return Fields::Binding{candidate, std::move(bound)};
        }
    }
    throw Unresolved(fmt::format("\"{}\" offers no method \"{}\"", target, call));
}

} // namespace Engine
