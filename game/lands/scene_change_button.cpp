#include "game/lands/scene_change_button.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls/button.h"
#include "game/lands/map_controller.h"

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
    // The scene-change events go out here and on a press once the analytics senders exist.
    sceneChangeButton->GetObject().SetActive(isAvailable);
}

void SceneChangeButton::ChangeScene() {
    if (const Ref<MapController> map = MapController::Instance())
        map->ChangeToTargetScene(targetScene);
}

void SceneChangeButton::MakeAvailable() {
    Object& shown = sceneChangeButton->GetObject();
    shown.SetActive(true);
    if (std::exchange(isAvailable, true))
        return;
    Tweens::Scale(shown, 1, 1).From(0);
}

void SceneChangeButton::SaveExtraData() {
    Shared<ExtraDataHandler>().SaveExtraData(kSaveKey, isAvailable);
}

void SceneChangeButton::LoadExtraData() {
    if (const std::optional<bool> stored = Shared<ExtraDataHandler>().LoadExtraData<bool>(kSaveKey))
        isAvailable = *stored;
}

} // namespace Game
