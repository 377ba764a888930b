#include "game/world/indicators/storage_input_indicator.h"

#include "engine/content/fields.h"
#include "engine/rendering/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/progress/world_marks.h"
#include "game/lands/land_system_container.h"
#include "game/world/indicators/indicator_system.h"

#include <algorithm>

namespace Game {

constexpr float kScreenMargin = 16; // Layout pixels kept between a bubble and the screen's side.
constexpr float kTailInset = 64;    // Layout pixels from the card's side to the nearest place of its tail.

void StorageInputIndicator::Describe(Fields& fields) {
    fields.Required("indicatorType", _indicatorType);
    fields("descriptionText", _descriptionText); // The bubble's first label when not named.
    fields.Status("isOpen", _isOpen);
}

void StorageInputIndicator::OnCreate() {
    Group().alpha = 0;
    if (!_descriptionText)
        _descriptionText = GetObject().GetInChildren<Label>(Search::IncludeInactive);
    if (Object* bubble = GetObject().Find("Bubble")) {
        _bubble = bubble->Get<Rect>();
        _bubbleHeight = bubble->LocalPosition().y;
    }
    if (Object* tail = GetObject().Find("Tail")) {
        _tail = tail;
        _tailHeight = tail->LocalPosition().y;
    }
    _system = GetObject().GetInParents<IndicatorSystem>();
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    _landCamera = land && land->sceneCamera ? land->sceneCamera : Ref<Camera>(Camera::Main());
}

CanvasGroup& StorageInputIndicator::Group() {
    if (!_canvasGroup)
        _canvasGroup = GetObject().Require<CanvasGroup>();
    return *_canvasGroup;
}

void StorageInputIndicator::Activate(Object& target) {
    if (_isOpen)
        return;
    _targetTransform = target;
    _isOpen = true;
    GetObject().SetActive(true);
    IndicatorUpdate(); // So that it never shows a frame at its last place.
    // Opening again during a fade-out takes over from it, so its end does not hide an open bubble.
    _fade.Kill();
    _fade = Tweens::Fade(Group(), 1, kFadeInSeconds);
}

void StorageInputIndicator::Deactivate() {
    _isOpen = false;
    _fade.Kill();
    _fade = Tweens::Fade(Group(), 0, kFadeOutSeconds).OnComplete(this, [this] { GetObject().SetActive(false); });
}

void StorageInputIndicator::IndicatorUpdate() {
    if (_isOpen && _targetTransform && _landCamera) {
        PlaceOverWorld(GetObject(), *_landCamera, _targetTransform->Position());
        KeepBubbleOnScreen();
    }
}

// The card stays whole on the screen wherever its point is, so that none of its words are cut off: over a point near
// the screen's side it slides inward, its tail still over the point, and a point past the side leaves the card at the
// side, on the way to it. Near the top it comes down to stay below the HUD, over its point and then below it, with the
// tail pointing up at it; past the bottom it stays above the screen's lower edge. The HUD reaches lower where a button
// hangs below its band, as the compass does at the right, and a card that would lie across such a button keeps below
// it. Each bound moves with the point, so the card never jumps.
void StorageInputIndicator::KeepBubbleOnScreen() {
    const Canvas* canvas = GetObject().GetInParents<Canvas>();
    if (!_bubble || !canvas)
        return;
    const Vec2 point = Vec2(canvas->GetObject().ToLocal(GetObject().Position()));
    const Vec2 halfScreen = canvas->Size() / 2.0f;
    const Vec2 halfBubble = _bubble->Size() / 2.0f;

    const float room = std::max(0.0f, halfScreen.x - halfBubble.x - kScreenMargin);
    const float x = std::clamp(point.x, -room, room) - point.x;

    const float band = HudBandOver(*canvas, point.x + x - halfBubble.x, point.x + x + halfBubble.x);
    const float highestTop = halfScreen.y - band;
    const float lowest = std::min(_bubbleHeight, -(band + halfBubble.y)); // For a point at the screen's top.
    const float belowHud = highestTop - halfBubble.y - point.y;
    const float aboveBottom = kScreenMargin - halfScreen.y + halfBubble.y - point.y;
    const float y = std::max(std::min(std::clamp(belowHud, lowest, _bubbleHeight), belowHud), aboveBottom);
    Object& bubble = _bubble->GetObject();
    bubble.SetLocalPosition({x, y, bubble.LocalPosition().z});
    if (!_tail)
        return;

    // The tail hangs from the card's edge toward the point, and hides while the card lies across it or the point is
    // off the screen, where there is nothing to point at.
    const float tailFromMiddle = _bubbleHeight - _tailHeight;
    const float clear = tailFromMiddle + halfBubble.y;
    const bool isPointShown = std::abs(point.x) <= halfScreen.x && std::abs(point.y) <= halfScreen.y;
    _tail->SetActive(isPointShown && std::abs(y) >= clear);
    const float tailReach = std::max(0.0f, halfBubble.x - kTailInset);
    _tail->SetLocalPosition({std::clamp(0.0f, x - tailReach, x + tailReach),
                             y >= 0 ? y - tailFromMiddle : y + tailFromMiddle, _tail->LocalPosition().z});
}

// Layout pixels from the screen's top down to the lowest of the HUD that lies over the card's width, from `left` to
// `right` across the canvas.
float StorageInputIndicator::HudBandOver(const Canvas& canvas, float left, float right) const {
    if (!_system)
        return 0;
    float band = _system->HudBand();
    const std::optional<Placement> screen = Shared<Interface>().PlacementOf(canvas.GetObject());
    if (!screen)
        return band;
    const float top = canvas.Size().y / 2;
    for (const Box& button : _system->HudButtons()) {
        // Pixels run down the screen and the canvas's units up it: the button's top pixel is its highest point.
        const Vec2 topLeft = screen->ToLocal(button.min);
        const Vec2 bottomRight = screen->ToLocal(button.max);
        if (std::min(topLeft.x, bottomRight.x) < right + kScreenMargin &&
            left - kScreenMargin < std::max(topLeft.x, bottomRight.x))
            band = std::max(band, top - std::min(topLeft.y, bottomRight.y) + kScreenMargin);
    }
    return band;
}

void StorageInputIndicator::SetText(const std::string& text) {
    if (!_descriptionText)
        _descriptionText = GetObject().GetInChildren<Label>(Search::IncludeInactive);
    if (_descriptionText)
        _descriptionText->SetText(text);
}

} // namespace Game
