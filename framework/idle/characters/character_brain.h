// The part of a character that knows its economy item, its saved record, its models and what speeds it up or slows
// it down. Subclasses decide where it goes.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/object.h"
#include "framework/core/prelude.h"

#include <map>

namespace Engine {
class Rigidbody;
}

namespace VornikStudio {

class Character;
class CharacterBrainBase;
class CharacterItem;
class CharacterModelHandler;
struct CharacterPersistData;

enum class SpeedEffectTypes { RewardedBoost, GrassCutSlowdown, GrassCutSpeedup, VacuumSpeedup };
ENGINE_ENUM_NAMES(SpeedEffectTypes, RewardedBoost, GrassCutSlowdown, GrassCutSpeedup, VacuumSpeedup)

// A character's data, as its stacks and the game's systems see it.
class ICharacterProps {
public:
    virtual ~ICharacterProps() = default;

    virtual CharacterItem& GetCharacterItem() const = 0;
    virtual void SetCharacterItem(CharacterItem& item) = 0;
    virtual CharacterModelHandler* ModelHandler() const = 0;
    virtual CharacterPersistData& PersistData() const = 0;
    virtual Rigidbody* GetRigidbody() const = 0;
    virtual CharacterBrainBase& Brain() = 0;
    virtual void SetReferences() = 0;
};

class CharacterBrainBase : public Component, public ICharacterProps {
public:
    void Describe(Fields& fields) override;

    void SetReferences() override;
    virtual void Initialize() {}
    virtual void LoadPersistentData();
    // Hears of every level bought, for any kind of character.
    virtual void OnCharacterLevelUpgrade(const CharacterItem& upgraded) = 0;

    CharacterItem& GetCharacterItem() const override { return *_characterItem; }
    void SetCharacterItem(CharacterItem& item) override;
    CharacterModelHandler* ModelHandler() const override { return _modelHandler.Get(); }
    CharacterPersistData& PersistData() const override;
    Rigidbody* GetRigidbody() const override { return _rigidbody.Get(); }
    CharacterBrainBase& Brain() override { return *this; }
    Character& GetCharacter() const;

    // Each kind of effect holds one factor until its owner replaces or removes it.
    float GetSpeedMultiplier() const;
    void AddSpeedMultiplier(SpeedEffectTypes type, float value) { _speedMultipliers[type] = value; }
    void RemoveSpeedMultiplier(SpeedEffectTypes type) { _speedMultipliers.erase(type); }

protected:
    void OnStart() override { Initialize(); }

private:
    Ref<CharacterItem> _characterItem;
    Ref<CharacterModelHandler> _modelHandler;
    Ref<Rigidbody> _rigidbody;
    std::shared_ptr<CharacterPersistData> _persistData;
    std::map<SpeedEffectTypes, float> _speedMultipliers;
};

class CustomerBrain : public CharacterBrainBase {
public:
    void OnCharacterLevelUpgrade(const CharacterItem&) override {}
};

} // namespace VornikStudio
