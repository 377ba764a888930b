// One line of text that the player types while it is selected. Enter, Escape or a press elsewhere ends the edit.
#pragma once

#include "engine/ui/controls/pointer_area.h"

namespace Engine {

class Label;

enum class TextInputKind { Text, Integer, Decimal };
ENGINE_ENUM_NAMES(TextInputKind, Text, Integer, Decimal)

class TextInput : public PointerArea {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void Describe(Fields& fields) override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text); // Raises the event only for a change.
    void SetTextWithoutNotify(std::string text);

    bool IsFocused() const { return _isFocused; }
    void Focus();

private:
    void OnEnable() override { Show(); }
    void OnDestroy() override;
    void OnSelected(bool isSelected) override;
    void OnKey(Platform::Key key) override;
    void OnText(const std::string& typed) override;

    bool Accepts(const std::string& text) const;
    void Show();

    std::string _text;
    TextInputKind _kind = TextInputKind::Text;
    std::size_t _characterLimit = 0; // 0 for none.
    Ref<Label> _label;
    Ref<Object> _placeholder; // Shown while empty and not focused.
    bool _isFocused = false;
};

} // namespace Engine
