// A HUD button that takes the player to one land. It shows only once made available, which is kept in the extra
// save; a press while another change runs does nothing.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/game_scenes.h"
#include "framework/core/saves/extra_data_handler.h"
#include "game/prelude.h"

namespace Engine {
class Button;
}

namespace Game {

namespace BrindelleEvents {
class PlommiEventSender;
}

class SceneChangeButton : public Component, public ISavableExtraData {
public:
    static constexpr std::string_view kSaveKey = "scene_change_button"; // Shared by every such button.

    bool isAvailable = false;
    std::string eventID; // The analytics id.
    Ref<Button> sceneChangeButton;
    GameScenes targetScene = GameScenes::MelvraLand;

    void Describe(Fields& fields) override;

    void ChangeScene();
    void MakeAvailable();

    void SaveExtraData() override;
    void LoadExtraData() override;

private:
    void OnCreate() override;
    void OnStart() override;
    static const BrindelleEvents::PlommiEventSender* Events(); // None before start-up made the senders.
    void SendShowEvent() const;
};

} // namespace Game
