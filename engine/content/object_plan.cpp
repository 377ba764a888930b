/*
 * Turns the JSON of scenes and templates into object plans. Each object starts from its template's
 * finished plan or from defaults, takes the changes its own record writes, and is last multiplied
 * by its copies. The same change step serves an object, a descendant named in "overrides" and a
 * copy, and it calls itself through children and overrides. Mistakes gather in the planner while
 * planning goes on, so ThrowMistakes has to be called after it to report them.
 */
#include "engine/content/object_plan.h"

#include "engine/content/content.h"
#include "engine/content/json_reader.h"
#include "engine/content/template.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>

namespace Engine {
namespace {

using Platform::Json;

// At the root the parent is empty and no slash is put in front: "" and "Pile" give "Pile", then
// "Pile" and "Sign" give "Pile/Sign".
std::string Joined(std::string_view parent, std::string_view name) {
    return parent.empty() ? std::string(name) : fmt::format("{}/{}", parent, name);
}

// Levels below an object at `depth`; in a scene, every value's plain paths start from the scene's roots.
int Below(int depth, int levels) {
    // kSceneRoots is -1, a mark and not a depth. Adding 1 to it would give 0, which stands for the
    // root object of a template.
    return depth == Origin::kSceneRoots ? depth : depth + levels;
}

// References split names at these, so no name may hold one.
bool IsGoodName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of(" \t\n/:*") == std::string_view::npos;
}

// Takes the first child of each name and gives null at the first name that is missing. The result
// points into a vector of children, so it is good only until that vector changes.
ObjectPlan* FindDescendant(ObjectPlan& plan, std::string_view path) {
    ObjectPlan* at = &plan;
    // For "Pile/Sign" start goes 0, 5, 10 and stops past the size of 9. Because of "<=", an empty
    // path or a closing slash looks for a child with an empty name and does not yield the object
    // reached so far.
    for (std::size_t start = 0; at && start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        const auto found = std::ranges::find(at->children, name, &ObjectPlan::name);
        at = found == at->children.end() ? nullptr : &*found;
        start = end + 1;
    }
    return at;
}

// "Well#2" is the second Well: the number must be 2 or more.
bool IsGoodKey(std::string_view key, std::string_view& typeName) {
    // typeName is set even when the key is refused, and it is a view into the key. "Well#2" gives
    // "Well" and true; "Well#1" gives "Well" and false, since the first one is written without a
    // number.
    const std::size_t hash = key.find('#');
    typeName = key.substr(0, hash);
    if (hash == std::string_view::npos)
        return true;
    const std::optional<int> number = ParseIntegerKey(key.substr(hash + 1));
    return number && *number >= 2;
}

} // namespace

// Reads one object's JSON; the planner looks at the values it holds to find templates and components.
class ObjectPlanner::Reader : public JsonReader {
public:
    using JsonReader::Current;
    using JsonReader::JsonReader;

    // Enters the key so that the mistake is reported there. A key that could not be entered must
    // not be left either, or the reader would step out of the object itself.
    void FailAt(std::string_view key, std::string_view problem) {
        const bool entered = Enter(key, false);
        Fail(problem);
        if (entered)
            Leave();
    }
};

// The list is kept, so calling this again throws again.
void ObjectPlanner::ThrowMistakes() const {
    if (!_mistakes.empty())
        throw ContentError(fmt::format("{}", fmt::join(_mistakes, "\n")));
}

std::vector<ObjectPlan> ObjectPlanner::PlanScene(const Json& list, const std::string& file) {
    std::vector<ObjectPlan> roots;
    if (!list.is_array()) {
        _mistakes.push_back(fmt::format("{}: scene: expected a list of objects", file));
        return roots;
    }
    for (const Json& json : list)
        for (ObjectPlan& plan : Plan(json, file, "", Origin::kSceneRoots))
            roots.push_back(std::move(plan));
    // Done after copies are spread out, so a written "Sign1" clashes with the first copy of
    // "Sign". The empty path chooses the message about the root.
    CheckNames(roots, {file, "", Origin::kSceneRoots});
    return roots;
}

