// The player as the framework sees it, without the game's tools, boosts and saved place.
#pragma once

#include "framework/idle/characters/character.h"
#include "framework/idle/characters/player_character.h"

namespace Testing {

class StandInPlayer : public VornikStudio::Character, public VornikStudio::IPlayerCharacter {
public:
    static constexpr const char* kTypeName = "StandInPlayer";

    bool isCleaning = false;

    Character& GetCharacter() override { return *this; }
    bool IsCharacterStopped() const override { return Character::IsCharacterStopped(); }
    bool IsCleaningWithVacuum() const override { return isCleaning; }
    Engine::Routine DropMoney(Engine::Vec3) override { return {}; }
};

} // namespace Testing
