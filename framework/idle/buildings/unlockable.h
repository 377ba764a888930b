// What buildings and the game's floor zones have in common for the components placed on and below them.
#pragma once

#include "engine/base/event.h"
#include "framework/core/prelude.h"

namespace Engine {
class Object;
}

namespace VornikStudio {

// Something that is bought and then opens with an animation.
class IUnlockable {
public:
    virtual ~IUnlockable() = default;

    Event<> onOpeningAnimationStarted;
    Event<> onOpeningAnimationFinished;

    virtual bool IsUnlocked() const = 0;
};

// A component that the building or zone above it initialises, even while it is inactive.
class IInitializedByParent {
public:
    virtual ~IInitializedByParent() = default;

    virtual void Initialize() = 0;
};

void InitializeDependents(const Object& parent);

} // namespace VornikStudio
