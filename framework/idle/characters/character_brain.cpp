/*
 * Gives a character its economy record and its speed factor. SetReferences has to run before
 * PersistData is used: it finds the models and the body, loads the record and subscribes to
 * upgrades. The record comes from the inventory or, for a kind unknown there, is built here from
 * the item.
 */
#include "framework/idle/characters/character_brain.h"

#include "engine/content/fields.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/utilities/v_logger.h"
#include "framework/idle/characters/character.h"
#include "framework/idle/characters/character_model_handler.h"
#include "framework/idle/economy/idle_inventory.h"

namespace VornikStudio {

void CharacterBrainBase::Describe(Fields& fields) {
    fields.Required("characterItem", _characterItem).Status("speedMultiplier", GetSpeedMultiplier());
}

void CharacterBrainBase::SetReferences() {
    _modelHandler = GetObject().GetInChildren<CharacterModelHandler>(Search::IncludeInactive);
    _rigidbody = GetObject().Get<Rigidbody>();
    LoadPersistentData();

    // References may be set more than once, and without this a second subscription could make one
    // upgrade arrive twice.
    IdleInventory::onCharacterUpgrade().Unsubscribe(this);
    IdleInventory::onCharacterUpgrade().Subscribe(this, &CharacterBrainBase::OnCharacterLevelUpgrade);
}

void CharacterBrainBase::LoadPersistentData() {
    _persistData = IdleInventory::GetCharacterData(*_characterItem);
    if (_persistData)
        return;
    // A kind that the inventory does not list still works, at its starting stats.
    _persistData = std::make_shared<CharacterPersistData>(*_characterItem);
    // A bad remote value must not keep the character from moving: it keeps its plain record.
    try {
        IdleInventory::CombineCharacterRemoteConfigs(*_persistData);
    } catch (const std::exception& error) {
        VLogger::LogWarning(fmt::format("{}: remote values left out: {}", GetObject().Path(), error.what()));
    }
}

void CharacterBrainBase::SetCharacterItem(CharacterItem& item) {
    // Only the item changes here. The record stays that of the former item until
    // LoadPersistentData runs again.
    _characterItem = item;
}

CharacterPersistData& CharacterBrainBase::PersistData() const {
    // Throwing here names the object that was used too early, where following the null pointer
    // would not.
    if (!_persistData)
        throw std::logic_error(GetObject().Path() + " has no record until its references are set");
    return *_persistData;
}

Character& CharacterBrainBase::GetCharacter() const {
    return GetObject().Require<Character>();
}

float CharacterBrainBase::GetSpeedMultiplier() const {
    // Starting at 1 makes a character without effects move at its plain speed. Factors of 2 and
    // 0.5 cancel out to 1, and a single 0 brings the whole product to 0.
    float product = 1;
    for (const auto& [type, factor] : _speedMultipliers)
        product *= factor;
    return product;
}

} // namespace VornikStudio
