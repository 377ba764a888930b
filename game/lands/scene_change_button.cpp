/*
 * Connects a HUD button to the map controller and reports its appearances and successful land
 * changes to analytics. One flag decides whether the button shows: start applies it to the
 * button's object, MakeAvailable turns it on during play, and the extra save keeps it. Start reads
 * the flag once, so a value loaded after that does not show the button by itself.
 */
#include "game/lands/scene_change_button.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls/button.h"
#include "game/lands/map_controller.h"
#include "services/events/land_event_handler.h"

namespace Game {

void SceneChangeButton::Describe(Fields& fields) {
    fields("isAvailable", isAvailable)("eventID", eventID).Required("sceneChangeButton", sceneChangeButton);
    fields("targetScene", targetScene);
    fields.Method("ChangeScene", [this] { ChangeScene(); });
    fields.Method("MakeAvailable", [this] { MakeAvailable(); });
}

void SceneChangeButton::OnCreate() {
    sceneChangeButton->onClick.Subscribe(this, &SceneChangeButton::ChangeScene);
}

void SceneChangeButton::OnStart() {
    sceneChangeButton->GetObject().SetActive(isAvailable);
    if (isAvailable)
        SendShowEvent();
}

void SceneChangeButton::ChangeScene() {
    const Ref<MapController> map = MapController::Instance();
    // A refused change returns before any event, so analytics counts only changes that the
    // controller accepted.
    if (!map || !map->ChangeToTargetScene(targetScene))
        return;
    if (const BrindelleEvents::PlommiEventSender* events = Events()) {
        events->SendSceneChangeEvent(eventID, EventOutcome::No_Level);
        // Any target other than MelvraLand is reported as "plommi".
        const std::string_view land = targetScene == GameScenes::MelvraLand ? "melvra" : "plommi";
        events->SendSceneChangeNoLevelEvent(land, EventCategory::Button);
        events->SendSceneChangeNoLevelEvent(land, EventCategory::Other);
    }
}

const BrindelleEvents::PlommiEventSender* SceneChangeButton::Events() {
    const Ref<BrindelleEvents::LandEventHandler> handler = BrindelleEvents::LandEventHandler::Instance();
    // The handler keeps ownership of the sender, so callers use the pointer at once and do not
    // store it.
    return handler ? handler->plommiEventSender.get() : nullptr;
}

void SceneChangeButton::SendShowEvent() const {
    if (const BrindelleEvents::PlommiEventSender* events = Events())
        events->SendSceneChangeEvent(eventID, EventOutcome::Show);
}

void SceneChangeButton::MakeAvailable() {
    Object& shown = sceneChangeButton->GetObject();
    shown.SetActive(true);
    // The first call finds false here and goes on to the animation and the show event; a repeated
    // call finds true and only reactivates the object.
    if (std::exchange(isAvailable, true))
        return;
    Tweens::Scale(shown, 1, 1).From(0);
    SendShowEvent();
}

void SceneChangeButton::SaveExtraData() {
    Shared<ExtraDataHandler>().SaveExtraData(kSaveKey, isAvailable);
}

void SceneChangeButton::LoadExtraData() {
    // With nothing stored, the flag keeps the value it already had.
    if (const std::optional<bool> stored = Shared<ExtraDataHandler>().LoadExtraData<bool>(kSaveKey))
        isAvailable = *stored;
}

} // namespace Game
