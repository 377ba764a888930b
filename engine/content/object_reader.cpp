/*
 * Builds objects from plans in two passes. Add makes the tree, attaches the components and queues
 * each with its plan; ReadFields then empties the queue and lets each component describe itself to
 * a reader over its merged fields. That reader resolves references and bindings from the file that
 * wrote the field at hand. Mistakes of all queued components are thrown together at the end.
 */
#include "engine/content/object_reader.h"

#include "engine/content/content.h"
#include "engine/content/json_reader.h"
#include "engine/content/references.h"
#include "engine/scene/scene.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Engine {
namespace {

using Platform::Json;

// What a binding's "with" gives the method in place of the event's argument.
std::optional<std::any> PayloadOf(const Json& with) {
    // An any without a value means that no "with" was given, and the event's argument goes
    // through; nullopt means a list or record, which cannot be passed. The exact type counts,
    // since std::any_cast does not convert: 3 is held as an int and 3.0 as a float.
    switch (with.type()) {
    case Json::value_t::null: return std::any();
    case Json::value_t::boolean: return with.get<bool>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return with.get<int>();
    case Json::value_t::number_float: return with.get<float>();
    case Json::value_t::string: return with.get<std::string>();
    default: return std::nullopt;
    }
}

// Reads one component's fields. Each field may come from another file, which is where its mistakes are reported and
// where its plain paths start.
class ComponentReader final : public JsonReader {
public:
    // The source is left empty because Where() is overridden. The plan is kept by reference and
    // must outlive the reader.
    ComponentReader(Component& component, const ComponentPlan& plan, Content& content, bool isPrototype)
        : JsonReader(plan.fields, "", UnknownKeys::Report, &content), _object(component.GetObject()), _plan(plan),
          _isPrototype(isPrototype) {}

    bool IsPrototype() const override { return _isPrototype; }

protected:
    // Worked out for each mistake, as two fields of one component may come from different files.
    std::string Where() const override {
        const std::string path = FieldPath();
        return fmt::format("{}: {}: components.{}{}{}", OriginHere().file, _object.Path(), _plan.key,
                           path.empty() ? "" : ".", path);
    }

    // An unresolved reference becomes a mistake and a null, so the remaining fields are still
    // read.
    Tracked* FindObjectOrComponent(std::string_view written, const Target& wanted) override {
        try {
            return Finder().Find(written, wanted);
        } catch (const Unresolved& problem) {
            Fail(problem.what());
            return nullptr;
        }
    }

    std::optional<Json> ExpandChildren(std::string_view written) override {
        try {
            return Finder().Children(written);
        } catch (const Unresolved& problem) {
            Fail(problem.what());
            return std::nullopt;
        }
    }

    std::vector<Binding> Bindings() override {
        std::vector<Binding> bindings;
        const std::size_t count = BeginList(0);
        for (std::size_t index = 0; index < count; ++index) {
            EnterItem(index);
            std::string target, call;
            Json with;
            if (BeginRecord()) {
                Required("target", target).Required("call", call)("with", with);
                EndRecord();
            }
            // "with" is still null if it was not written, which is a valid payload.
            const std::optional<std::any> payload = PayloadOf(with);
            if (!payload)
                Fail("\"with\" is true, false, a number or text");
            else if (!target.empty() && !call.empty())
                Bind(target, call, *payload, bindings);
            Leave();
        }
        return bindings;
    }

private:
    // No binding and no exception means that a prototype names an object that is not there yet;
    // the binding is left out without a mistake.
    void Bind(std::string_view target, std::string_view call, const std::any& payload, std::vector<Binding>& bindings) {
        try {
            if (std::optional<Binding> binding = Finder().Bind(target, call, payload))
                bindings.push_back(std::move(*binding));
        } catch (const Unresolved& problem) {
            Fail(problem.what());
        }
    }

    // Origins are kept by top-level field, so a value deep in a list uses the origin of the whole
    // field. Without an entry, the component's own origin serves.
    const Origin& OriginHere() const {
        const auto found = _plan.origins.find(TopKey());
        return found == _plan.origins.end() ? _plan.origin : found->second;
    }

    // Made anew for each lookup, because the origin changes with the field being read.
    ReferenceFinder Finder() const { return {_object, OriginHere(), GetContent().Types(), _isPrototype}; }

    Object& _object;
    const ComponentPlan& _plan;
    bool _isPrototype;
};

} // namespace

// The queue points at the component plans inside `plan`, so the plan must neither move nor die
// before ReadFields.
Object& ObjectReader::Add(Scene& scene, const ObjectPlan& plan, Object* parent) {
    Object& object = scene.AddDormant(plan.name, parent);
    object.SetLocalPosition(plan.position);
    object.SetLocalRotation(plan.rotation);
    object.SetLocalScale(plan.scale);
    object.SetTag(plan.tag);
    object.SetLayer(plan.layer);
    for (const ComponentPlan& component : plan.components)
        _waiting.push_back({object.Attach(component.type->make()), &component});
    for (const ObjectPlan& child : plan.children)
        Add(scene, child, &object);
    if (!plan.active)
        object.SetActive(false);
    return object;
}

void ObjectReader::ReadFields() {
    std::vector<std::string> mistakes;
    // The queue is emptied first, so a second call does not read these again, even after an
    // exception.
    for (const Waiting& waiting : std::exchange(_waiting, {})) {
        Component& component = *waiting.component;
        ComponentReader reader(component, *waiting.plan, _content, _mode == Mode::Prototype);
        // Starts from the component's own state, which stands if "enabled" is not written. It is
        // set after Describe, once the fields have their values.
        bool enabled = component.IsEnabled();
        if (reader.BeginRecord()) {
            reader("enabled", enabled);
            component.Describe(reader);
            reader.EndRecord();
        }
        component.SetEnabled(enabled);
        mistakes.insert(mistakes.end(), reader.Mistakes().begin(), reader.Mistakes().end());
    }
    if (!mistakes.empty())
        throw ContentError(fmt::format("{}", fmt::join(mistakes, "\n")));
}

} // namespace Engine
