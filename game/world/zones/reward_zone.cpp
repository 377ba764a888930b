/*
 * Shows how far the zone has filled and passes each update to the informer, if one is set. The bar
 * follows `onZoneAction`, which is listened to only while the zone is enabled, and returns to 0 at
 * initialisation and at either change of availability.
 */
#include "game/world/zones/reward_zone.h"

#include "framework/core/feedback/feedback_player.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "game/world/camera/camera_manager.h"

namespace Game {

void RewardZone::Describe(Fields& fields) {
    Zone::Describe(fields);
    fields("zoneType", _zoneType)("openingFeedbacks", _openingFeedbacks)("zoneUI", _zoneUI);
}

void RewardZone::OnStart() {
    Zone::OnStart();
    Initialize();
}

void RewardZone::Initialize() {
    _zoneUI.ChangeInteractionBar(0);
}

void RewardZone::OnEnable() {
    onZoneAction.Subscribe(this, &RewardZone::OnZoneAction);
}

void RewardZone::OnDisable() {
    onZoneAction.Unsubscribe(this);
}

void RewardZone::OnZoneAction(const ZoneAction& action) {
    _zoneUI.ChangeInteractionBar(action.progress);
}

void RewardZone::OnTriggerStay(Collider& other) {
    const Ref<PopUpCanvas> popUps = PopUpCanvas::Instance();
    const Ref<CameraManager> camera = CameraManager::Instance();
    // Not calling the base is what holds the fill back. A missing canvas or camera manager blocks
    // nothing: with neither, the base is called each time.
    if ((popUps && popUps->IsAnyPopUpOpen()) || (camera && camera->GetCameraState() != CameraState::Default))
        return;
    Zone::OnTriggerStay(other);
}

void RewardZone::OnZoneUpdate(const ZoneAction& action) {
    if (_informer)
        _informer->OnZoneUpdate(action);
}

void RewardZone::SetZoneAvailable(float duration) {
    Zone::SetZoneAvailable(duration);
    _zoneUI.ChangeInteractionBar(0);
}

void RewardZone::SetZoneUnavailable(float duration) {
    Zone::SetZoneUnavailable(duration);
    _zoneUI.ChangeInteractionBar(0);
}

void RewardZone::HideZone(float duration, std::function<void()> onComplete) {
    // `exchange` returns the old flag: false on the first call, which goes on, and true on later
    // ones, whose `onComplete` is never called.
    if (std::exchange(_hasPlayedFeedbacks, true))
        return;
    if (_openingFeedbacks)
        _openingFeedbacks->PlayEnabledFeedbacks();
    Dismiss(duration, std::move(onComplete));
}

} // namespace Game
