/*
 * Makes a building's objects appear, either at once or through a coroutine that starts their
 * tweens together and then waits out the tween length. Both coroutines call onStart before
 * anything moves and onComplete after the wait, so a caller can bracket the animation with them.
 * ShowObjects is a static way in that either switches the objects on or hands them to
 * ItemAnimation.
 */
#include "framework/idle/buildings/openers.h"

#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/tweens/tweens.h"

namespace VornikStudio {
namespace {

constexpr float kGrowSeconds = 0.35f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kRiseDepth = 1; // Metres.

} // namespace

void BaseOpener::Describe(Fields& fields) {
    fields("onFinishOpenings", onFinishOpenings);
}

void BaseOpener::SetObjects(const Objects& objects, bool isActive) {
    for (const Ref<Object>& object : objects)
        object->SetActive(isActive);
}

// The callbacks are taken by value because onComplete is called after the suspension, when a
// caller's temporary would be gone.
Routine BaseOpener::TweenObjects(Objects objects, std::function<void()> onStart, std::function<void()> onComplete) {
    onStart();
    for (const Ref<Object>& object : objects) {
        object->SetActive(true);
        // The target is the scale the object has at this moment, so one set to 2 grows from 0 to
        // 2.
        Tweens::Scale(object, object->LocalScale(), kGrowSeconds).From(0).Ease(Ease::InQuad);
    }
    // The tweens start together and last equally long, so one wait covers them; an empty list
    // still waits before it reports.
    co_await Seconds(kGrowSeconds);
    onFinishOpenings();
    onComplete();
}

void ChickenPackOpener::Describe(Fields& fields) {
    BaseOpener::Describe(fields);
    fields.Required("chickenPack", _chickenPack).Required("featherParticles", _featherParticles);
}

Routine ChickenPackOpener::TweenObjects(Objects objects, std::function<void()> onStart,
                                        std::function<void()> onComplete) {
    onStart();
    _featherParticles->Play();
    for (const Ref<Object>& object : objects) {
        object->SetActive(true);
        // The resting place is read before the object is lowered. An object at height 3 drops to 2
        // and rises back to 3 in half a second.
        const Vec3 place = object->Position();
        object->SetPosition(place - kUp * kRiseDepth);
        Tweens::Move(*object, place, kRiseSeconds).Ease(Ease::OutCirc);
    }
    _chickenPack->PlayDropZoneAnimations();
    co_await Seconds(kRiseSeconds);
    onComplete();
}

void ChickenPackOpener::ShowObjects(bool animated, float showItemDuration, std::function<void()> onComplete,
                                    OpenerMethod openerMethod, Ref<ParticleSystem> dirtyPoofParticle,
                                    const Objects& transformJumpObjects, const Objects& objects) {
    // Custom is handled like the unanimated case here: the objects are switched on without
    // ItemAnimation.
    if (!animated || openerMethod == OpenerMethod::Custom)
        return SetObjects(objects, true);
    ItemAnimation::ShowObjects(showItemDuration, std::move(onComplete), openerMethod, transformJumpObjects, objects,
                               [dirtyPoofParticle] {
                                   // The poof is optional, and the lambda holds its own Ref to it
                                   // because it may run after this call has returned.
                                   if (dirtyPoofParticle)
                                       dirtyPoofParticle->Play();
                               });
}

} // namespace VornikStudio