std::optional<ObjectPlan> ObjectPlanner::PlanTemplate(const Json& json, const std::string& file) {
    std::vector<ObjectPlan> plans = Plan(json, file, "", 0);
    if (plans.size() > 1)
        _mistakes.push_back(fmt::format("{}: copies: a template is one object; copy it where it is used", file));
    // There is no plan at all when the JSON could not be begun as a record or when "copies" is an
    // empty list.
    if (plans.size() != 1)
        return std::nullopt;
    return std::move(plans.front());
}

// Runs before the object's reader exists, because that reader's messages need the object's path.
// So it reports nothing itself and answers "?" for whatever it cannot read.
std::string ObjectPlanner::NameOf(const Json& json) {
    const auto name = json.is_object() ? json.find("name") : json.end();
    if (json.is_object() && name != json.end())
        return name->is_string() ? name->get<std::string>() : "?";
    // A copy of a template may keep the template's name.
    const auto written = json.is_object() ? json.find("template") : json.end();
    if (!json.is_object() || written == json.end() || !written->is_string())
        return "?";
    try {
        const auto* source = dynamic_cast<const ObjectTemplate*>(&_content.Load(written->get<std::string>()));
        return source && source->Plan() ? source->Plan()->name : "?";
    } catch (const ContentError&) {
        return "?"; // The reader reports it.
    }
}

std::vector<ObjectPlan> ObjectPlanner::Plan(const Json& json, const std::string& file, const std::string& parentPath,
                                            int depth) {
    const Place place{file, Joined(parentPath, NameOf(json)), depth};
    Reader reader(json, fmt::format("{}: {}", file, place.objectPath), JsonReader::UnknownKeys::Report, &_content);
    std::vector<ObjectPlan> plans;
    if (reader.BeginRecord()) {
        ObjectPlan plan;
        Ref<const ObjectTemplate> source;
        reader("template", source);
        // A template without a plan is still being planned, so this object lies somewhere inside
        // it. The mistake is noted and reading goes on from a default plan, to find further
        // mistakes.
        if (source && !source->Plan())
            reader.FailAt("template", "the template contains itself");
        else if (source)
            plan = *source->Plan();
        if (json.contains("template"))
            reader("name", plan.name);
        else
            reader.Required("name", plan.name);
        // A name taken over from the template is not tested again here.
        if (json.contains("name") && !IsGoodName(plan.name))
            reader.FailAt("name", "a name is not empty and holds no spaces, slashes, colons or stars");
        Change(plan, reader, place);
        // Copies come last, so that each starts with the object's components, children and
        // overrides already in place.
        plans = Copy(plan, reader, place);
        reader.EndRecord();
    }
    // The planning of children has added its mistakes by now, so theirs stand before those of this
    // object's own reader.
    _mistakes.insert(_mistakes.end(), reader.Mistakes().begin(), reader.Mistakes().end());
    return plans;
}

// The order matters: children are added before "overrides" is read, so an override can reach a
// child written in the same record.
void ObjectPlanner::Change(ObjectPlan& plan, Reader& reader, const Place& place) {
    reader("position", plan.position)("rotation", plan.rotation)("scale", plan.scale)("active", plan.active);
    reader("tag", plan.tag)("layer", plan.layer);
    ChangeComponents(plan, reader, place);
    ChangeChildren(plan, reader, place);
    ChangeDescendants(plan, reader, place);
}

void ObjectPlanner::ChangeComponents(ObjectPlan& plan, Reader& reader, const Place& place) {
    if (!reader.Enter("components", false))
        return;
    const Origin origin{place.file, place.depth};
    for (const std::string& key : reader.BeginMap({})) {
        reader.Enter(key, false);
        const Json& fields = reader.Current();
        // Must be used before the list grows, since adding a component may move them all.
        const auto existing = std::ranges::find(plan.components, key, &ComponentPlan::key);
        std::string_view typeName;
        if (fields.is_null()) {
            if (existing != plan.components.end())
                plan.components.erase(existing);
            else
                reader.Fail("there is no such component to drop");
        } else if (!fields.is_object()) {
            reader.Fail(
                fmt::format("expected a record of fields, or null to drop the component, not {}", fields.type_name()));
        } else if (existing != plan.components.end()) {
            // Merged by top-level field: over {"a": 1, "b": [1, 2]}, a change {"b": [5]} leaves
            // "a" at 1 and makes "b" [5]. Only "b" takes the new origin, so paths within "a" still
            // start from the earlier file's root.
            for (const auto& [name, value] : fields.items()) {
                existing->fields[name] = value;
                existing->origins.insert_or_assign(name, origin);
            }
        } else if (!IsGoodKey(key, typeName)) {
            reader.Fail("after \"#\" comes a number from 2 up, for a second component of one type");
        } else if (const TypeRegistry::ComponentType* type = _content.Types().FindComponent(typeName); !type) {
            reader.Fail(fmt::format("there is no component type \"{}\"", typeName));
        } else if (!type->make) {
            reader.Fail(fmt::format("\"{}\" is only a kind of component; name one that can be made", typeName));
        } else {
            // Keeps the type's pointer, whose make is known to be set here; the object reader
            // calls it without a test.
            ComponentPlan& added = plan.components.emplace_back(ComponentPlan{key, type, fields, {}, origin});
            for (const auto& [name, value] : fields.items())
                added.origins.emplace(name, origin);
        }
        reader.Leave();
    }
    reader.Leave();
}

