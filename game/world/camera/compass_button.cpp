#include "game/world/camera/compass_button.h"

#include "engine/tweens/tweens.h"
#include "engine/ui/controls/button.h"
#include "framework/core/remote/remote_config_data.h"
#include "game/world/camera/camera_manager.h"
#include "services/events/land_event_handler.h"

namespace Game {
namespace {

constexpr const char* kEventKey = "compass_button";
constexpr float kAppearSeconds = 0.5f;

bool IsSwitchedOnRemotely() {
    return RemoteConfigData::Configs().isCompassButtonEnabled;
}

} // namespace

void CompassButton::OnStart() {
    if (button)
        button->onClick.Subscribe(this, &CompassButton::OnClick);
    LoadExtraData();
    if (IsSwitchedOnRemotely() && isAvailable)
        SendEvent(EventOutcome::Show);
    else
        GetObject().SetActive(false);
}

void CompassButton::MakeAvailable() {
    if (isAvailable)
        return;
    isAvailable = true;
    SaveExtraData();
    if (!IsSwitchedOnRemotely())
        return;
    GetObject().SetActive(true);
    SendEvent(EventOutcome::Show);
    GetObject().SetLocalScale(0);
    Tweens::Scale(GetObject(), 1, kAppearSeconds).Ease(Ease::InBack);
}

// The HUD outlives the lands, so the camera is the one of the land on screen at the time of the tap.
void CompassButton::OnClick() {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!_isClickable || !camera)
        return;
    _isClickable = false;
    if (!std::exchange(_isClickedBefore, true))
        SendEvent(EventOutcome::Click);
    SendEvent(EventOutcome::No_Level);
    AvailableZoneShower& shower = camera->availableZoneShower;
    shower.onCompassShowCompleted.Unsubscribe(this);
    shower.onCompassShowCompleted.Subscribe(this, [this] { _isClickable = true; });
    shower.ShowTargetForCompass();
}

void CompassButton::SendEvent(EventOutcome outcome) const {
    // The HUD may start before the senders are made; a show seen then is not reported.
    if (const Ref<BrindelleEvents::LandEventHandler> events = BrindelleEvents::LandEventHandler::Instance();
        events && events->HasSenders())
        events->GetOtherEventSender().SendCompassButtonEvents(kEventKey, outcome);
}

} // namespace Game
