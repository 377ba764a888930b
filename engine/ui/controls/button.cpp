/*
 * Turns presses into a squash that is added to the placement while drawing, and clicks into
 * events. Press and release stamp the same time, and Squash tells by IsPressed which of its two
 * curves to read from it. A Toggle flips its state before it raises `onClick`, so those handlers
 * see the new value.
 */
#include "engine/ui/controls/button.h"

#include "engine/content/fields.h"
#include "engine/scene/time.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

void Button::Describe(Fields& fields) {
    PointerArea::Describe(fields);
    fields("onClick", onClick)("squashes", _squashes)("squashDepth", _squashDepth);
    fields("pressSeconds", _pressSeconds)("reboundSeconds", _reboundSeconds)("dims", _dims)("dimTint", _dimTint);
    // Squash divides by both.
    if (_pressSeconds <= 0 || _reboundSeconds <= 0)
        fields.Fail("pressSeconds and reboundSeconds must be above 0");
}

void Button::Affect(Placement& placement) const {
    if (_dims && !interactable)
        placement.tint *= _dimTint.ToVec4();

    // Never for hit tests, or a button would shrink away from a finger near its edge.
    if (const float squash = Squash(); squash != 0 && placement.isForDrawing) {
        const Vec3 center(placement.ToScreen(placement.box.Center()), 0);
        // Scales about the centre on the screen, so the button shrinks in place. At full squash
        // the default depths leave 0.95 of the width and 0.88 of the height.
        const Mat4 scaled = glm::scale(glm::translate(Mat4(1), center), Vec3(1.0f - _squashDepth * squash, 1));
        const Mat4 aboutCenter = glm::translate(scaled, -center);
        placement.worldToScreen = aboutCenter * placement.worldToScreen;
        placement.localToScreen = aboutCenter * placement.localToScreen;
    }
}

void Button::OnPress(Vec2) {
    _changedAt = Time::RealNow();
}

void Button::OnRelease() {
    _changedAt = Time::RealNow();
}

// 1 when fully pressed; on release it swings a little below 0 before it rests.
float Button::Squash() const {
    if (!_squashes)
        return 0;
    const auto seconds = static_cast<float>(Time::RealNow() - _changedAt);
    if (IsPressed())
        return std::min(seconds / _pressSeconds, 1.0f);
    const float t = seconds / _reboundSeconds;
    // A fading cosine: 1 at t = 0, -0.25 at t = 0.5, and 0 at the end. It starts from 1 however
    // short the press was, so a quick tap still shows.
    return t < 1 ? (1 - t) * (1 - t) * std::cos(t * glm::two_pi<float>()) : 0;
}

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("isOn", _isOn)("checkmark", _checkmark)("onValueChanged", onValueChanged);
}

void Toggle::SetOn(bool isOn) {
    if (isOn == _isOn)
        return;
    SetOnWithoutNotify(isOn);
    onValueChanged(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
    // Sets the checkmark even when the value is unchanged, as OnEnable relies on this to match it
    // to the loaded state.
    _isOn = isOn;
    if (_checkmark)
        _checkmark->SetActive(isOn);
}

void Toggle::OnClick() {
    SetOn(!_isOn);
    Button::OnClick();
}

} // namespace Engine
