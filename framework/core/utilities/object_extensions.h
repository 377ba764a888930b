// Fetching an object's components with a callback or a logged error, and raising events that may be missing.
#pragma once

#include "engine/content/type_registry.h"
#include "engine/scene/object.h"
#include "framework/core/prelude.h"
#include "platform/log.h"
#include "platform/type_name.h"

namespace VornikStudio::SceneObjectExtensions {

// A missing event is only logged, so callers need no null check of their own.
inline void Trigger(const Object& object, const Event<>* event) {
    if (event)
        (*event)();
    else
        Platform::Log::Warning("Tried to invoke a null Event on {}", object.Name());
}

// The payload's type is taken from the event alone, so an argument that merely converts to T is
// accepted. T must also be printable, since the warning formats the payload.
template <class T>
void Trigger(const Object& object, const Event<T>* event, const std::type_identity_t<T>& payload) {
    if (event)
        (*event)(payload);
    else
        Platform::Log::Warning("Tried to invoke a null Event on {} with type '{}' with the follwing payload: {}",
                               object.Name(), TypeRegistry::ShortName(typeid(T)), payload);
}

// Runs at most one callback before returning, and either may be empty. The pointer comes back in
// both cases, null when the component is missing.
template <class T>
T* GetComponent(const Object& object, const std::function<void(T&)>& success,
                const std::function<void()>& failure = {}) {
    T* found = object.Get<T>();
    if (found && success)
        success(*found);
    else if (!found && failure)
        failure();
    return found;
}

template <class T>
T* GetComponentRequired(const Object& object, const std::function<void(T&)>& success = {}) {
    // The lambda may capture the object by reference because it runs before this call returns.
    return GetComponent<T>(object, success, [&] {
        Platform::Log::Error("Could not find {} on {}", Platform::TypeName(typeid(T)), object.Name());
    });
}

// Both searches start with the object itself.
template <class T>
bool TryGetComponentInParent(const Object& object, T*& component) {
    // The assignment happens even on failure, so a pointer the caller already held is replaced by
    // null.
    return (component = object.GetInParents<T>()) != nullptr;
}

template <class T>
bool TryGetComponentInChildren(const Object& object, T*& component) {
    return (component = object.GetInChildren<T>()) != nullptr;
}

} // namespace VornikStudio::SceneObjectExtensions

namespace VornikStudio::ComponentExtensions {

template <class T>
T* GetGenericComponent(const Component& sibling) {
    return sibling.GetObject().Get<T>();
}

} // namespace VornikStudio::ComponentExtensions
