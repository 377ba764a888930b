// Tweens of plain values, and the ways to stop tweens. Those that move objects are in pose_tweens.cpp.
#include "engine/tweens/tweens.h"

#include "engine/tweens/tween_runner.h"

namespace Engine::Tweens {
namespace {

std::shared_ptr<TweenState> Create(const Owner& owner, float seconds) {
    return Shared<TweenRunner>().Create(owner.Get(), seconds);
}

std::vector<std::shared_ptr<TweenState>> TweensOf(const Owner& target) {
    // An empty target has nothing filed, and the dereference below needs a real one.
    if (!target)
        return {};
    return Shared<TweenRunner>().FindOf(*target, [](const TweenState&) { return true; });
}

void KillEach(const std::vector<std::shared_ptr<TweenState>>& tweens) {
    for (const auto& tween : tweens)
        tween->Kill();
}

} // namespace

Tween Value(const Owner& owner, std::function<float()> get, float to, float seconds, std::function<void(float)> set) {
    const auto state = Create(owner, seconds);
    // This copies `set`, so it has to come before the line that moves `set` into `begin`.
    state->jumpTo = [set](Vec3 value) { set(value.x); };
    state->begin = [get = std::move(get), to, set = std::move(set)](const TweenState& tween) {
        // A value given through From wins over `get`. With start 5 and `to` 3, a relative tween
        // ends at 8 and a plain one at 3.
        const float start = tween.from ? tween.from->x : get();
        const float end = tween.relative ? start + to : to;
        return [=](float progress) { set(glm::mix(start, end, progress)); };
    };
    return Tween(state);
}

Tween Value(const Owner& owner, float from, float to, float seconds, std::function<void(float)> set) {
    // Wrapping the number as a getter selects the overload above, where From can still replace it.
    const auto start = [from] { return from; };
    return Value(owner, start, to, seconds, std::move(set));
}

Tween Value(const Owner& owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) {
    // What is tweened is a share from 0 to 1, so From on this tween takes a share too: From(0.5f)
    // starts half way between the two vectors.
    return Value(owner, 0.0f, 1.0f, seconds, [=](float progress) { set(glm::mix(from, to, progress)); });
}

Tween Value(const Owner& owner, Color from, Color to, float seconds, std::function<void(Color)> set) {
    return Value(owner, 0.0f, 1.0f, seconds, [=](float progress) { set(Lerp(from, to, progress)); });
}

Tween Delay(const Owner& owner, float seconds, Tween::Action action) {
    // The wait is a tween with no motion, so completing it early runs the action at once, and
    // killing it drops the action.
    return Tween(Create(owner, seconds)).OnComplete(owner.Get(), std::move(action));
}

TweenSequence Sequence(const Owner& owner) {
    const auto state = Create(owner, 0);
    // The ease bends the sequence's whole timeline, so anything but Linear would play the parts at
    // an uneven speed. The duration starts at 0 and grows with the parts; a sequence still empty
    // at its first step ends there.
    state->ease = Ease::Linear;
    return TweenSequence(state);
}

bool IsTweening(const Owner& target) {
    return !TweensOf(target).empty();
}

// Tweens inside a sequence are found as their outermost sequence, so this stops the whole
// sequence, including parts that move other targets.
void Kill(const Owner& target) {
    KillEach(TweensOf(target));
}

void Complete(const Owner& target) {
    // Goes through a handle, which checks again that the tween is running: the completion callback
    // of one may have ended the next.
    for (const auto& tween : TweensOf(target))
        Tween(tween).Complete();
}

void KillId(std::string_view id) {
    // A tween's id is empty until set, so an empty id would match those that were given none.
    if (!id.empty())
        KillEach(Shared<TweenRunner>().Find([id](const TweenState& tween) { return tween.Carries(id); }));
}

void KillAll() {
    // Find leaves out nested tweens, but killing a sequence kills its parts as well.
    KillEach(Shared<TweenRunner>().Find([](const TweenState&) { return true; }));
}

} // namespace Engine::Tweens
