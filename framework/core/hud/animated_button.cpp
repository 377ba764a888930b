/*
 * Moves and recolours a button according to touch and its enabled state. Initialize finds the
 * parts, hooks the button's events and records the resting position and enabled looks, which the
 * other methods later restore. The public setters call it first, so they also work before the
 * component has been enabled.
 */
#include "framework/core/hud/animated_button.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

namespace VornikStudio {

void AnimatedButton::Describe(Fields& fields) {
    fields("clickDownButtonPos", clickDownButtonPos)("backgroundImage", backgroundImage)("buttonImage", buttonImage);
    fields("enabledMaterial", enabledMaterial)("disabledMaterial", disabledMaterial)("disabledLip", disabledLip);
    fields.Status("isEnabled", _isEnabled);
}

void AnimatedButton::Initialize() {
    if (_isInitialized)
        return;
    // Runs once. A second pass could record a sunken position or the disabled grey as the normal
    // look.
    _isInitialized = true;
    Object& object = GetObject();
    _button = object.Get<Button>();
    _buttonRectTransform = object.Get<Rect>();
    if (_buttonRectTransform)
        _initRectPos = _buttonRectTransform->AnchoredPosition();
    if (_button) {
        _button->onClick.Subscribe(this, [this] { OnPointerExit(); });
        _button->onPointerEnter.Subscribe(this, [this] { OnPointerEnter(); });
        _button->onPointerExit.Subscribe(this, [this] { OnPointerExit(); });
    }
    _children.clear();
    for (Object* child : object.Children()) {
        // The list is taken once, so ShowContent does not reach children added later. The first
        // child with a label receives the text.
        _children.emplace_back(child);
        if (!_tmpText)
            _tmpText = child->Get<Label>();
    }
    if (!buttonImage)
        buttonImage = object.Get<Image>();
    if (!backgroundImage)
        backgroundImage = object.GetInParents<Image>();
    if (!enabledMaterial && buttonImage)
        enabledMaterial = buttonImage->color;
    if (buttonImage)
        _enabledLip = buttonImage->Lip();
    _backgroundEnabled = backgroundImage ? backgroundImage->color : Color{};
}

void AnimatedButton::OnDestroy() {
    if (!_button)
        return;
    // The callbacks capture this component, so they must not outlive it.
    _button->onClick.Unsubscribe(this);
    _button->onPointerEnter.Unsubscribe(this);
    _button->onPointerExit.Unsubscribe(this);
}

void AnimatedButton::SetIsEnabled(bool enabled) {
    Initialize();
    _isEnabled = enabled;
    if (_button)
        _button->interactable = enabled;
    if (buttonImage) {
        buttonImage->color = enabled ? enabledMaterial.value_or(buttonImage->color) : disabledMaterial;
        if (disabledLip)
            buttonImage->SetLip(enabled ? _enabledLip : *disabledLip);
    }
    // The search through the parents starts at the button's own object and may return the face
    // itself. Without this test, the background's colour would overwrite the one just given to the
    // face.
    if (backgroundImage && backgroundImage != buttonImage)
        backgroundImage->color = enabled ? _backgroundEnabled : disabledMaterial;
}

void AnimatedButton::SetText(std::string text) {
    Initialize();
    if (_tmpText)
        _tmpText->SetText(std::move(text));
}

void AnimatedButton::ShowContent(bool show) {
    Initialize();
    for (const Ref<Object>& child : _children)
        if (child)
            child->SetActive(show);
}

bool AnimatedButton::IsInteractable() const {
    return _button && _button->interactable && _buttonRectTransform;
}

void AnimatedButton::OnPointerEnter() {
    // Measured from the resting position, not the current one, so repeated calls do not sink it
    // further: at rest y 40 and depth 10, it stays at 30.
    if (IsInteractable())
        _buttonRectTransform->SetAnchoredPosition(_initRectPos - Vec2(0, clickDownButtonPos));
}

void AnimatedButton::OnPointerExit() {
    if (IsInteractable())
        _buttonRectTransform->SetAnchoredPosition(_initRectPos);
}

} // namespace VornikStudio
