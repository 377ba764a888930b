/*
 * Looks up animator parameters through one shared table, and passes an agent's speed to an
 * animator at each physics step.
 */
#include "framework/idle/characters/simple_animators.h"

#include "engine/content/fields.h"
#include "engine/navigation/nav_agent.h"
#include "framework/idle/characters/character_brain.h"

namespace VornikStudio {

AnimatorId CharacterAnimator::GetAnimationId(CharacterAnimationParams param) {
    // Built on the first call and then shared by all characters, so the ids are not worked out
    // anew for each animator.
    static const CharacterAnimation kParameters;
    return kParameters.GetAnimationId(param);
}

CharacterBrainBase* CharacterAnimator::BrainBase() const {
    return GetObject().GetInParents<CharacterBrainBase>();
}

void CharacterAnimator::SetFloat(AnimatorId id, float value, float dampTime, float deltaTime) {
    GetAnimator().SetFloat(id, value, dampTime, deltaTime);
}

void CustomerAnimatorController::Describe(Fields& fields) {
    fields.Required("animator", _animator)("divideNumber", _divideNumber);
    fields.Method("Twerk", [this] { Twerk(); });
}

void CustomerAnimatorController::Initialize(NavAgent& agent) {
    _agent = agent;
}

// Before `Initialize` supplies an agent, "Magnitude" is left as it was.
void CustomerAnimatorController::OnPhysicsStep() {
    if (_agent)
        _animator->SetFloat("Magnitude", glm::length(_agent->Velocity()) / _divideNumber);
}

} // namespace VornikStudio
