// Text in its object's rectangle: bold, outlined, wrapped, and shrunk if it would not fit.
// It understands <color=…>, <size=130%>, <icon=money>, <sprite=0> (or <sprite index=0>), <br>, and skips <b> and <i>.
#pragma once

#include "engine/ui/image.h"

#include <memory>

namespace Engine {

struct TextBlock;

class Label : public Graphic {
public:
    Label();
    ~Label() override;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Placement& placement) const override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    std::string PlainText() const; // Without tags.
    void SetRichText(bool isRich); // Off for what the player types.

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color color) { _outlineColor = color; }

private:
    void OnEnable() override;
    void Refresh();
    const TextBlock& Block(Vec2 room) const;

    std::string _text;
    float _fontSize = 48;
    Align _align = Align::Center;
    float _outline = 0.1f; // As a share of the font size, up to 0.15.
    Color _outlineColor{0.23f, 0.19f, 0.29f, 1};
    bool _wrap = false;
    bool _shrink = true;
    bool _fit = false; // Sizes its Rect to the text: the height when it wraps, else the width.
    bool _isRich = true;
    std::vector<Ref<Picture>> _sprites;

    mutable std::unique_ptr<TextBlock> _block;
    mutable Vec2 _blockRoom{0};
};

} // namespace Engine
