/*
 * Keeps a string that typing, pasting and Backspace change, and mirrors it in a label. Selection
 * drives the edit: gaining it turns on the platform's text input, and losing it raises onEndEdit,
 * so Enter and Escape just clear the selection. Keyboard edits end in SetText, but Accepts is
 * asked only in OnText, so text set from code is not held to the kind or the limit.
 */
#include "engine/ui/controls/text_input.h"

#include "engine/content/fields.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/text/rich_text.h"

#include <algorithm>

namespace Engine {

void TextInput::Describe(Fields& fields) {
    PointerArea::Describe(fields);
    fields.Required("label", _label)("placeholder", _placeholder);
    fields("text", _text)("kind", _kind)("characterLimit", _characterLimit);
    fields("onValueChanged", onValueChanged)("onEndEdit", onEndEdit);
}

void TextInput::SetText(std::string text) {
    if (text == _text)
        return;
    SetTextWithoutNotify(text);
    onValueChanged(text);
}

void TextInput::SetTextWithoutNotify(std::string text) {
    _text = std::move(text);
    Show();
}

void TextInput::Focus() {
    Shared<Interface>().Select(&GetObject());
}

void TextInput::OnDestroy() {
    // Only the focused field turns typing off, so destroying another one does not interrupt the
    // edit in progress.
    if (_isFocused)
        Service<Platform::Input>().SetTextInput(false);
}

void TextInput::OnSelected(bool isSelected) {
    _isFocused = isSelected;
    Service<Platform::Input>().SetTextInput(isSelected);
    Show();
    // Handlers get a copy, which stays as it was even if one of them sets the text again.
    if (!isSelected)
        onEndEdit(std::string(_text));
}

void TextInput::OnKey(Platform::Key key) {
    using Platform::Key;
    const auto& input = Service<Platform::Input>();
    if (key == Key::Enter || key == Key::Escape) {
        Shared<Interface>().Select(nullptr);
    } else if (key == Key::V && input.IsHeld(Key::Control)) {
        OnText(input.Clipboard());
    } else if (key == Key::Backspace && !_text.empty()) {
        std::size_t last = _text.size() - 1;
        // Steps back over continuing bytes, so that a character of several bytes goes as a whole.
        while (last > 0 && ContinuesCharacter(_text[last]))
            --last;
        SetText(_text.substr(0, last));
    }
}

void TextInput::OnText(const std::string& typed) {
    std::string text = _text;
    for (std::size_t start = 0, end = 0; start < typed.size(); start = end) {
        for (end = start + 1; end < typed.size() && ContinuesCharacter(typed[end]);)
            ++end;
        // Each character is tried on its own and a refused one is skipped: pasting "1a2" into an
        // Integer field adds "12".
        if (std::string longer = text + typed.substr(start, end - start); Accepts(longer))
            text = std::move(longer);
    }
    SetText(std::move(text));
}

// Judges the last character, the others having passed already.
bool TextInput::Accepts(const std::string& text) const {
    // The limit counts characters, not bytes.
    const auto length = static_cast<std::size_t>(std::ranges::count_if(text, std::not_fn(ContinuesCharacter)));
    const auto last = static_cast<unsigned char>(text.back());
    if (last < ' ' || (_characterLimit > 0 && length > _characterLimit))
        return false;
    // A minus passes only as the whole text, hence only in first place.
    return _kind == TextInputKind::Text || std::isdigit(last) || text == "-" ||
           (_kind == TextInputKind::Decimal && last == '.' && std::ranges::count(text, '.') == 1);
}

void TextInput::Show() {
    _label->SetRichText(false);
    _label->SetText(_isFocused ? _text + "|" : _text);
    if (_placeholder)
        _placeholder->SetActive(_text.empty() && !_isFocused);
}

} // namespace Engine
