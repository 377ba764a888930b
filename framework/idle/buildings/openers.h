// The ways in which a building's objects appear when it is bought. An opener sits on the building's own object.
#pragma once

#include "framework/idle/items/item_animation.h"

namespace Engine {
class ParticleSystem;
}

namespace VornikStudio {

// Grows the objects from nothing.
class BaseOpener : public Component {
public:
    using Objects = ItemAnimation::Objects;

    Event<> onFinishOpenings;

    void Describe(Fields& fields) override;

    static void SetObjects(const Objects& objects, bool isActive);
    virtual Routine TweenObjects(Objects objects, std::function<void()> onStart, std::function<void()> onComplete);
};

class DefaultOpener : public BaseOpener {};

// What the opener needs of the game's chicken pen.
class IChickenPack {
public:
    virtual ~IChickenPack() = default;

    virtual void PlayDropZoneAnimations() = 0;
};

// Lifts a chicken pen out of the ground in a burst of feathers.
class ChickenPackOpener : public BaseOpener {
public:
    void Describe(Fields& fields) override;

    Routine TweenObjects(Objects objects, std::function<void()> onStart, std::function<void()> onComplete) override;
    static void ShowObjects(bool animated, float showItemDuration, std::function<void()> onComplete,
                            OpenerMethod openerMethod, Ref<ParticleSystem> dirtyPoofParticle,
                            const Objects& transformJumpObjects, const Objects& objects);

private:
    Ref<IChickenPack> _chickenPack;
    Ref<ParticleSystem> _featherParticles;
};

} // namespace VornikStudio
