/*
 * Finds models by type in a list and swaps which of them is active. A lookup takes the first entry
 * with the wanted type, so a second entry with that type is not reached. A swap hands the old
 * model's animator state to the new one, which lets the animation carry on across the change.
 */
#include "framework/idle/characters/character_model_handler.h"

#include "engine/content/fields.h"

namespace VornikStudio {

void CharacterAnimationContainer::Describe(Fields& fields) {
    fields.Required("characterAnimationHandler", characterAnimationHandler);
    fields("characterModelType", characterModelType)("isInstanced", isInstanced);
}

void CharacterModelHandler::Describe(Fields& fields) {
    fields("characterModelTypesList", _characterModelTypesList)("currentModelType", _currentModelType);
}

CharacterAnimationHandler* CharacterModelHandler::Find(CharacterModelTypes type) const {
    for (const CharacterAnimationContainer& container : _characterModelTypesList)
        if (container.characterModelType == type)
            return container.characterAnimationHandler.Get();
    return nullptr;
}

void CharacterModelHandler::ChangeCurrentModelType(CharacterModelTypes targetType) {
    CharacterAnimationHandler* next = Find(targetType);
    if (!next)
        throw std::out_of_range(fmt::format("{} has no {} model", GetObject().Path(), NameOf(targetType)));

    // Read before `_currentModelType` changes, because the current handler is looked up by that
    // field. It stays empty when the current type has no entry, and the new model then keeps its
    // own animator state.
    std::optional<AnimatorStateInformation> state;
    if (const CharacterAnimationHandler* previous = CurrentModelAnimationHandler())
        state = previous->GetAnimatorStateInfo();

    _currentModelType = targetType;
    // Turns off the whole list rather than just the previous model, so a model left active in the
    // scene cannot show beside the new one.
    for (const CharacterAnimationContainer& container : _characterModelTypesList)
        container.characterAnimationHandler->GetObject().SetActive(false);
    next->GetObject().SetActive(true);
    if (state)
        next->SetAnimatorStateInfo(*state);
}

CutterTypes CharacterModelHandler::ReturnCutterType() const {
    return _currentModelType == CharacterModelTypes::TobinGrottle ? CutterTypes::Grottle : CutterTypes::Default;
}

} // namespace VornikStudio
