/*
 * Keeps a number, its text box and, for the range field, its slider showing the same value. Input
 * from the player comes in through the handlers, is stored, and then goes out through
 * onRangeInputFieldChanged. Values set from code use the WithoutNotify setters and raise no event,
 * so a field refreshing its own controls does not trigger its handlers again.
 */
#include "framework/core/hud/tester_fields.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/label.h"
#include "framework/core/hud/button_image_toggler.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace VornikStudio {

namespace {

// The whole text has to be one number: "2.5" gives 2.5, while "2.5x", " 3", "+3" and an empty text
// give nothing. A number too large for a float is refused as well.
std::optional<float> ParseNumber(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty())
        return std::nullopt;
    return value;
}

std::string TextOf(float value) {
    return fmt::format("{}", value);
}

} // namespace

void EditorFieldState::Describe(Fields& fields) {
    fields("amount", amount)("isLocked", isLocked);
}

void RangeInputField::Describe(Fields& fields) {
    fields("titleText", titleText)("title", title).Required("slider", slider).Required("inputField", inputField);
    fields("initialValue", initialValue)("sliderMinValue", sliderMinValue)("sliderMaxValue", sliderMaxValue);
    fields("onRangeInputFieldChanged", onRangeInputFieldChanged);
    fields.Status("value", _value);
    // any_cast needs the exact type and throws otherwise, so a slider event carrying a double
    // would not do.
    fields.Method("OnSliderChanged", [this](const std::any& value) { OnSliderChanged(std::any_cast<float>(value)); })
        .Method("OnInputFieldChanged",
                [this](const std::any& text) { OnInputFieldChanged(std::any_cast<std::string>(text)); })
        .Method("OnResetButtonClick", [this] { OnResetButtonClick(); });
}

void RangeInputField::OnStart() {
    // The range goes in before the value, so the slider already has its limits when the value
    // arrives.
    slider->SetRange(sliderMinValue, sliderMaxValue);
    Apply(initialValue);
}

void RangeInputField::Apply(float value) {
    _value = value;
    slider->SetValueWithoutNotify(value);
    inputField->SetTextWithoutNotify(TextOf(value));
}

void RangeInputField::SetFields(float newValue) {
    if (titleText)
        titleText->SetText(title);
    Apply(newValue);
}

void RangeInputField::OnSliderChanged(float value) {
    Apply(value);
    onRangeInputFieldChanged(_value);
}

void RangeInputField::OnInputFieldChanged(const std::string& text) {
    if (const std::optional<float> value = ParseNumber(text)) {
        Apply(*value);
        onRangeInputFieldChanged(_value);
    }
}

// Unlike OnValueChange, which also returns to the initial value, this tells the listeners.
void RangeInputField::OnResetButtonClick() {
    Apply(initialValue);
    onRangeInputFieldChanged(_value);
}

void RangeInputField::OnValueChange() {
    if (titleText)
        titleText->SetText(title);
    Apply(initialValue);
}

void DebugChangeField::Describe(Fields& fields) {
    fields("fieldKey", fieldKey)("isOpen", isOpen)("buttonImageToggler", buttonImageToggler)("titleText", titleText);
    fields.Required("inputField", inputField)("initialValue", initialValue)("onRangeInputFieldChanged",
                                                                            onRangeInputFieldChanged);
    fields.Status("value", _value);
    fields.Method("ReadText", [this](const std::any& text) { ReadText(std::any_cast<std::string>(text)); });
}

void DebugChangeField::Initialize() {
    SetFields(initialValue);
    // Dropping the old subscription first lets Initialize run again without ReadText being called
    // twice for one edit.
    inputField->onEndEdit.Unsubscribe(this);
    inputField->onEndEdit.Subscribe(this, [this](const std::string& text) { ReadText(text); });
}

void DebugChangeField::SetFields(float value) {
    _value = value;
    inputField->SetTextWithoutNotify(TextOf(value));
}

// Listeners are told even when the text is unreadable: "abc" stores and sends 0, and the box keeps
// what was typed.
void DebugChangeField::ReadText(const std::string& text) {
    _value = ParseNumber(text).value_or(0);
    onRangeInputFieldChanged(_value);
}

} // namespace VornikStudio
