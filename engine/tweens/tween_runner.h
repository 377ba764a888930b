// Owns the running tweens and moves them once a frame, oldest first. For the sources of this folder only.
#pragma once

#include "engine/scene/world.h"
#include "engine/tweens/tween_state.h"

namespace Engine {

class TweenRunner : public System {
public:
    TweenRunner() : System(Phase::Tweens) {}

    std::shared_ptr<TweenState> Create(Life target, float seconds);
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

private:
    static bool IsOurs(const TweenState& tween) { return !tween.IsNested() && tween.IsRunning(); }

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

} // namespace Engine
