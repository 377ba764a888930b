/*
 * Counts the unlocked buildings among those the remote config names and turns the count into a
 * resting size. Buildings open at the start are counted at once, the others as they unlock.
 * Nothing is pushed to the camera, which reads the size each frame and eases toward it.
 */
#include "game/world/camera/camera_progression_handler.h"

#include "engine/scene/scenes.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/buildings/building.h"

namespace Game {
namespace {

const CameraProgressionConfigData& Config() {
    return RemoteConfigData::Configs().cameraProgressionConfigData;
}

} // namespace

void CameraProgressionHandler::Describe(Fields& fields) {
    fields("defaultOrthographicSize", _defaultOrthographicSize);
    fields("isOverridden", _isOverridden)("overriddenOrthoSize", _overriddenOrthoSize);
}

void CameraProgressionHandler::Initialize() {
    // Leaving here keeps the size from content and subscribes to nothing, so the step lookup never
    // meets an empty list.
    if (!Config().isOpen || Config().cameraProgressionTargetSizes.empty())
        return;

    for (Building* building : FindAll<Building>(Search::IncludeInactive)) {
        if (std::ranges::count(Config().targetBuildings, building->buildingItem->id) == 0)
            continue;
        if (building->IsUnlocked())
            ++_progressionCount;
        else
            building->onUnlocked.Subscribe(this, &CameraProgressionHandler::UpdateProgressionCount);
    }
    _defaultOrthographicSize = GetCurrentTargetOrthoSize();
}

void CameraProgressionHandler::UpdateProgressionCount() {
    ++_progressionCount;
    _defaultOrthographicSize = GetCurrentTargetOrthoSize();
}

float CameraProgressionHandler::GetCurrentTargetOrthoSize() const {
    const std::vector<CameraProgressionTargetSize>& steps = Config().cameraProgressionTargetSizes;
    // The last step reached in list order wins, so steps must be listed by rising count: with
    // sizes 13, 15 and 18 at counts 0, 2 and 5, a count of 3 gives 15. Below the lowest count the
    // first step's size holds.
    float size = steps.front().targetOrthoSize;
    for (const CameraProgressionTargetSize& step : steps)
        if (step.progressionCount <= _progressionCount)
            size = step.targetOrthoSize;
    // A step size of 0 or less leaves the present size as it is.
    return size > 0 ? size : _defaultOrthographicSize;
}

} // namespace Game
