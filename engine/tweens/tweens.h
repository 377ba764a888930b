// Makes and kills tweens. A tween first moves in the next tween step, keeps running while its target is inactive, and
// ends without a callback when its target is gone. A target is given as a reference, a pointer or a `Ref`.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"

#include <vector>

namespace Engine {

enum class Axis { X, Y, Z };

// How a rotation reaches its angles.
enum class Turn {
    Shortest,
    Beyond360, // Through the angles as written, so 360 is a full turn.
    Add,       // By the angles, about the object's own axes.
};

namespace Tweens {

using Target = Ref<Object>;
using Owner = Ref<const Tracked>;

Tween Move(const Target& target, Vec3 to, float seconds);
Tween Move(const Target& target, Axis axis, float to, float seconds);
Tween LocalMove(const Target& target, Vec3 to, float seconds);
Tween LocalMove(const Target& target, Axis axis, float to, float seconds);

// `jumps` arcs of `height` over a straight move.
Tween Jump(const Target& target, Vec3 to, float height, int jumps, float seconds);
Tween LocalJump(const Target& target, Vec3 to, float height, int jumps, float seconds);

// From where the target is through `points`, in world space, at an even pace.
Tween Path(const Target& target, std::vector<Vec3> points, float seconds, bool smooth = true);

Tween Scale(const Target& target, Vec3 to, float seconds);
Tween Scale(const Target& target, float to, float seconds);
Tween Scale(const Target& target, Axis axis, float to, float seconds);

Tween Rotate(const Target& target, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween Rotate(const Target& target, Quat to, float seconds);
Tween LocalRotate(const Target& target, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(const Target& target, Quat to, float seconds);
Tween LookAt(const Target& target, Vec3 point, float seconds);

// Springs out by `punch` and swings back to rest, in local space. `vibrato` is swings a second; `elasticity` (0..1) is
// how far it swings to the other side.
Tween PunchPosition(const Target& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(const Target& target, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(const Target& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

// Trembles by up to `strength` on each axis, fading out. Each swing is up to `randomness` degrees off straight back.
Tween ShakePosition(const Target& target, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(const Target& target, Vec3 degrees, float seconds, int vibrato = 10, float randomness = 90);
Tween ShakeScale(const Target& target, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);

// Any value: fades, fills, counters. `owner` is the tween's target. `get` reads the start value after the delay.
Tween Value(const Owner& owner, float from, float to, float seconds, std::function<void(float)> set);
Tween Value(const Owner& owner, std::function<float()> get, float to, float seconds, std::function<void(float)> set);
Tween Value(const Owner& owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);
Tween Value(const Owner& owner, Color from, Color to, float seconds, std::function<void(Color)> set);

// A delayed call that, unlike `Component::After`, outlasts its owner's deactivation.
Tween Delay(const Owner& owner, float seconds, Tween::Action action);

TweenSequence Sequence(const Owner& owner);

// An object and each of its components are different targets.
bool IsTweening(const Owner& target);
void Kill(const Owner& target);
void Complete(const Owner& target);
void KillId(std::string_view id);
void KillAll();

} // namespace Tweens
} // namespace Engine
