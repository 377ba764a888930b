/*
 * Chains settings and commands onto a tween through a weak handle. Running() locks the handle and
 * gives null once the state has expired, ended or been killed, and the other operations do nothing
 * on null. The setters return a copy of the handle that points to the same state, so a whole chain
 * changes one tween. The sequence methods pass a part's state on to TweenState::Insert; the
 * interval and callback forms first make a bare state to be that part.
 */
#include "engine/tweens/tween.h"

#include "engine/tweens/tween_state.h"

#include <stdexcept>

namespace Engine {
namespace {

// A null owner is stored as an empty Life, which TweenState::Raise tells apart from a dead one, so
// such a callback still runs.
TweenState::Callback MakeCallback(const Tracked* owner, Tween::Action action) {
    return {owner ? owner->GetLife() : Life(), std::move(action)};
}

} // namespace

std::shared_ptr<TweenState> Tween::Running() const {
    auto state = _state.lock();
    return state && state->IsRunning() ? state : nullptr;
}

Tween Tween::Ease(Engine::Ease ease) const {
    if (const auto state = Running())
        state->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (const auto state = Running())
        state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
    if (const auto state = Running()) {
        // A negative count means endless and 0 is raised to 1: -5 gives kEndless, 0 gives 1, 3
        // stays 3.
        state->loops = count < 0 ? kEndless : std::max(count, 1);
        state->loop = loop;
    }
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
    if (const auto state = Running())
        state->unscaled = unscaled;
    return *this;
}

Tween Tween::Id(std::string id) const {
    if (const auto state = Running())
        state->id = std::move(id);
    return *this;
}

Tween Tween::From(Vec3 value) const {
    if (const auto state = Running()) {
        if (!state->jumpTo)
            throw std::logic_error("From needs a move, a jump, a scale, a rotation or a number to start");
        // Kept for `begin`, which runs after the delay, while the jump below shows the value now.
        state->from = value;
        state->jumpTo(value);
    }
    return *this;
}

Tween Tween::Relative() const {
    if (const auto state = Running())
        state->relative = true;
    return *this;
}

Tween Tween::OnStart(const Tracked* owner, Action action) const {
    if (const auto state = Running())
        state->onStart.push_back(MakeCallback(owner, std::move(action)));
    return *this;
}

Tween Tween::OnUpdate(const Tracked* owner, Action action) const {
    if (const auto state = Running())
        state->onUpdate.push_back(MakeCallback(owner, std::move(action)));
    return *this;
}

Tween Tween::OnComplete(const Tracked* owner, Action action) const {
    if (const auto state = Running())
        state->onComplete.push_back(MakeCallback(owner, std::move(action)));
    return *this;
}

bool Tween::IsRunning() const {
    return Running() != nullptr;
}

void Tween::Kill() const {
    if (const auto state = Running())
        state->Kill();
}

void Tween::Complete() const {
    if (const auto state = Running())
        state->Complete();
}

Wait Tween::operator co_await() const {
    // The lambda holds its own copy of the handle, as the awaited one may be a temporary. The copy
    // is weak, so waiting does not keep the tween alive.
    return Until([tween = *this] { return !tween.IsRunning(); });
}

// Moves the join point to the current end, then joins there. Appending 1 s and then 2 s puts the
// parts at 0 and 1; a Join after that also starts at 1, and the next Append at 3 or later.
TweenSequence TweenSequence::Append(const Tween& tween) const {
    if (const auto state = Running())
        state->lastAppendedAt = state->duration;
    return Join(tween);
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    if (const auto state = Running(), part = tween.Running(); state && part)
        state->Insert(state->lastAppendedAt, part);
    return *this;
}

TweenSequence TweenSequence::Insert(float atSeconds, const Tween& tween) const {
    if (const auto state = Running(), part = tween.Running(); state && part)
        state->Insert(atSeconds, part);
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    // The runner does not know this state; the sequence's list of parts is what keeps it alive.
    const auto interval = std::make_shared<TweenState>();
    interval->duration = std::max(seconds, 0.0f);
    return Append(Tween(interval));
}

TweenSequence TweenSequence::AppendCallback(const Tracked* owner, Action action) const {
    const auto moment = std::make_shared<TweenState>();
    return Append(Tween(moment).OnComplete(owner, std::move(action)));
}

TweenSequence TweenSequence::InsertCallback(float atSeconds, const Tracked* owner, Action action) const {
    // A part of no length completes as soon as the timeline reaches it, which fires the action.
    // The join point stays where the last Append left it.
    const auto moment = std::make_shared<TweenState>();
    return Insert(atSeconds, Tween(moment).OnComplete(owner, std::move(action)));
}

} // namespace Engine
