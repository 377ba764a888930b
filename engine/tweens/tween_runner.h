// Owns the running tweens and moves them once a frame, oldest first. For the sources of this folder only.
// It also files them by target, since a pool that takes back a whole pile kills the tweens of every item in it.
#pragma once

#include "engine/scene/world.h"
#include "engine/tweens/tween_state.h"

#include <unordered_map>

namespace Engine {

class TweenRunner : public System {
public:
    TweenRunner() : System(Phase::Tweens) {}

    // `target` may be null for a tween that nothing owns.
    std::shared_ptr<TweenState> Create(const Tracked* target, float seconds);
    void Step() override;

    // The running tweens that are not part of a sequence and that `matches` accepts.
    template <class Matches>
    std::vector<std::shared_ptr<TweenState>> Find(Matches matches) const {
        std::vector<std::shared_ptr<TweenState>> found;
        for (const auto& tween : _tweens) {
            if (matches(*tween) && IsOurs(*tween))
                found.push_back(tween);
        }
        return found;
    }

    // The same, among those that move `target` themselves or through a part, oldest first.
    template <class Matches>
    std::vector<std::shared_ptr<TweenState>> FindOf(const Tracked& target, Matches matches) const {
        std::vector<std::shared_ptr<TweenState>> found;
        for (const std::shared_ptr<TweenState>& tween : Filed(target)) {
            if (tween->Moves(target.GetLife()) && matches(*tween) && IsOurs(*tween))
                found.push_back(tween);
        }
        return found;
    }

private:
    static bool IsOurs(const TweenState& tween) { return !tween.IsNested() && tween.IsRunning(); }
    // The outermost tweens that hold a tween made for `target`, each once, oldest first.
    std::vector<std::shared_ptr<TweenState>> Filed(const Tracked& target) const;

    std::vector<std::shared_ptr<TweenState>> _tweens;
    // By the address of the target. An address can be reused by something new, so what is found here is checked.
    std::unordered_map<const Tracked*, std::vector<std::weak_ptr<TweenState>>> _byTarget;
    bool _hasEnded = false;
};

} // namespace Engine
