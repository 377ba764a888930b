/*
 * Builds the tweens that move, turn, scale or sink objects, and returns one that the caller can
 * wait for. `ApplyProduceMethod` and `ApplyMilkshakeAnimation` kill the object's running tweens,
 * then join an optional turn to the movement. `ShowObjects` and an animated `HideObjects` start a
 * tween for each object concerned and pass the last one started to `CallAfter`, which hangs the
 * completion callback on it. Nothing is remembered between calls.
 */
#include "framework/idle/items/item_animation.h"

#include "engine/scene/random.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/items/resource_item.h"

namespace VornikStudio::ItemAnimation {
namespace {

constexpr float kLiftMetres = 1;
constexpr float kPopUpSeconds = 0.3f;
constexpr Vec3 kSquashedScale{0.8f, 0.05f, 0.8f};
constexpr Vec3 kTossDegrees{0, 0, 350};
constexpr float kSunkHeight = -2;
constexpr float kSinkSeconds = 0.6f;
constexpr Vec2 kSinkDelaySeconds{0.1f, 0.35f};

Tween WithRotation(TweenSequence sequence, Object& object, float duration, bool autoRotate) {
    // Joined, not appended, so that the turn runs beside the movement and takes no extra time.
    return autoRotate ? sequence.Join(Tweens::LocalRotate(object, kNoRotation, duration).Ease(Ease::Linear)) : sequence;
}

// Returns the way up; the way down follows by itself.
Tween Toss(const Ref<Object>& object, float seconds, const std::function<void()>& onLanded) {
    // Height and rotation are read before any tween starts, because the way down must return to
    // them: from 2 the object rises to 3 and comes back to 2.
    const float ground = object->Position().y;
    const Quat rest = object->Rotation();
    Tweens::Rotate(object, FromEuler(kTossDegrees) * rest, seconds).Ease(Ease::OutCirc);
    return Tweens::Move(object, Axis::Y, ground + kLiftMetres, seconds)
        .Ease(Ease::OutCirc)
        .OnComplete(object.Get(), [=] {
            Tweens::Rotate(object, rest, seconds).Ease(Ease::InCirc);
            Tweens::Move(object, Axis::Y, ground, seconds).Ease(Ease::InCirc).OnComplete(object.Get(), onLanded);
        });
}

Tween Reveal(Object& object, float duration, OpenerMethod method, const std::function<void()>& onLanded) {
    object.SetActive(true);
    // The present scale and place are the end values of the effects below, so an object must be
    // laid out in its finished pose before it is revealed.
    const Vec3 scale = object.LocalScale();
    const Vec3 place = object.LocalPosition();

    switch (method) {
    case OpenerMethod::ScaleUp: return Tweens::Scale(object, scale, duration).From(0).Ease(Ease::OutQuint);
    case OpenerMethod::ScaleUpDown:
        // The start height is -1 in the parent's space, whatever the resting height. The rise
        // takes 0.3 seconds even if the scaling is longer.
        object.SetLocalPosition({place.x, -kLiftMetres, place.z});
        return Tweens::Sequence(object)
            .Append(Tweens::Scale(object, scale, duration).From(0).Ease(Ease::OutBack))
            .Join(Tweens::LocalMove(object, Axis::Y, place.y, kPopUpSeconds).Ease(Ease::OutBack));
    case OpenerMethod::ScaleUpAtY:
        return Tweens::Scale(object, scale, duration).From(scale * kSquashedScale).Ease(Ease::OutQuint);
    // The returned tween covers only the rise. With a duration of 0.25, it ends after 0.5 seconds
    // and `onLanded` follows at about 1 second.
    case OpenerMethod::TransformUpRotate: return Toss(object, 2 * duration, onLanded);
    case OpenerMethod::Custom:
        // Lowered first, so that the tween ends at the original height: 5 drops to 4 and rises to
        // 5 again.
        object.SetPosition(object.Position() - kUp * kLiftMetres);
        return Tweens::Move(object, Axis::Y, object.Position().y + kLiftMetres, 2 * duration).Ease(Ease::OutCirc);
    }
    return {};
}

void SetAllActive(const Objects& objects, bool active) {
    for (const Ref<Object>& object : objects)
        if (object)
            object->SetActive(active);
}

// With no tween to wait for, the callback comes at once.
void CallAfter(const Tween& tween, std::function<void()> callback) {
    if (!callback)
        return;
    if (tween.IsRunning())
        tween.OnComplete(nullptr, std::move(callback));
    else
        callback();
}

} // namespace

Tween Hop(ResourceItem& item, Vec3 localPosition, float duration) {
    return Tweens::LocalJump(item.GetObject(), localPosition, kHopHeight, 1, duration).Ease(Ease::Linear);
}

Tween ApplyProduceMethod(ResourceItem& item, Vec3 localPosition, float duration, ProduceMethod produceMethod,
                         bool autoRotate) {
    Object& object = item.GetObject();
    Tweens::Kill(object);

    switch (produceMethod) {
    case ProduceMethod::InPlace:
        // The final pose is taken at once and only the scale is animated, so `autoRotate` has no
        // effect here.
        object.SetLocalPosition(localPosition);
        object.SetLocalRotation(kNoRotation);
        return Tweens::Scale(object, object.LocalScale(), duration).From(0);
    case ProduceMethod::JumpOut:
        return WithRotation(Tweens::Sequence(object).Append(Hop(item, localPosition, duration)), object, duration,
                            autoRotate);
    case ProduceMethod::LocalMove:
    case ProduceMethod::Custom:
        return WithRotation(
            Tweens::Sequence(object).Append(Tweens::LocalMove(object, localPosition, duration).Ease(Ease::Linear)),
            object, duration, autoRotate);
    }
    return {};
}

Tween ApplyMilkshakeAnimation(ResourceItem& item, Vec3 localPosition, float duration, bool autoRotate) {
    Object& object = item.GetObject();
    Tweens::Kill(object);
    const TweenSequence vanish =
        Tweens::Sequence(object).Append(Hop(item, localPosition, duration)).Join(Tweens::Scale(object, 0.0f, duration));
    // The scale is captured now, because by the time the callback runs it has shrunk to zero.
    return WithRotation(vanish, object, duration, autoRotate)
        .OnComplete(&object, [&object, scale = object.LocalScale()] { object.SetLocalScale(scale); });
}

void ShowObjects(float showItemDuration, std::function<void()> onComplete, OpenerMethod openerMethod,
                 const Objects& transformJumpObjects, const Objects& objects, std::function<void()> onLanded) {
    // The closure keeps its own copies, since landings come after this function has returned. It
    // runs once for each tossed object, so three objects mean three calls of `onLanded`.
    const std::function<void()> land = [transformJumpObjects, onLanded = std::move(onLanded)] {
        if (onLanded)
            onLanded();
        SetAllActive(transformJumpObjects, true);
    };

    Tween last;
    // All reveals share one method and duration, so the one started last can stand for the whole
    // group.
    for (const Ref<Object>& object : objects)
        if (object && !object->IsActiveSelf())
            last = Reveal(*object, showItemDuration, openerMethod, land);
    CallAfter(last, std::move(onComplete));
}

void HideObjects(bool animated, bool canRandomizeDuration, std::function<void()> onComplete, const Objects& objects) {
    Tween last;
    if (animated) {
        // Each object sinks to local height -2 in 0.6 seconds and is switched off on arrival. The
        // optional random delay staggers the group.
        for (const Ref<Object>& object : objects)
            if (object)
                last = Tweens::LocalMove(object, Axis::Y, kSunkHeight, kSinkSeconds)
                           .Ease(Ease::OutBack)
                           .Delay(canRandomizeDuration ? Random::Range(kSinkDelaySeconds.x, kSinkDelaySeconds.y) : 0)
                           .OnComplete(object.Get(), [object] { object->SetActive(false); });
    } else {
        // `last` stays empty on this path, so the callback runs before this function returns.
        SetAllActive(objects, false);
    }
    CallAfter(last, std::move(onComplete));
}

} // namespace VornikStudio::ItemAnimation
