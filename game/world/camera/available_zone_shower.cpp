/*
 * Builds a camera flight out of queued shows: a few zones, then the way back to the player. The
 * opening flight and the compass both go through `FlyOverTargets` and differ only in their limit
 * and in what runs once the camera is back. Whichever way the opening goes, with a flight, without
 * targets or with the feature off, it ends in `InvokeOnOpeningBuildingsShowed`, which releases the
 * waiting handlers.
 */
#include "game/world/camera/available_zone_shower.h"

#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/buildings/building.h"
#include "game/world/camera/camera_manager.h"

namespace Game {
namespace {

constexpr const char* kZoomId = "show_zone";
constexpr float kZoomSize = 9.5f;
constexpr int kZoomPriority = 4;
constexpr float kSecondsAtZone = 0.65f;
constexpr float kSecondsAtPlayer = 0.7f;
constexpr int kCompassZoneLimit = 3;
constexpr float kCompassRestSeconds = 0.5f;

} // namespace

void AvailableZoneShower::OnOpeningBuildingsShowed(const Tracked* owner, std::function<void()> handler) {
    if (_isOpeningBuildingsShowCompleted)
        handler();
    else
        _onOpeningBuildingsShowed.Subscribe(owner, std::move(handler));
}

void AvailableZoneShower::InvokeOnOpeningBuildingsShowed() {
    // The flag is set before the handlers run, so one that subscribes again from inside its call
    // is answered at once, and a second call tells nobody twice.
    if (!std::exchange(_isOpeningBuildingsShowCompleted, true))
        _onOpeningBuildingsShowed();
}

void AvailableZoneShower::HandleShowingZone(bool isChangedScene) {
    if (isChangedScene || !RemoteConfigData::Configs().isShowingTargetsAtEntrance)
        InvokeOnOpeningBuildingsShowed();
    else
        ShowAvailableBuildingsAtStart();
}

void AvailableZoneShower::ShowAvailableBuildingsAtStart() {
    if (!FlyOverTargets(RemoteConfigData::Configs().maxZoneShowCount, [this] { InvokeOnOpeningBuildingsShowed(); }))
        InvokeOnOpeningBuildingsShowed();
}

void AvailableZoneShower::ShowTargetForCompass() {
    // With nothing to show, the end is reported at once; otherwise the listener would wait for a
    // flight that never starts.
    if (!FlyOverTargets(kCompassZoneLimit, [this] { _cameraManager.Start(CompleteCompassShow()); }))
        onCompassShowCompleted();
}

Routine AvailableZoneShower::CompleteCompassShow() {
    co_await RealSeconds(kCompassRestSeconds);
    onCompassShowCompleted();
}

std::vector<Ref<Object>> AvailableZoneShower::CollectTargets() const {
    std::vector<Ref<Object>> targets;
    // Listeners append first, so their zones take the limited places ahead of the buildings: with
    // two of theirs, three buildings and a limit of 3, only one building is shown.
    onCollectTargets(targets);
    for (const Building* building : FindAll<Building>())
        if (building->IsAvailable() && !building->IsUnlocked() && building->dropZone)
            targets.emplace_back(building->dropZone->GetObject());
    return targets;
}

bool AvailableZoneShower::FlyOverTargets(int limit, std::function<void()> onBackAtPlayer) {
    const std::vector<Ref<Object>> targets = CollectTargets();
    if (targets.empty())
        return false;

    CameraManager& camera = _cameraManager;
    camera.SetCameraOrthographicState(OrthographicSizeTarget::Target);
    camera.AddOrhtographicSize(kZoomId, kZoomSize, kZoomPriority);
    camera.SetCameraDamping(CameraManager::kDampingSeconds);
    camera.SetCameraSpeed(CameraManager::kFollowSpeed);

    for (int index = 0; index < std::min<int>(targets.size(), limit); ++index)
        camera.ShowObject(targets[index].Get(), kSecondsAtZone);

    // The mode is asked back before the request goes, so while the flight's was the only request the camera stays in
    // `Target`; with no request left that mode rests at the land's own size all the same.
    const auto zoomBack = [&camera] {
        camera.SetCameraOrthographicState(OrthographicSizeTarget::Default);
        camera.RemoveOrthographicSize(kZoomId);
    };
    auto backAtPlayer = [&camera, onBackAtPlayer = std::move(onBackAtPlayer)] {
        camera.SetCameraDamping(CameraManager::kDampingSeconds);
        onBackAtPlayer();
    };
    // The way back is a show of its own: the zoom is released as it starts and the end is reported
    // on arrival, not after the stay.
    camera.ShowObject(camera.defaultTarget.Get(), kSecondsAtPlayer, {}, zoomBack, 0, std::move(backAtPlayer));
    return true;
}

} // namespace Game
