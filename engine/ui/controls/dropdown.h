// A button that shows one of several options, and a list of them all to pick from when clicked.
#pragma once

#include "engine/content/template.h"
#include "engine/ui/controls/button.h"

namespace Engine {

class Label;

class Dropdown : public Button {
public:
    Event<int> onValueChanged;

    void Describe(Fields& fields) override;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    int Value() const { return _value; }
    void SetValue(int index); // Held to the options; raises the event only for a change.
    void SetValueWithoutNotify(int index);

private:
    void OnEnable() override { SetValueWithoutNotify(_value); }
    void OnDisable() override { Close(); }
    void OnClick() override;
    void Close();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _label;
    Ref<Object> _list; // Inactive until opened; gets one row for each option.
    Template<Button> _row;
    std::vector<Ref<Object>> _rows;
};

} // namespace Engine
