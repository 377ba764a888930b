#include "engine/tweens/tween_runner.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/time.h"

namespace Engine {

std::shared_ptr<TweenState> TweenRunner::Create(Life target, float seconds) {
    auto tween = std::make_shared<TweenState>();
    tween->target = std::move(target);
    tween->duration = std::max(seconds, 0.0f);
    return _tweens.emplace_back(std::move(tween));
}

void TweenRunner::Step() {
    const float scaled = Time::Delta(), real = Time::RealDelta();
    // Tweens that callbacks make wait for the next step.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        if (!IsOurs(tween))
            continue;
        try {
            tween.Advance(tween.unscaled ? real : scaled);
        } catch (const std::exception& error) {
            tween.Kill();
            ReportFailure(nullptr, error);
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !IsOurs(*tween); });
}

} // namespace Engine
