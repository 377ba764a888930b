// Controls that are clicked. They squash under the finger and dim when not interactable; both are only drawn so,
// which leaves the object's scale free for tweens.
#pragma once

#include "engine/math/color.h"
#include "engine/ui/controls/pointer_area.h"

namespace Engine {

class Button : public PointerArea {
public:
    Event<> onClick;

    void Describe(Fields& fields) override;
    void Affect(Placement& placement) const override;

protected:
    void OnPress(Vec2 point) override;
    void OnRelease() override;
    void OnClick() override { onClick(); }

private:
    float Squash() const;

    bool _squashes = true;
    Vec2 _squashDepth{0.05f, 0.12f}; // Shares of the width and height.
    float _pressSeconds = 0.06f;
    float _reboundSeconds = 0.3f;
    bool _dims = true;
    Color _dimTint{0.66f, 0.64f, 0.72f, 1};
    double _changedAt = -1; // Real time of the last press or release.
};

class Toggle : public Button {
public:
    Event<bool> onValueChanged;

    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn); // Raises the event only for a change.
    void SetOnWithoutNotify(bool isOn);

private:
    void OnEnable() override { SetOnWithoutNotify(_isOn); }
    void OnClick() override;

    bool _isOn = false;
    Ref<Object> _checkmark; // Shown while on.
};

} // namespace Engine
