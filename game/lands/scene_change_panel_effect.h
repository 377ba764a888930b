// The curtain that covers a change of land: clouds slide in from both edges over two panels while a cover fades in,
// and after the load they slide back out as the cover fades away. The map controller awaits each half.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Image;
class Rect;
} // namespace Engine

namespace Game {

class SceneChangePanelEffect : public Component {
public:
    static constexpr float kOffScreen = 1920; // Past either edge of any portrait screen, in canvas units.

    float seconds = 0.8f; // Each half: the clouds' slide and the cover's fade.
    Ref<Image> closeDoorImage;
    Ref<Object> leftPanel;
    Ref<Object> rightPanel;
    std::vector<Ref<Rect>> leftClouds;
    std::vector<Ref<Rect>> rightClouds;

    void Describe(Fields& fields) override;

    Routine CloseDoor();
    Routine OpenDoor();
    // Closes the curtain on its own, for a layout that binds a button or an event to it.
    void CloseDoorCour() { Start(CloseDoor()); }

private:
    void OnCreate() override;
    void SetPanelsActive(bool active);

    std::vector<float> _leftCloudInitialPos; // Each cloud's place in the closed curtain.
    std::vector<float> _rightCloudInitialPos;
};

} // namespace Game
