// What drops a diamond player's diamonds out of a field. While the player cuts a grass or corn field that is at least
// half cut, the field throws a diamond out beside the player now and then: no more often than its timer allows, and
// no more than its limit in all (kept across lands and runs). Remote configuration may set both per field. A dropper
// names its field building, so that it can stand apart from the building in the land's scene.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace VornikStudio {
class Building;
}

namespace Game {

class CollectableField;
class Player;

class DiamondDropper : public Component {
public:
    // Through the diamond manager of the persistent scene.
    static void SpawnDiamond(const Object& spawnTransform);
};

class FieldDiamondDropper : public DiamondDropper {
public:
    static constexpr std::string_view kSaveSuffix = "diamond_dropper";
    // A field drops nothing until it is at least this much cut, in percent.
    static constexpr float kMinimumProgress = 50;

    void Describe(Fields& fields) override;

    void Load();
    void Save() const;
    void GetRemoteConfig();
    // Reported by the field whenever its cut share grows.
    void TrySpawningDiamond(Vec3 position, Vec3 direction, float progressRatio);

    float LeftTime() const { return _leftTime; }
    int SpawnedCount() const { return _currentlySpawnedDiamondCount; }
    int SpawnLimit() const { return _spawnLimit; }

protected:
    // The player's own cutter, when it is the one in this field: workers cutting it earn the player nothing.
    virtual Object* PlayerCutterIn(const Player& player, const CollectableField& field) const = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    std::string SaveKey() const;

    Ref<Building> _field;
    Ref<CollectableField> _collectableField;
    float _diamondReproductionTimer = 120;
    int _spawnLimit = 0;
    float _leftTime = 0;
    int _currentlySpawnedDiamondCount = 0;
};

class GrassFieldsDiamondDropper : public FieldDiamondDropper {
protected:
    Object* PlayerCutterIn(const Player& player, const CollectableField& field) const override;
};

class CornFieldDiamondDropper : public FieldDiamondDropper {
protected:
    Object* PlayerCutterIn(const Player& player, const CollectableField& field) const override;
};

} // namespace Game
