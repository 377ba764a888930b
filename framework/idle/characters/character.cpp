/*
 * Wires a character in two steps: SetReferences finds the props and the stacks, and Initialize
 * loads the record and prepares the stacks. The animation queries ask the props for the model worn
 * at that moment and cope with there being none.
 */
#include "framework/idle/characters/character.h"

#include "engine/content/fields.h"
#include "framework/idle/characters/character_brain.h"
#include "framework/idle/characters/character_model_handler.h"
#include "framework/idle/economy/items.h"
#include "framework/idle/stacks/stack_handler.h"

namespace VornikStudio {
namespace {

constexpr float kStoppedMovementValue = 0.2f;

} // namespace

void Character::Describe(Fields& fields) {
    fields("characterType", characterType);
}

void Character::SetReferences() {
    _props = GetObject().Require<ICharacterProps>();
    // The brain loads its record in this call, so the record is there when the stacks are
    // initialised below.
    _props->SetReferences();
    _props->GetCharacterItem().connectedObject = GetObject();

    stackHandler = GetObject().GetInChildren<StackHandler>(Search::IncludeInactive);
    if (!stackHandler)
        throw std::logic_error(GetObject().Path() + " needs a StackHandler on it or below it");
    stackHandler->SetReferences(*this);
    // A pooled character may be handed items in the frame it is spawned, ahead of its start.
    stackHandler->Initialize();
}

void Character::Initialize() {
    _props->Brain().LoadPersistentData();
    // SetReferences has already made this call once, so StackHandler::Initialize must bear
    // repeating.
    stackHandler->Initialize();
}

CharacterAnimationHandler* Character::CurrentAnimation() const {
    const CharacterModelHandler* models = _props ? _props->ModelHandler() : nullptr;
    return models ? models->CurrentModelAnimationHandler() : nullptr;
}

bool Character::IsCharacterStopped() const {
    const CharacterAnimationHandler* animation = CurrentAnimation();
    // The size of the value counts, not its sign: 0.2 is stopped and -0.3 is moving. A character
    // without an animation counts as stopped.
    return !animation || std::abs(animation->MovementValue()) <= kStoppedMovementValue;
}

} // namespace VornikStudio
