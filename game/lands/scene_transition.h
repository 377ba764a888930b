// A circle that closes over the screen or opens from it, played by the animator on the same object. Its clips and
// state graph are content, driven by the triggers "CircleWipeIn" and "CircleWipeOut" and the float "AnimationSpeed".
#pragma once

#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

enum class SceneTransitionType { CircleWipeIn, CircleWipeOut };
ENGINE_ENUM_NAMES(SceneTransitionType, CircleWipeIn, CircleWipeOut)

class SceneTransition : public Component {
public:
    static constexpr int kCircleWipeIn = Animator::Hash("CircleWipeIn");
    static constexpr int kCircleWipeOut = Animator::Hash("CircleWipeOut");
    static constexpr int kAnimationSpeed = Animator::Hash("AnimationSpeed");

    float animationSpeed = 1.5f; // Plays of the wipe a second.

    void Describe(Fields& fields) override;

    // Clears both triggers, then sets the one of `type`; a value that is neither sets none.
    void StartAnimation(SceneTransitionType type);
    // How long a caller waits for one wipe to end.
    float WaitForTransitionSeconds() const { return _waitForTransitionSeconds; }

private:
    void OnCreate() override;
    void ApplySpeed();
    Animator& TheAnimator();

    Ref<Animator> _animator;
    float _waitForTransitionSeconds = 0;
};

} // namespace Game
