#include "game/lands/progression/star_dropper.h"

#include "engine/content/fields.h"
#include "framework/idle/buildings/building.h"
#include "game/lands/progression/star_manager.h"
#include "game/world/farm/cow_model_handler.h"
#include "game/world/farm/grass_building.h"

#include <fmt/format.h>

namespace Game {

void StarSpawnContainer::Describe(Fields& fields) {
    fields("localSpawnPosition", localSpawnPosition)("localDropPosition", localDropPosition);
}

void StarDropper::Describe(Fields& fields) {
    fields("starSpawnContainers", _starSpawnContainers);
    fields("isUsingTargetTransform", _isUsingTargetTransform)("targetTransform", _targetTransform);
    fields.Status("isSpawned", _isSpawned);
    if (fields.IsReading() && _isUsingTargetTransform && !_targetTransform)
        fields.Fail("isUsingTargetTransform needs a targetTransform");
}

// Only a star player gets stars, whichever event a dropper waits for: a diamond player's promised count of diamonds
// must never be lowered by a star that was picked up.
void StarDropper::Initialize() {
    _building = GetObject().Get<Building>();
    if (!_building)
        throw ContentError(fmt::format("{}: a star dropper sits on a building", GetObject().Path()));
    const Ref<StarManager> stars = StarManager::Instance();
    if (!stars || !stars->IsStarSystemActive() || _building->IsUnlocked())
        return;
    if (Event<>* trigger = TriggerEvent()) {
        trigger->Unsubscribe(this);
        trigger->Subscribe(this, &StarDropper::SpawnStars);
    }
}

Event<>* StarDropper::TriggerEvent() {
    return &_building->onOpeningAnimationFinished;
}

void StarDropper::SpawnStars() {
    if (_isSpawned)
        return;
    _isSpawned = true;
    if (Event<>* trigger = TriggerEvent())
        trigger->Unsubscribe(this);
    Start(SpawnRoutine());
}

const Object& StarDropper::PointsSpace() const {
    return _isUsingTargetTransform && _targetTransform ? *_targetTransform : GetObject();
}

// The points are metres from the object they are placed by, whatever its scale: a pay zone shrinks away as its
// building opens, just when the stars drop.
Vec3 StarDropper::ToWorld(Vec3 localPoint) const {
    const Object& space = PointsSpace();
    return space.Position() + space.Rotation() * localPoint;
}

Routine StarDropper::SpawnRoutine() {
    const Ref<StarManager> stars = StarManager::Instance();
    for (const StarSpawnContainer& container : std::vector(_starSpawnContainers)) {
        if (stars)
            stars->SpawnStar(ToWorld(container.localSpawnPosition), ToWorld(container.localDropPosition));
        co_await Seconds(kSecondsBetweenStars);
    }
}

Event<>* CowStarDropper::TriggerEvent() {
    CowModelHandler* handler = GetObject().Get<CowModelHandler>();
    return handler ? &handler->onModelApplied : nullptr;
}

Event<>* GrassBuildingStarDropper::TriggerEvent() {
    GrassBuilding* field = GetObject().Get<GrassBuilding>();
    return field ? &field->grassModelHandler.onModelApplied : nullptr;
}

} // namespace Game
