/*
 * Reads a template file into a plan once, builds a prototype from that plan, and builds each later
 * copy from the same plan. Loading sets the plan first and the prototype second, and both
 * accessors throw while what they need is still absent. Copies and prototype go through the same
 * reader, adding objects first and reading fields second.
 */
#include "engine/content/template.h"

#include "engine/content/content.h"
#include "engine/content/object_reader.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

#include <fmt/format.h>

namespace Engine {

ObjectTemplate::ObjectTemplate() = default;
ObjectTemplate::~ObjectTemplate() = default;

// Works as soon as the root has been added, which is before the prototype's fields have all been
// read.
Object& ObjectTemplate::Prototype() const {
    if (!_prototype || _prototype->Roots().empty())
        throw ContentError(
            fmt::format("{}: the template is still being read, so it cannot be used inside itself", Path()));
    return *_prototype->Roots().front();
}

void ObjectTemplate::OnLoaded() {
    Content& content = Shared<Content>();
    ObjectPlanner planner(content);
    std::optional<ObjectPlan> plan = planner.PlanTemplate(content.Document(Path()), Path() + ".json");
    planner.ThrowMistakes();
    _plan = std::make_unique<ObjectPlan>(std::move(*plan));

    // The objects come before their fields, so that an asset that this template's fields load, and that names
    // the template in turn, finds its prototype with all its components.
    _prototype = std::make_unique<Scene>(Path());
    ObjectReader reader(content, ObjectReader::Mode::Prototype);
    reader.Add(*_prototype, *_plan, nullptr);
    reader.ReadFields();
}

Object& ObjectTemplate::Instantiate(Object* parent, const std::function<void(Object&)>& prepare) const {
    if (!_plan)
        throw ContentError(fmt::format("{}: the template is still being read, so it cannot be copied yet", Path()));
    Scene& scene = parent ? parent->GetScene() : Shared<Scenes>().Active();
    ObjectReader reader(Shared<Content>(), ObjectReader::Mode::Live);
    Object& copy = reader.Add(scene, *_plan, parent);
    // A copy whose fields fail is destroyed before the error goes on, so the caller is not left
    // with a half-read object.
    try {
        reader.ReadFields();
    } catch (const ContentError&) {
        copy.Destroy();
        throw;
    }
    // The fields are already read here and the copy is not yet awake, so `prepare` can override
    // content values before any creation step sees them.
    if (prepare)
        prepare(copy);
    Object* const root = &copy;
    Shared<Lifecycle>().Wake(std::span(&root, 1));
    return copy;
}

} // namespace Engine
