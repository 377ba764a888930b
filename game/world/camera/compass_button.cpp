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
        Start(SendEvent(EventOutcome::Show));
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
    Start(SendEvent(EventOutcome::Show));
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
        Start(SendEvent(EventOutcome::Click));
    Start(SendEvent(EventOutcome::No_Level));
    AvailableZoneShower& shower = camera->availableZoneShower;
    shower.onCompassShowCompleted.Unsubscribe(this);
    shower.onCompassShowCompleted.Subscribe(this, [this] { _isClickable = true; });
    shower.ShowTargetForCompass();
}

// The HUD starts before the start-up chain has made the senders, so a report waits for them. Without any event
// handler at all (a yard of its own) there is nobody to tell.
Routine CompassButton::SendEvent(EventOutcome outcome) {
    using BrindelleEvents::LandEventHandler;
    while (LandEventHandler::Instance() && !LandEventHandler::Instance()->HasSenders())
        co_await NextFrame();
    if (const Ref<LandEventHandler> events = LandEventHandler::Instance())
        events->GetOtherEventSender().SendCompassButtonEvents(kEventKey, outcome);
}

} // namespace Game
