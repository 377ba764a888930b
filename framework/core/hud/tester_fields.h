// The number fields of the testers' editor panel: a slider with a text box beside it, and a text box alone that can
// be locked. Both tell their listeners the new value.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"

#include <string>

namespace Engine {
class Label;
class Slider;
class TextInput;
} // namespace Engine

namespace VornikStudio {

class ButtonImageToggler;

// What the editor remembers of one field.
struct EditorFieldState {
    float amount = 0;
    bool isLocked = false;

    void Describe(Fields& fields);
};

class RangeInputField : public Component {
public:
    Ref<Label> titleText;
    std::string title;
    Ref<Slider> slider;
    Ref<TextInput> inputField;
    float initialValue = 0;
    float sliderMinValue = 0;
    float sliderMaxValue = 1;
    Event<float> onRangeInputFieldChanged;

    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    // Shows a value without telling anyone.
    void SetFields(float newValue);
    void OnSliderChanged(float value);
    void OnInputFieldChanged(const std::string& text); // Ignores what is not a number.
    void OnResetButtonClick();
    void OnValueChange();

private:
    void OnStart() override;
    void Apply(float value); // Shows it, without telling anyone.

    float _value = 0;
};

class DebugChangeField : public Component {
public:
    std::string fieldKey;
    bool isOpen = false;
    Ref<ButtonImageToggler> buttonImageToggler;
    Ref<Label> titleText;
    Ref<TextInput> inputField;
    float initialValue = 0;
    Event<float> onRangeInputFieldChanged;

    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    void Initialize();
    void SetFields(float value);
    void ReadText(const std::string& text); // What is not a number reads as 0.
    void OnValueChange() { SetFields(initialValue); }

private:
    float _value = 0;
};

} // namespace VornikStudio
