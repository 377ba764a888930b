/*
 * Turns symbols into lines and gives each symbol a pen position. SetType breaks and places the
 * text at the wanted size, then repeats both at smaller sizes while it overflows and may shrink.
 * The lines are views into the caller's symbols, while the finished block holds copies.
 */
#include "engine/ui/text/text_block.h"

#include "engine/scene/world.h"
#include "engine/ui/text/font.h"

namespace Engine {
namespace {

// As shares of the font size.
constexpr float kLineGap = 0.22f;
constexpr float kPictureSide = 1.2f;

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShrink = 0.25f;
constexpr float kSlack = 0.01f; // Layout units, so that text measured for a room still fits it after rounding.

using Line = std::span<const Symbol>;

float AdvanceOf(const Symbol& symbol, float fontSize) {
    return (symbol.picture ? kPictureSide : Shared<Font>().Advance(symbol.code)) * symbol.scale * fontSize;
}

float WidthOf(Line line, float fontSize) {
    float width = 0;
    for (const Symbol& symbol : line)
        width += AdvanceOf(symbol, fontSize);
    return width;
}

// A word wider than the room stays whole, so that shrinking can rescue it.
std::vector<Line> BreakIntoLines(Line symbols, const TextStyle& style, float room) {
    std::vector<Line> lines;
    std::size_t start = 0;
    std::size_t lastSpace = 0;
    const auto breakAt = [&](std::size_t gap) {
        // The space or newline at the gap belongs to neither line.
        lines.push_back(symbols.subspan(start, gap - start));
        start = gap + 1;
    };
    for (std::size_t index = 0; index < symbols.size(); ++index) {
        if (symbols[index].code == '\n')
            breakAt(index);
        else if (symbols[index].code == ' ')
            lastSpace = index;
        else if (style.wraps && lastSpace > start &&
                 WidthOf(symbols.subspan(start, index + 1 - start), style.fontSize) > room + kSlack)
            breakAt(lastSpace);
    }
    // Adds the last line, even an empty one, so empty text is still one line high.
    breakAt(symbols.size());
    return lines;
}

TextBlock Place(const std::vector<Line>& lines, const TextStyle& style) {
    TextBlock block;
    for (const Line line : lines)
        block.size.x = std::max(block.size.x, WidthOf(line, style.fontSize));

    float top = 0;
    for (const Line line : lines) {
        float height = style.fontSize;
        // Pictures do not make a line taller; larger characters do.
        for (const Symbol& symbol : line)
            height = std::max(height, symbol.picture ? 0 : symbol.scale * style.fontSize);

        const float middle = top - height * 0.5f;
        float x = (block.size.x - WidthOf(line, style.fontSize)) * style.align;
        for (const Symbol& symbol : line) {
            // Characters share a baseline; pictures are centred on the line.
            const float size = symbol.scale * style.fontSize;
            // Centres capitals on the line: at size 40 the middle is -20 and the baseline -34, so
            // they reach up to -6, leaving 6 on both sides.
            block.symbols.push_back(
                {symbol, {x, middle - (symbol.picture ? size : height) * Font::kCapHeight * 0.5f}, size});
            x += AdvanceOf(symbol, style.fontSize);
        }
        // Set before the gap is added, so none follows the last line: two lines at size 50 make
        // 111.
        block.size.y = height - top;
        top -= height + kLineGap * style.fontSize;
    }
    return block;
}

} // namespace

Box PlacedSymbol::PictureBox() const {
    // Half a cap height up from the pen is the line's middle, undoing the offset Place gave it.
    return Box::Around(pen + Vec2(kPictureSide, Font::kCapHeight) * size * 0.5f, Vec2(kPictureSide * size));
}

TextBlock SetType(std::span<const Symbol> symbols, TextStyle style, Vec2 room) {
    const float smallest = style.fontSize * kSmallestShrink;
    for (;; style.fontSize *= kShrinkStep) {
        TextBlock block = Place(BreakIntoLines(symbols, style, room.x), style);
        const bool fits = block.size.x <= room.x + kSlack && block.size.y <= room.y + kSlack;
        // The result may still overflow. From 48 the last try is at about 11.6, the first size not
        // above 12.
        if (fits || !style.shrinks || style.fontSize <= smallest)
            return block;
    }
}

} // namespace Engine
