// An on/off switch: the knob slides across and a coloured fill grows over the track. It animates on the real clock,
// so it still moves while the game is paused.
#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "framework/core/prelude.h"

namespace Engine {
class Image;
class Rect;
class Toggle;
} // namespace Engine

namespace VornikStudio {

class SwitchToggle : public Component {
public:
    static constexpr float kKnobSeconds = 0.4f;
    static constexpr float kFillSeconds = 0.6f;

    Ref<Rect> uiHandleRectTransform; // The knob, placed in its off position.
    Ref<Image> backgroundActiveImage;

    void Describe(Fields& fields) override;

    bool IsOn();
    void SetOn(bool isOn); // Slides only for a change, and then tells the toggle's listeners.
    Toggle* GetToggle();   // Its listeners hear the player switch it.

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Initialize();
    void OnSwitch(bool on);

    Ref<Toggle> _toggle;
    Ref<Image> _backgroundImage;
    Ref<Image> _handleImage;
    Vec2 _handlePosition{0}; // Off; on is its mirror image.
    bool _isInitialized = false;
};

} // namespace VornikStudio
