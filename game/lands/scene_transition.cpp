/*
 * Sets an animator's speed and fires its wipe triggers, while keeping the matching length in
 * seconds for callers to wait.
 */
#include "game/lands/scene_transition.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"

namespace Game {

void SceneTransition::Describe(Fields& fields) {
    fields("animationSpeed", animationSpeed);
    if (animationSpeed <= 0)
        fields.Fail("animationSpeed must be above 0");
}

void SceneTransition::OnCreate() {
    ApplySpeed();
}

Animator& SceneTransition::TheAnimator() {
    // Looked up on first use, so StartAnimation does not depend on OnCreate having run.
    if (!_animator)
        _animator = GetObject().Require<Animator>();
    return *_animator;
}

void SceneTransition::ApplySpeed() {
    TheAnimator().SetFloat(kAnimationSpeed, animationSpeed);
    // Turns plays a second into seconds a play: 1.5 gives about 0.67. Describe rejects 0 and
    // below.
    _waitForTransitionSeconds = 1 / animationSpeed;
}

void SceneTransition::StartAnimation(SceneTransitionType type) {
    Animator& animator = TheAnimator();
    animator.ResetTrigger(kCircleWipeIn);
    animator.ResetTrigger(kCircleWipeOut);
    switch (type) {
    case SceneTransitionType::CircleWipeIn: animator.SetTrigger(kCircleWipeIn); break;
    case SceneTransitionType::CircleWipeOut: animator.SetTrigger(kCircleWipeOut); break;
    }
}

} // namespace Game
