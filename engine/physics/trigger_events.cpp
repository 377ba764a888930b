/*
 * Passes the trigger calls on this component to its two events once the other collider's object
 * has been checked by tag; an empty tag lets every collider through.
 */
#include "engine/physics/trigger_events.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace Engine {

void TriggerEvents::Describe(Fields& fields) {
    fields("tag", _tag)("onEnter", onEnter)("onExit", onExit);
}

void TriggerEvents::OnTriggerEnter(Collider& other) {
    if (Counts(other))
        onEnter();
}

void TriggerEvents::OnTriggerExit(Collider& other) {
    if (Counts(other))
        onExit();
}

bool TriggerEvents::Counts(const Collider& other) const {
    return _tag.empty() || other.GetObject().Tag() == _tag;
}

} // namespace Engine
