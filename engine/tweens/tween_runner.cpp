/*
 * Keeps the top-level tweens alive and advances them once per Step. Create stores a tween in
 * _tweens, which owns it, and files a weak pointer under its target's address, which Filed uses
 * for lookups. Step advances the tweens, drops those that have ended or joined a sequence, and
 * then clears expired entries from the index.
 */
#include "engine/tweens/tween_runner.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<TweenState> TweenRunner::Create(const Tracked* target, float seconds) {
    auto tween = std::make_shared<TweenState>();
    tween->target = target ? target->GetLife() : Life();
    tween->duration = std::max(seconds, 0.0f);
    if (target)
        _byTarget[target].push_back(tween);
    return _tweens.emplace_back(std::move(tween));
}

void TweenRunner::Step() {
    const float scaled = Time::Delta(), real = Time::RealDelta();
    // Tweens that callbacks make wait for the next step.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        // Checked right before the advance, as a callback of an earlier tween may have killed this
        // one or put it in a sequence.
        if (!IsOurs(tween))
            continue;
        try {
            tween.Advance(tween.unscaled ? real : scaled);
        } catch (const std::exception& error) {
            // A tween that throws is killed, so it does not fail again next frame, and the rest
            // still advance.
            tween.Kill();
            ReportFailure(nullptr, error);
        }
    }
    if (std::erase_if(_tweens, [](const auto& tween) { return !IsOurs(*tween); }) > 0)
        _hasEnded = true;

    // A tween that has become part of a sequence is kept alive by it, and stays filed until the sequence ends.
    if (std::exchange(_hasEnded, false)) {
        // Scans the whole index, hence the flag: frames in which nothing was dropped skip it.
        for (auto entry = _byTarget.begin(); entry != _byTarget.end();) {
            std::erase_if(entry->second, [](const std::weak_ptr<TweenState>& tween) { return tween.expired(); });
            entry = entry->second.empty() ? _byTarget.erase(entry) : std::next(entry);
        }
    }
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::Filed(const Tracked& target) const {
    std::vector<std::shared_ptr<TweenState>> found;
    const auto entry = _byTarget.find(&target);
    if (entry == _byTarget.end())
        return found;
    for (const std::weak_ptr<TweenState>& filed : entry->second) {
        if (auto tween = filed.lock()) {
            tween = tween->Outermost(tween);
            // Two parts of one sequence may share a target, and both lead to the same outermost
            // tween, which must be listed once.
            if (std::ranges::find(found, tween) == found.end())
                found.push_back(std::move(tween));
        }
    }
    return found;
}

} // namespace Engine
