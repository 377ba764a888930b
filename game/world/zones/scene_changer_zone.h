// The floor zone that takes the stopped player to another land, and that tells the land where a player arriving from
// another land stands: in the fenced forecourt before the gate while the land is not paid for, and past it once it is.
#pragma once

#include "framework/core/game_scenes.h"
#include "game/world/zones/generic_drop_zone.h"

namespace Game {

class EpisodeLock;

class SceneChangerZone : public GenericDropZone {
public:
    std::string eventID; // Analytics.
    GameScenes targetScene = GameScenes::MelvraLand;
    Vec3 lockedSpawnPosition{0}; // Metres from the zone, turned with it.
    Vec3 unlockedSpawnPosition{0};

    void Describe(Fields& fields) override;
    void MakeAvailable(bool isCameraShowTarget, bool isSphereCasting) override;

    bool IsOpenedMap() const; // The land it stands in is recorded paid.
    Vec3 GetSpawnPosition() const;
    // The word analytics give a land: "melvra", "plommi", and "crunda" for any other.
    static std::string_view LandWord(GameScenes land);

protected:
    void OnStart() override;
    void OnZoneUpdate(const ZoneAction& action) override;

private:
    void SendButtonShowEvent() const;
    void SendButtonNoLevelEvent() const;
    bool MayLeave() const;
};

// A scene changer that carries its own lock, which opens as soon as the zone is made available.
class EpisodeLockChangerZone : public SceneChangerZone {
public:
    Ref<EpisodeLock> episodeLock;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
};

} // namespace Game
