// The tweens that move, turn and scale objects.
#include "engine/tweens/tweens.h"

#include "engine/scene/random.h"
#include "engine/splines/curve.h"
#include "engine/tweens/tween_runner.h"

namespace Engine::Tweens {
namespace {

// Lets one tween routine serve several values of an object. The constants below last for the whole
// program, so motions may keep references to them, and their addresses serve as identity:
// RestingValue compares them to tell a wobble of position from one of scale.
template <class T>
struct Property {
    T (*get)(const Object&);
    void (*set)(Object&, T);
};

constexpr Property<Vec3> kPosition{[](const Object& o) { return o.Position(); },
                                   [](Object& o, Vec3 value) { o.SetPosition(value); }};
constexpr Property<Vec3> kLocalPosition{[](const Object& o) { return o.LocalPosition(); },
                                        [](Object& o, Vec3 value) { o.SetLocalPosition(value); }};
constexpr Property<Vec3> kScale{[](const Object& o) { return o.LocalScale(); },
                                [](Object& o, Vec3 value) { o.SetLocalScale(value); }};
// Rotation as Euler degrees, for the wobbles, which add Vec3 offsets to a resting value.
constexpr Property<Vec3> kLocalAngles{[](const Object& o) { return ToEuler(o.LocalRotation()); },
                                      [](Object& o, Vec3 value) { o.SetLocalRotation(FromEuler(value)); }};
constexpr Property<Quat> kRotation{[](const Object& o) { return o.Rotation(); },
                                   [](Object& o, Quat value) { o.SetRotation(value); }};
constexpr Property<Quat> kLocalRotation{[](const Object& o) { return o.LocalRotation(); },
                                        [](Object& o, Quat value) { o.SetLocalRotation(value); }};

// A tween never runs once its target is gone, so the functions given here may hold on to the object itself.
template <class Begin>
Tween Make(Object& object, float seconds, Begin begin, std::function<void(Vec3)> jumpTo = {}) {
    // Nothing moves here. `begin` is only stored; the start value is read when it is called, not
    // when the tween is made.
    const auto state = Shared<TweenRunner>().Create(&object, seconds);
    state->begin = std::move(begin);
    // Stays empty for paths, LookAt and wobbles, which pass none.
    state->jumpTo = std::move(jumpTo);
    return Tween(state);
}

// The height added on top of a straight blend. The default height of 0 adds nothing, so plain
// moves and jumps share Blend.
struct Arcs {
    float height = 0;
    int count = 1;

