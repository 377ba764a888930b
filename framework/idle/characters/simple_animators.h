// Drivers for models whose animators use the framework's own few parameters instead of the characters' full set,
// and two markers for scenes.
#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "framework/core/utilities/animation_hasher.h"

namespace Engine {
class NavAgent;
}

namespace VornikStudio {

class CharacterBrainBase;

enum class CharacterAnimationParams { IsCarrying, IsResting, Magnitude, SpeedMultiplier };
ENGINE_ENUM_NAMES(CharacterAnimationParams, IsCarrying, IsResting, Magnitude, SpeedMultiplier)

using CharacterAnimation = AnimationHasher<CharacterAnimationParams>;

// A thin front for the animator on the same object. It holds no state of its own: reads and writes
// go straight through, with ids from `GetAnimationId`.
class CharacterAnimator : public Component {
public:
    static AnimatorId GetAnimationId(CharacterAnimationParams param);

    // Looked up at each call instead of cached. The object must carry an `Animator`, since the
    // calls below use the result unchecked.
    Animator& GetAnimator() const { return GetObject().Require<Animator>(); }
    CharacterBrainBase* BrainBase() const;

    void SetTrigger(AnimatorId id) { GetAnimator().SetTrigger(id); }
    void SetBool(AnimatorId id, bool value) { GetAnimator().SetBool(id, value); }
    bool GetBool(AnimatorId id) const { return GetAnimator().GetBool(id); }
    void SetFloat(AnimatorId id, float value) { GetAnimator().SetFloat(id, value); }
    void SetFloat(AnimatorId id, float value, float dampTime, float deltaTime);
    float GetFloat(AnimatorId id) const { return GetAnimator().GetFloat(id); }
    float GetFloat(CharacterAnimationParams param) const { return GetFloat(GetAnimationId(param)); }

    void SetCarrying(bool on) { SetBool(GetAnimationId(CharacterAnimationParams::IsCarrying), on); }
    void SetResting(bool on) { SetBool(GetAnimationId(CharacterAnimationParams::IsResting), on); }
};

// Keeps the animator's "Magnitude" in step with an agent's speed.
class CustomerAnimatorController : public Component {
public:
    void Describe(Fields& fields) override;
    // Call this before expecting "Magnitude" to follow the agent; a later call switches to another
    // agent.
    void Initialize(NavAgent& agent);
    // A flag rather than a trigger, so the dance lasts until something sets it to false.
    void Twerk() { _animator->SetBool("Dancing", true); }

private:
    void OnPhysicsStep() override;

    // Required in content, which is why it is used without a check.
    Ref<Animator> _animator;
    Ref<NavAgent> _agent;
    // The speed at which "Magnitude" is 1, so it must not be zero. With 10, an agent moving at 5
    // gives 0.5.
    float _divideNumber = 10;
};

// Carries no data; its presence on an object is the whole message.
class WorkerCanvas : public Component {};

class QueueElement : public Component {
public:
    int queueIndex = 0;
};

} // namespace VornikStudio
