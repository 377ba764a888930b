// A hint bubble on the land's screen layer. Its owner opens it at a point of the world, where it stays every frame
// until the owner closes it. It fades in and out rather than popping.
#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "game/prelude.h"
#include "game/world/indicators/indicator_type.h"

namespace Engine {
class Camera;
class Canvas;
class CanvasGroup;
class Label;
class Rect;
} // namespace Engine

namespace Game {

class IndicatorSystem;

class StorageInputIndicator : public Component {
public:
    static constexpr float kFadeInSeconds = 1;
    static constexpr float kFadeOutSeconds = 0.3f;

    void Describe(Fields& fields) override;

    IndicatorType GetIndicatorType() const { return _indicatorType; }
    bool IsOpen() const { return _isOpen; }
    const Object* Target() const { return _targetTransform.Get(); }

    void Activate(Object& target); // Nothing while it is open, not even a new target.
    void Deactivate();
    void IndicatorUpdate();
    void SetText(const std::string& text);

private:
    void OnCreate() override;
    CanvasGroup& Group();
    void KeepBubbleOnScreen();
    float HudBandOver(const Canvas& canvas, float left, float right) const;

    IndicatorType _indicatorType = IndicatorType::Chocolate;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Label> _descriptionText;
    Ref<Rect> _bubble;
    Ref<Object> _tail;
    float _bubbleHeight = 0; // Above its point, where nothing is in the way: as the template places it.
    float _tailHeight = 0;
    Ref<IndicatorSystem> _system; // Whose HUD it keeps clear of.
    Ref<Camera> _landCamera;
    Ref<Object> _targetTransform;
    Tween _fade;
    bool _isOpen = false;
};

} // namespace Game
