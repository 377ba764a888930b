// On a building that drops stars once when it opens in this run: one star from each spawn point to its drop point,
// one after another. The plain dropper waits for the building's opening animation; a cow's or a grass field's waits
// for the player's choice of its look, made right after it is bought. Only a star player's buildings drop stars, and
// only those still locked when the land was wired.
#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "framework/idle/buildings/unlockable.h"
#include "game/prelude.h"

namespace VornikStudio {
class Building;
}

namespace Game {

struct StarSpawnContainer {
    Vec3 localSpawnPosition{0};
    Vec3 localDropPosition{0};

    void Describe(Fields& fields);
};

class StarDropper : public Component, public IInitializedByParent {
public:
    static constexpr float kSecondsBetweenStars = 0.15f;

    void Describe(Fields& fields) override;
    void Initialize() override;

    void SpawnStars();
    bool IsSpawned() const { return _isSpawned; }

protected:
    // The event after which the stars drop.
    virtual Event<>* TriggerEvent();

private:
    Routine SpawnRoutine();
    const Object& PointsSpace() const;
    Vec3 ToWorld(Vec3 localPoint) const;

    std::vector<StarSpawnContainer> _starSpawnContainers;
    bool _isUsingTargetTransform = false;
    Ref<Object> _targetTransform;
    Ref<Building> _building;
    bool _isSpawned = false;
};

// A cow's stars drop once her coat is chosen.
class CowStarDropper : public StarDropper {
protected:
    Event<>* TriggerEvent() override;
};

// A grass field's stars drop once its grass is chosen.
class GrassBuildingStarDropper : public StarDropper {
protected:
    Event<>* TriggerEvent() override;
};

} // namespace Game
