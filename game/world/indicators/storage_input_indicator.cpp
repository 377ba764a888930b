#include "game/world/indicators/storage_input_indicator.h"

#include "engine/content/fields.h"
#include "engine/rendering/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/progress/world_marks.h"
#include "game/lands/land_system_container.h"

#include <algorithm>

namespace Game {

constexpr float kScreenMargin = 16; // Layout pixels kept between a bubble and the screen's side.

void StorageInputIndicator::Describe(Fields& fields) {
    fields.Required("indicatorType", _indicatorType);
    fields.Status("isOpen", _isOpen);
}

void StorageInputIndicator::OnCreate() {
    Group().alpha = 0;
    _descriptionText = GetObject().GetInChildren<Label>(Search::IncludeInactive);
    if (Object* bubble = GetObject().Find("Bubble"))
        _bubble = bubble->Get<Rect>();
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

// Over a point near the screen's side the bubble slides inward, its tail still over the point, so that none of its
// words are cut off. Past the side it follows the point out of sight at the point's own pace, so that it never jumps.
void StorageInputIndicator::KeepBubbleOnScreen() {
    const Canvas* canvas = GetObject().GetInParents<Canvas>();
    if (!_bubble || !canvas)
        return;
    const float halfScreen = canvas->Size().x / 2;
    const float room = std::max(0.0f, halfScreen - _bubble->Size().x / 2 - kScreenMargin);
    const float x = canvas->GetObject().ToLocal(GetObject().Position()).x;
    Object& bubble = _bubble->GetObject();
    const Vec3 place = bubble.LocalPosition();
    bubble.SetLocalPosition({std::clamp(x, -room, room) - std::clamp(x, -halfScreen, halfScreen), place.y, place.z});
}

void StorageInputIndicator::SetText(const std::string& text) {
    if (!_descriptionText)
        _descriptionText = GetObject().GetInChildren<Label>(Search::IncludeInactive);
    if (_descriptionText)
        _descriptionText->SetText(text);
}

} // namespace Game
