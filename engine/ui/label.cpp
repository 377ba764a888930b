/*
 * Lays out text once and draws it from the cached TextBlock. Setters that change the layout go
 * through Refresh, which drops the block and, for a fitted label, resizes the Rect; Block builds
 * it again when asked, and Draw adds its glyphs and icons to the list. Colours stay out of the
 * cache, except those set by tags.
 */
#include "engine/ui/label.h"

#include "engine/content/fields.h"
#include "engine/ui/drawing/draw_list.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text_block.h"

namespace Engine {
namespace {

// As shares of the font size.
constexpr float kExtraWeight = 0.018f;
constexpr float kThickestOutline = 0.15f;
constexpr float kOutlineDrop = 0.035f; // A heavier outline below than above reads as depth.

constexpr float kUnlimited = 1e6f;

} // namespace

Label::Label() = default;
Label::~Label() = default;

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text)("fontSize", _fontSize)("align", _align)("outline", _outline)("outlineColor", _outlineColor);
    fields("wrap", _wrap)("shrink", _shrink)("fit", _fit)("richText", _isRich)("sprites", _sprites);
}

void Label::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    Refresh();
}

std::string Label::PlainText() const {
    return _isRich ? WithoutTags(_text) : _text;
}

void Label::SetRichText(bool isRich) {
    if (std::exchange(_isRich, isRich) != isRich)
        Refresh();
}

void Label::SetFontSize(float size) {
    if (std::exchange(_fontSize, size) != size)
        Refresh();
}

void Label::OnEnable() {
    if (_fit)
        Refresh();
}

void Label::Refresh() {
    _block.reset();
    if (Rect* rect = _fit ? GetObject().Get<Rect>() : nullptr) {
        // Measures with no limit along the fitted axis: a label that does not wrap, in a 300 by 60
        // rect, is laid out in 1e6 by 60, and if the text comes out 210 wide, only the width
        // becomes 210.
        const int axis = _wrap ? 1 : 0;
        Vec2 room = rect->Size();
        room[axis] = kUnlimited;
        Vec2 size = rect->OwnSize();
        size[axis] = Block(room).size[axis];
        rect->SetSize(size);
    }
}

const TextBlock& Label::Block(Vec2 room) const {
    // Only the room is compared, so a change to text or style must reset the block. The returned
    // reference lasts until the next rebuild or Refresh.
    if (!_block || room != _blockRoom) {
        const TextStyle style{_fontSize, ShareOf(_align).x, _wrap, _shrink};
        _block = std::make_unique<TextBlock>(
            SetType(_isRich ? ParseRichText(_text, _sprites) : ParsePlainText(_text), style, room));
        _blockRoom = room;
    }
    return *_block;
}

void Label::Draw(DrawList& list, const Placement& placement) const {
    const TextBlock& block = Block(placement.box.Size());
    const Vec2 share = ShareOf(_align);
    // y points up, so the top is the block's far edge: a centred 80 by 40 block in a 200 by 100
    // box starting at 0 gets (60, 70).
    const Vec2 topLeft = placement.box.At(share) + block.size * Vec2(-share.x, 1 - share.y);

    // All outlines first, so that none covers its neighbour's face.
    if (_outline > 0) {
        // Squared opacity fades the outline faster than the face above it: at 0.5 it keeps a
        // quarter.
        const Color outline = _outlineColor.WithAlpha(_outlineColor.a * color.a * color.a);
        const float weight = kExtraWeight + std::min(_outline, kThickestOutline) - kOutlineDrop * 0.5f;
        for (const PlacedSymbol& placed : block.symbols)
            if (!placed.symbol.picture)
                list.AddGlyph(placed.symbol.code, topLeft + placed.pen - Vec2(0, placed.size * kOutlineDrop),
                              placed.size, weight, outline);
    }
    for (const PlacedSymbol& placed : block.symbols) {
        const Symbol& symbol = placed.symbol;
        // Opacity is set to 1 here because it is multiplied in below, and would otherwise count
        // twice.
        const Color face = symbol.color.value_or(color.WithAlpha(1));
        if (symbol.picture)
            list.AddPicture(placed.PictureBox().Moved(topLeft), *symbol.picture, Color().WithAlpha(color.a));
        else
            list.AddGlyph(symbol.code, topLeft + placed.pen, placed.size, kExtraWeight,
                          face.WithAlpha(face.a * color.a));
    }
}

} // namespace Engine
