/*
 * A click on the closed control fills the list with one row for each option, and a pick or a
 * second click destroys them again. Values pass through SetValueWithoutNotify, which holds them to
 * the options and writes the label.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"

namespace Engine {

void Dropdown::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Required("label", _label).Required("list", _list).Required("row", _row);
    fields("options", _options)("value", _value)("onValueChanged", onValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Open rows hold indices into the old options, so they go first.
    Close();
    _options = std::move(options);
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    if (_value != before)
        onValueChanged(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With three options, 7 becomes 2. With none the inner bound is -1 and the outer one lifts it
    // to 0, hence the check for empty below.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    _label->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::OnClick() {
    if (_list->IsActiveSelf()) {
        Close();
        return;
    }
    _list->SetActive(true);
    for (int index = 0; index < std::ssize(_options); ++index) {
        Button& row = _row.Instantiate(_list.Get());
        row.GetObject().SetName("Option" + std::to_string(index));
        if (Label* label = row.GetObject().GetInChildren<Label>())
            label->SetText(_options[index]);
        row.onClick.Subscribe(this, [this, index] {
            Close();
            SetValue(index);
        });
        _rows.emplace_back(row.GetObject());
    }
}

void Dropdown::Close() {
    // The member is emptied before the loop, and rows that are already gone are skipped.
    for (const Ref<Object>& row : std::exchange(_rows, {}))
        if (row)
            row->Destroy();
    if (_list)
        _list->SetActive(false);
}

} // namespace Engine
