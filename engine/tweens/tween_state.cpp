/*
 * Plays a tween by seeking to a time. Advance adds up the elapsed time and Complete uses infinity;
 * both go through Seek, which handles delay, stage and callbacks, then Show, which turns lap and
 * share into eased progress. Show drives the tween's own motion and, for a sequence, seeks its
 * parts in turn, so sequences nest. Kill, target loss and id lookups also recurse through the
 * parts.
 */
#include "engine/tweens/tween_state.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace Engine {
namespace {

constexpr double kPastTheEnd = std::numeric_limits<double>::infinity();
constexpr double kBeforeTheStart = -1;
// Frame times do not add up exactly; without this a tween could take a frame longer than it was given.
constexpr double kSlackSeconds = 1e-5;

// An empty Life means there was no owner or target to lose, so it does not count as gone.
bool IsGone(const Life& life) {
    return !life.IsAlive() && life != Life();
}

} // namespace

void TweenState::Advance(float seconds) {
    _elapsed += seconds;
    Seek(_elapsed);
}

void TweenState::Complete() {
    if (loops == Tween::kEndless)
        Kill();
    else
        Seek(kPastTheEnd);
}

void TweenState::Kill() {
    _killed = true;
    for (const Part& part : _parts)
        part.tween->Kill();
}

bool TweenState::HasLostTarget() const {
    // One lost target among the parts ends the whole sequence.
    return IsGone(target) || std::ranges::any_of(_parts, [](const Part& part) { return part.tween->HasLostTarget(); });
}

bool TweenState::Moves(const Life& thing) const {
    return target == thing || std::ranges::any_of(_parts, [&](const Part& part) { return part.tween->Moves(thing); });
}

bool TweenState::Carries(std::string_view wantedId) const {
    return id == wantedId ||
           std::ranges::any_of(_parts, [&](const Part& part) { return part.tween->Carries(wantedId); });
}

std::shared_ptr<TweenState> TweenState::Outermost(std::shared_ptr<TweenState> self) {
    while (auto sequence = self->_sequence.lock())
        self = std::move(sequence);
    return self;
}

void TweenState::Insert(double at, std::shared_ptr<TweenState> part) {
    part->_nested = true;
    // The link up is weak because the sequence owns its parts; a strong one would make a cycle
    // that is never freed.
    part->_sequence = weak_from_this();
    part->loops = std::max(part->loops, 1); // A timeline cannot hold something endless.
    // Worked out once, here, so a part's delay and loops must be set before it is inserted. A part
    // at 1 with delay 0.5, duration 2 and 2 loops ends at 5.5.
    duration = std::max(duration, at + part->delay + part->duration * part->loops);
    // Keeps _parts sorted by start; parts with equal times stay in the order they were added.
    _parts.insert(std::ranges::upper_bound(_parts, at, {}, &Part::at), {at, std::move(part)});
}

// Time only runs backward for the parts of a looping sequence.
void TweenState::Seek(double time) {
    time -= delay;
    const bool done = loops != Tween::kEndless && time + kSlackSeconds >= duration * loops;
    if (_killed || (done && _stage == Stage::After))
        return;
    // Rewound to before its start, a part shows its first value once and returns to Before, so
    // that onStart fires again next lap.
    if (time < 0 && !done) {
        if (std::exchange(_stage, Stage::Before) != Stage::Before)
            Show(0, 0);
        return;
    }

    if (std::exchange(_stage, Stage::During) == Stage::Before) {
        // Raised before `begin` reads the start values, so changes made by the callback count. The
        // motion is kept, so later laps reuse the same start.
        Raise(onStart);
        if (begin && !_motion)
            _motion = begin(*this);
    }
    // The length test spares an endless tween of no length a division by zero.
    if (done || duration <= 0) {
        Show(std::max(loops - 1, 0), 1);
    } else {
        // At time 5 with duration 2, laps is 2.5: lap 2, half way through.
        const double laps = time / duration;
        Show(static_cast<int>(laps), static_cast<float>(laps - std::floor(laps)));
    }
    Raise(onUpdate);
    // An onUpdate callback may itself have completed the tween; this keeps onComplete from being
    // raised twice.
    if (done && _stage != Stage::After) {
        _stage = Stage::After;
        Raise(onComplete);
    }
}

void TweenState::Show(int lap, float t) {
    if (_killed)
        return;
    const auto isBackward = [this](int index) { return loop == Loop::Yoyo && index % 2 == 1; };
    const float progress = Eased(ease, isBackward(lap) ? 1 - t : t);
    // Incremental adds the finished laps: lap 2 at eased 0.5 gives 2.5, so a value going from 0 to
    // 10 shows 25.
    if (_motion)
        _motion(loop == Loop::Incremental ? progress + lap : progress);

    // A sequence finishes each lap before the next, so that no callback is skipped.
    for (; _lap < lap && !_parts.empty(); ++_lap) {
        ShowParts(isBackward(_lap) ? 0 : kPastTheEnd);
        // Seeking before the start resets the parts to Before, ready to play again. Yoyo skips
        // this, since its next lap runs on from where this one ended.
        if (loop != Loop::Yoyo)
            ShowParts(kBeforeTheStart);
    }
    _lap = lap;
    // Infinity instead of the exact duration lets the last parts finish whatever the rounding.
    ShowParts(progress >= 1 ? kPastTheEnd : progress * duration);
}

void TweenState::ShowParts(double time) {
    const bool backward = time < std::exchange(_partsTime, time);
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        // Going backward, later parts are rewound first, so where two move the same thing the
        // earlier one has the last word. The copy keeps the part valid if a callback inserts
        // another.
        const Part part = _parts[backward ? _parts.size() - 1 - i : i];
        part.tween->Seek(time - part.at);
    }
}

void TweenState::Raise(const std::vector<Callback>& callbacks) const {
    for (std::size_t i = 0; i < callbacks.size() && !_killed; ++i) {
        const Callback callback = callbacks[i]; // A callback may add to the list.
        if (callback.action && !IsGone(callback.owner))
            callback.action();
    }
}

} // namespace Engine
