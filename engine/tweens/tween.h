// Handles to running tweens. `Tweens` makes them; settings are chained on before the tween's first step:
//
//     co_await Tweens::Scale(item, 1, 0.3f).From(0).Ease(Ease::OutBack).OnComplete(this, [this] { Land(); });
//
// Dropping a handle leaves the tween running. Every operation on an empty or ended handle does nothing.
#pragma once

#include "engine/base/ref.h"
#include "engine/math/vectors.h"
#include "engine/routines/routine.h"
#include "engine/tweens/ease.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class TweenState;

// What the next loop does: the same again, the way back, or the same again from where the last one ended.
enum class Loop { Restart, Yoyo, Incremental };

class Tween {
public:
    using Action = std::function<void()>;
    static constexpr int kEndless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween Ease(Engine::Ease ease) const; // OutQuad unless set; Linear for a sequence, a punch or a shake.
    Tween Delay(float seconds) const;    // Start values are read once it has passed.
    Tween Loops(int count, Loop loop = Loop::Restart) const;
    Tween Unscaled(bool unscaled = true) const;
    Tween Id(std::string id) const;

    // Jumps to this start value at once. Euler degrees for a rotation; one number stands for all axes.
    Tween From(Vec3 value) const;
    Tween From(float value) const { return From(Vec3(value)); }
    // The end value is an offset from the start value.
    Tween Relative() const;

    // Each adds a callback, which is skipped once `owner` is gone. A null owner never goes.
    Tween OnStart(const Tracked* owner, Action action) const;
    Tween OnUpdate(const Tracked* owner, Action action) const;
    Tween OnComplete(const Tracked* owner, Action action) const;

    bool IsRunning() const;
    void Kill() const;     // Stops where it is, with no completion callback.
    void Complete() const; // Jumps to the end and calls back. An endless tween is killed.

    // Waits until the tween has completed or been killed.
    Wait operator co_await() const;

protected:
    friend class TweenSequence;
    std::shared_ptr<TweenState> Running() const;

private:
    std::weak_ptr<TweenState> _state;
};

// Tweens on one timeline. It takes over the fresh tweens it is given, with their settings, and is killed with any of
// their targets.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    TweenSequence Append(const Tween& tween) const; // After everything so far.
    TweenSequence Join(const Tween& tween) const;   // Together with what was appended last.
    TweenSequence Insert(float atSeconds, const Tween& tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(const Tracked* owner, Action action) const;
    TweenSequence InsertCallback(float atSeconds, const Tracked* owner, Action action) const;
};

} // namespace Engine