void ObjectPlanner::ChangeChildren(ObjectPlan& plan, Reader& reader, const Place& place) {
    if (!reader.Enter("children", false))
        return;
    const std::size_t count = reader.BeginList(0);
    // Each child is planned from its raw JSON with a reader of its own. New children join those of
    // the template and replace none.
    for (std::size_t index = 0; index < count; ++index)
        for (ObjectPlan& child : Plan(reader.Current().at(index), place.file, place.objectPath, Below(place.depth, 1)))
            plan.children.push_back(std::move(child));
    reader.Leave();
    CheckNames(plan.children, place);
}

void ObjectPlanner::ChangeDescendants(ObjectPlan& plan, Reader& reader, const Place& place) {
    if (!reader.Enter("overrides", false))
        return;
    for (const std::string& path : reader.BeginMap({})) {
        reader.Enter(path, false);
        ObjectPlan* descendant = FindDescendant(plan, path);
        if (!descendant) {
            reader.Fail(fmt::format("there is no object \"{}\" below \"{}\"", path, plan.name));
        } else if (reader.BeginRecord()) {
            // "Pile/Sign" holds one slash, so it lies 2 levels down: from depth 0 its values get
            // depth 2, and a reference climbs two parents to reach the file's root. In a scene the
            // depth stays -1.
            const auto levels = static_cast<int>(std::ranges::count(path, '/')) + 1;
            Change(*descendant, reader, {place.file, Joined(place.objectPath, path), Below(place.depth, levels)});
            reader.EndRecord();
        }
        reader.Leave();
    }
    reader.Leave();
}

// "copies" turns one object into several, named after it with 1, 2 and so on. Each is a position or a set of
// changes.
std::vector<ObjectPlan> ObjectPlanner::Copy(const ObjectPlan& plan, Reader& reader, const Place& place) {
    if (!reader.Enter("copies", false))
        return {plan};
    std::vector<ObjectPlan> copies;
    const std::size_t count = reader.BeginList(0);
    for (std::size_t index = 0; index < count; ++index) {
        ObjectPlan& copy = copies.emplace_back(plan);
        // Counts from 1: three copies of "Sign" are "Sign1", "Sign2" and "Sign3". Change reads no
        // name, so a copy's record cannot alter this.
        copy.name += std::to_string(index + 1);
        reader.EnterItem(index);
        // Anything but a record is read as a position, which replaces the plan's own and is not
        // added to it.
        if (reader.Peek() != Fields::Shape::Record) {
            VisitField(reader, copy.position);
        } else if (reader.BeginRecord()) {
            Change(copy, reader, place);
            reader.EndRecord();
        }
        reader.Leave();
    }
    reader.Leave();
    return copies;
}

void ObjectPlanner::CheckNames(const std::vector<ObjectPlan>& siblings, const Place& parent) {
    std::set<std::string_view> seen;
    // Empty names are passed over, so that several objects without a name do not clash as well.
    // Three equal names give two mistakes.
    for (const ObjectPlan& plan : siblings)
        if (!plan.name.empty() && !seen.insert(plan.name).second)
            _mistakes.push_back(
                parent.objectPath.empty()
                    ? fmt::format("{}: two objects at the root are called \"{}\"", parent.file, plan.name)
                    : fmt::format("{}: {}: two children are called \"{}\"", parent.file, parent.objectPath, plan.name));
}

} // namespace Engine
