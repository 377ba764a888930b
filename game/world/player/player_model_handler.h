// Changes the player's look, and moves its tools to the mounts of the new model.
#pragma once

#include "framework/idle/characters/character_model_handler.h"
#include "game/prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class Player;

class PlayerModelHandler : public CharacterModelHandler {
public:
    void Describe(Fields& fields) override;
    void Initialize(Player& player);

    void ChangeCurrentModelType(CharacterModelTypes targetType) override;
    void ChangeCurrentModelTypeWithTween(CharacterModelTypes targetType); // In a whirl.

private:
    Routine ChangeInMidSpin(CharacterModelTypes targetType);

    Ref<Player> _player;
    Ref<ParticleSystem> _grottleCosmeticParticle;
};

} // namespace Game
