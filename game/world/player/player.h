// The character that the joystick moves. It gathers the player's parts, remembers where it stood, and throws the
// bills with which zones are paid. It wires itself as every character does; a land then loads where it stood
// (`LoadExtraData`) and teleports it there.
#pragma once

#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/characters/character.h"
#include "framework/idle/characters/player_character.h"
#include "game/world/player/player_altitude_handler.h"
#include "game/world/player/player_area.h"
#include "game/world/player/player_cloth_handler.h"
#include "game/world/player/player_rewarded_boost_handler.h"
#include "game/world/player/player_stack_point_controller.h"
#include "game/world/player/player_tools.h"

namespace Engine {
class CapsuleCollider;
class NavAgent;
} // namespace Engine

namespace VornikStudio {
class PlayerBrain;
}

namespace Game {

class PlayerHitter;
class PlayerModelHandler;

struct PlayerExtraData {
    Vec3 lastPosition{0};
    CurrentArea currentArea = CurrentArea::Farm;

    void Describe(Fields& fields);
};

class Player : public Character, public IPlayerCharacter, public ISavableExtraData {
public:
    PlayerAreaHandler areaHandler;
    PlayerRewardedBoostHandler playerRewardedBoostHandler{*this};
    PlayerStackPointController playerStackPointController;
    PlayerAltitudeHandler playerAltitudeHandler;
    PlayerClothHandler clothHandler;
    Ref<ParticleSystem> movementParticle;

    // Found by SetReferences.
    Ref<PlayerBrain> playerBrain;
    Ref<PlayerModelHandler> playerModelHandler;
    Ref<NavAgent> navMeshAgent;
    Ref<CapsuleCollider> capsuleCollider;
    Ref<PlayerHitter> playerHitter; // Only in lands with trees.
    Ref<IPlayerVacuum> dustCleaner; // Optional.
    std::vector<Ref<IPlayerFieldCutter>> fieldCutters;

    void Describe(Fields& fields) override;
    void SetReferences() override;
    void Initialize() override;
    void SaveExtraData() override;
    void LoadExtraData() override;

    // The view jumps with the player.
    void TeleportToLastPosition() { TeleportToTarget(_extraData.lastPosition); }
    void TeleportToTarget(Vec3 target);

    Character& GetCharacter() override { return *this; }
    bool IsCharacterStopped() const override;
    bool IsCleaningWithVacuum() const override { return playerRewardedBoostHandler.IsCleaningWithVacuum(); }
    Routine DropMoney(Vec3 targetPosition) override;
    void UpgradeFeedbacks() override;
    void SetCutterPlaces(CutterTypes type);

private:
    void CheckArea();
    std::string SaveKey() const;

    Ref<ParticleSystem> _upgradeParticle;
    PlayerExtraData _extraData;
};

} // namespace Game
