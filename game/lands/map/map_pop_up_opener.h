// A land's HUD button that opens the land map. It stays hidden until the game makes it available, and remembers that
// it is, in the extra save under its own key: every land's button shares one key, so the map, once offered, is there
// in every land. It is offered as soon as there is a second land to travel to, and a tutorial may offer it sooner.
#pragma once

#include "framework/core/saves/extra_data_handler.h"
#include "game/prelude.h"

namespace Engine {
class Button;
}

namespace Game {

class MapPopUpOpener : public Component, public ISavableExtraData {
public:
    static constexpr float kShowSeconds = 0.5f;
    static constexpr std::string_view kEventKey = "map";

    bool isAvailable = false;
    std::string eventID; // Its key in the extra save.
    Ref<Button> openerButton;

    void Describe(Fields& fields) override;

    void MakeAvailable();
    // Offers the map once some land beyond the first is opened.
    void CheckAvailability();

    void SaveExtraData() override;
    void LoadExtraData() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OpenMap();
    void SendShowEvent() const;
    void SendClickEvent();

    bool _isClickEventSent = false;
};

} // namespace Game
