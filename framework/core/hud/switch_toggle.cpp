/*
 * Keeps the knob and coloured fill of a switch in step with the engine Toggle on the same object.
 * The Toggle holds the on/off state; this code listens to its value event and animates. IsOn,
 * SetOn and GetToggle run Initialize first, so another component may use them before OnCreate has
 * run.
 */
#include "framework/core/hud/switch_toggle.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_tweens.h"

namespace VornikStudio {

void SwitchToggle::Describe(Fields& fields) {
    fields.Required("uiHandleRectTransform", uiHandleRectTransform)("backgroundActiveImage", backgroundActiveImage);
    fields.Status("isOn", _toggle && _toggle->IsOn());
}

void SwitchToggle::OnCreate() {
    Initialize();
}

void SwitchToggle::OnDestroy() {
    if (_toggle)
        _toggle->onValueChanged.Unsubscribe(this);
}

void SwitchToggle::Initialize() {
    if (_isInitialized)
        return;
    _isInitialized = true;
    _toggle = GetObject().Get<Toggle>();
    // Read once, before a slide can move the knob: read again while on, it would swap the two
    // ends.
    _handlePosition = uiHandleRectTransform->AnchoredPosition();
    _handleImage = uiHandleRectTransform->GetObject().Get<Image>();
    if (const Object* track = uiHandleRectTransform->GetObject().Parent())
        _backgroundImage = track->Get<Image>();
    if (!_toggle)
        return;
    _toggle->onValueChanged.Subscribe(this, [this](bool on) { OnSwitch(on); });
    // The subscription hears only later changes, so a toggle that starts on is shown here.
    if (_toggle->IsOn())
        OnSwitch(true);
}

bool SwitchToggle::IsOn() {
    Initialize();
    return _toggle && _toggle->IsOn();
}

Toggle* SwitchToggle::GetToggle() {
    Initialize();
    return _toggle.Get();
}

void SwitchToggle::SetOn(bool isOn) {
    Initialize();
    if (_toggle)
        _toggle->SetOn(isOn);
}

void SwitchToggle::OnSwitch(bool on) {
    Rect& knob = *uiHandleRectTransform;
    Tweens::Kill(knob);
    // A knob resting at (-30, 0) goes to (30, 0) when on.
    Tweens::MoveAnchored(knob, on ? -_handlePosition : _handlePosition, kKnobSeconds).Ease(Ease::InOutBack).Unscaled();
    if (backgroundActiveImage) {
        Tweens::Kill(backgroundActiveImage);
        Tweens::Fill(*backgroundActiveImage, on ? 1.0f : 0.0f, kFillSeconds).Unscaled();
    }
}

} // namespace VornikStudio