    Vec3 LiftAt(float progress) const {
        // Each hop is a parabola, 0 at both ends and `height` in the middle. With 2 hops of height
        // 3, progress 0.25 gives t = 0.5 and a lift of 3, while progress 1 gives fract(2) = 0, so
        // the object lands exactly on its end.
        const float t = glm::fract(progress * count);
        return kUp * (4 * height * t * (1 - t));
    }
};

Tween Blend(Object& object, const Property<Vec3>& property, Vec3 to, float seconds, Arcs arcs = {}) {
    const auto set = [&object, &property](Vec3 value) { property.set(object, value); };
    const auto begin = [=, &object, &property](const TweenState& tween) {
        // An explicit `from` replaces the current value, and a relative `to` is added to whichever
        // was taken: from 2, a relative 3 ends at 5.
        const Vec3 start = tween.from.value_or(property.get(object));
        const Vec3 end = tween.relative ? start + to : to;
        // glm::mix does not clamp, so progress outside 0 to 1 carries the value beyond its ends.
        return [=](float progress) { set(glm::mix(start, end, progress) + arcs.LiftAt(progress)); };
    };
    return Make(object, seconds, begin, set);
}

// Leaves the other two axes to whoever else moves them.
Tween BlendAxis(Object& object, const Property<Vec3>& property, Axis axis, float to, float seconds) {
    const int index = static_cast<int>(axis);
    const auto set = [&object, &property, index](Vec3 source) {
        // The whole value is read afresh on each call and one component replaced, so tweens on
        // different axes of the same object can run side by side. Capturing the full start value
        // instead would undo the other tween's work.
        Vec3 value = property.get(object);
        value[index] = source[index];
        property.set(object, value);
    };
    const auto begin = [=, &object, &property](const TweenState& tween) {
        const float start = tween.from.value_or(property.get(object))[index];
        const float end = tween.relative ? start + to : to;
        // The number fills all three components because `set` picks out the one it needs.
        return [=](float progress) { set(Vec3(glm::mix(start, end, progress))); };
    };
    return Make(object, seconds, begin, set);
}

// Unlike a plain blend of quaternions, this keeps turning past 1.
TweenState::Motion ShortestTurn(Object& object, const Property<Quat>& property, Quat end) {
    const Quat start = property.get(object);
    // For unit quaternions this is the turn from start to end, in the object's own space. A
    // quaternion and its negative are the same rotation, and the one with a non-negative dot
    // product is the shorter way: from 0 to 270 degrees becomes 90 degrees backwards.
    const Quat change = glm::conjugate(start) * (glm::dot(start, end) < 0 ? -end : end);
    const Vec3 imaginary{change.x, change.y, change.z};
    // Taken from both parts of the quaternion, the angle stays valid when rounding pushes w
    // slightly over 1, where acos would give NaN.
    const float radians = 2 * std::atan2(glm::length(imaginary), change.w);
    return [=, &object, &property, axis = Direction(imaginary)](float progress) {
        // At exactly 1 the given end is set as it is, without rounding error. Otherwise the angle
        // is scaled, so progress 1.1 of a 90 degree turn reaches 99 degrees.
        property.set(object, progress == 1 ? end : glm::normalize(start * glm::angleAxis(radians * progress, axis)));
    };
}

Tween TurnTo(Object& object, const Property<Quat>& property, Quat to, float seconds) {
    // The turn leaves from the rotation found when it begins; `from` and `relative` are not read.
    // Jumping takes Euler degrees, as the Vec3 signature of `jumpTo` requires.
    return Make(
        object, seconds, [&object, &property, to](const TweenState&) { return ShortestTurn(object, property, to); },
        [&object, &property](Vec3 degrees) { property.set(object, FromEuler(degrees)); });
}

Tween TurnByAngles(Object& object, const Property<Quat>& property, Vec3 degrees, float seconds, Turn turn) {
    const auto set = [&object, &property](Vec3 angles) { property.set(object, FromEuler(angles)); };
    const auto begin = [=, &object, &property](const TweenState& tween) -> TweenState::Motion {
        // Multiplying on the right turns about the object's own axes. The degrees are scaled
        // before they become a quaternion, so 720 about one axis makes two full turns instead of
        // none.
        if (turn == Turn::Add) {
            return [=, &object, &property, start = property.get(object)](float progress) {
                property.set(object, start * FromEuler(degrees * progress));
            };
        }
        // A relative turn goes on to the blend of angles below, which adds the degrees to the
        // start.
        if (turn == Turn::Shortest && !tween.relative)
            return ShortestTurn(object, property, FromEuler(degrees));
        // Angles are blended as plain numbers, so from 0 to 270 about one axis goes through all
        // 270 degrees, where ShortestTurn would go back by 90.
        const Vec3 start = tween.from.value_or(ToEuler(property.get(object)));
        const Vec3 end = tween.relative ? start + degrees : degrees;
        return [=](float progress) { set(glm::mix(start, end, progress)); };
    };
    return Make(object, seconds, begin, set);
}

// A wobble that begins during another takes over its resting value; otherwise quick punches would add up for good.
Vec3 RestingValue(Object& object, const Property<Vec3>& property) {
    // Matches only tweens that have recorded a rest for this same property. A scale resting at 1
    // and struck again while at 1.3 therefore still settles at 1.
    const auto earlier = Shared<TweenRunner>().FindOf(object, [&](const TweenState& other) {
        return other.rest.property == &property && other.target == object.GetLife();
    });
    return earlier.empty() ? property.get(object) : earlier.front()->rest.value;
}

// Goes from rest through the offsets that `swing` gives, each weaker than the last, and back to rest.
template <class Swing>
Tween Wobble(Object& object, const Property<Vec3>& property, float seconds, int vibrato, Swing swing) {
    // `vibrato` counts legs per second, cut to a whole number: 10 over 0.5 seconds makes 5. Two is
    // the least that can go out and come back.
    const int legs = std::max(2, static_cast<int>(vibrato * seconds));
    std::vector<Vec3> offsets(legs + 1, Vec3(0));
    // The first and last offsets stay zero, which is what starts and ends the motion at rest. With
    // 5 legs the four swings are weighted 1, 0.8, 0.6 and 0.4. `swing` is called only here, before
    // Wobble returns, so it may refer to its caller's locals.
    for (int i = 0; i < legs - 1; ++i)
        offsets[i + 1] = swing(i) * (1 - float(i) / legs);

    // The swings keep an even beat, as "a second" promises, unless the caller eases them.
    const Tween wobble = Make(object, seconds, [=, &object, &property](TweenState& tween) {
        // Looked up before this tween records a rest of its own, as the search could otherwise
        // find this very tween.
        const Vec3 rest = RestingValue(object, property);
        tween.rest = {&property, rest};
        return [=, &object, &property](float progress) {
            // Unlike the blends, progress is clamped, since an ease that overshoots would index
            // outside `offsets`.
            const float along = glm::clamp(progress, 0.0f, 1.0f) * legs;
            // At progress 1 with 5 legs, `along` is 5 and the leg is held at 4, so the mix ends on
            // the last offset, which is zero.
            const int leg = std::min(static_cast<int>(along), legs - 1);
            property.set(object, rest + glm::mix(offsets[leg], offsets[leg + 1], Eased(Ease::InOutSine, along - leg)));
        };
    });
    return wobble.Ease(Ease::Linear);
}

Tween Punch(Object& object, const Property<Vec3>& property, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // Even swings follow the punch and odd ones go against it, scaled by elasticity. At 0 the odd
    // offsets are zero, so the value returns to rest without crossing to the other side.
    return Wobble(object, property, seconds, vibrato, [&](int i) { return i % 2 == 0 ? punch : -punch * elasticity; });
}

Tween Shake(Object& object, const Property<Vec3>& property, Vec3 strength, float seconds, int vibrato,
            float randomness) {
    // Picked among the axes that shake, so that a shake about one axis has its full strength.
    const auto anyDirection = [&] { return Direction(Random::InsideUnitSphere() * glm::sign(strength)); };
    // 90 gives a scatter of 0.5, and anything from 180 up gives 1.
    const float scatter = glm::clamp(randomness / 180, 0.0f, 1.0f);
    Vec3 direction = anyDirection();
    return Wobble(object, property, seconds, vibrato, [&](int) {
        // Each swing heads against the one before, bent by a random part. With a scatter of 0 the
        // shake runs back and forth along one line. The directions are drawn while the tween is
        // being made, not as it plays.
        direction = Direction(anyDirection() * scatter - direction);
        return direction * strength;
    });
}

} // namespace

Tween Move(const Target& target, Vec3 to, float seconds) {
    return Blend(*target, kPosition, to, seconds);
}

Tween Move(const Target& target, Axis axis, float to, float seconds) {
    return BlendAxis(*target, kPosition, axis, to, seconds);
}

Tween LocalMove(const Target& target, Vec3 to, float seconds) {
    return Blend(*target, kLocalPosition, to, seconds);
}

Tween LocalMove(const Target& target, Axis axis, float to, float seconds) {
    return BlendAxis(*target, kLocalPosition, axis, to, seconds);
}

Tween Jump(const Target& target, Vec3 to, float height, int jumps, float seconds) {
    return Blend(*target, kPosition, to, seconds, {height, jumps});
}

Tween LocalJump(const Target& target, Vec3 to, float height, int jumps, float seconds) {
    return Blend(*target, kLocalPosition, to, seconds, {height, jumps});
}

Tween Path(const Target& target, std::vector<Vec3> points, float seconds, bool smooth) {
    Object& object = *target;
    return Make(object, seconds, [&object, points = std::move(points), smooth](const TweenState&) mutable {
        // The position at the beginning becomes the first point, so the object travels to the
        // first given point instead of appearing there. With no points given it stays in place.
        points.insert(points.begin(), object.Position());
        return [&object, curve = Curve(points, smooth)](float progress) {
            // Progress is a share of the measured length, so long and short spans are crossed at
            // the same speed under a linear ease. PointAt holds an overshoot to the end of the
            // path.
            object.SetPosition(curve.PointAt(progress * curve.Length()));
        };
    });
}

Tween Scale(const Target& target, Vec3 to, float seconds) {
    return Blend(*target, kScale, to, seconds);
}

Tween Scale(const Target& target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

Tween Scale(const Target& target, Axis axis, float to, float seconds) {
    return BlendAxis(*target, kScale, axis, to, seconds);
}

Tween Rotate(const Target& target, Vec3 degrees, float seconds, Turn turn) {
    return TurnByAngles(*target, kRotation, degrees, seconds, turn);
}

Tween Rotate(const Target& target, Quat to, float seconds) {
    return TurnTo(*target, kRotation, to, seconds);
}

Tween LocalRotate(const Target& target, Vec3 degrees, float seconds, Turn turn) {
    return TurnByAngles(*target, kLocalRotation, degrees, seconds, turn);
}

Tween LocalRotate(const Target& target, Quat to, float seconds) {
    return TurnTo(*target, kLocalRotation, to, seconds);
}

Tween LookAt(const Target& target, Vec3 point, float seconds) {
    Object& object = *target;
    return Make(object, seconds, [&object, point](const TweenState&) {
        // Taken once, from where the object is when the tween begins; later movement does not
        // correct the aim.
        const Vec3 direction = Direction(point - object.Position());
        // A point at the object's own position gives no direction to face, so the current rotation
        // becomes the end and nothing turns.
        return ShortestTurn(object, kRotation, direction == Vec3(0) ? object.Rotation() : Facing(direction));
    });
}

// Works on the local position, so the resting value stays valid while a parent moves.
Tween PunchPosition(const Target& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(*target, kLocalPosition, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(const Target& target, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    return Punch(*target, kLocalAngles, degrees, seconds, vibrato, elasticity);
}

Tween PunchScale(const Target& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(*target, kScale, punch, seconds, vibrato, elasticity);
}

Tween ShakePosition(const Target& target, Vec3 strength, float seconds, int vibrato, float randomness) {
    return Shake(*target, kLocalPosition, strength, seconds, vibrato, randomness);
}

Tween ShakeRotation(const Target& target, Vec3 degrees, float seconds, int vibrato, float randomness) {
    return Shake(*target, kLocalAngles, degrees, seconds, vibrato, randomness);
}

// Strength multiplies a direction component by component: an axis with strength 0 keeps its scale,
// and the others swing by at most their own strength.
Tween ShakeScale(const Target& target, Vec3 strength, float seconds, int vibrato, float randomness) {
    return Shake(*target, kScale, strength, seconds, vibrato, randomness);
}

} // namespace Engine::Tweens
