// Typesetting: breaks symbols into lines and gives each its place and size.
#pragma once

#include "engine/ui/box.h"
#include "engine/ui/text/rich_text.h"

namespace Engine {

struct TextStyle {
    float fontSize = 48;
    float align = 0.5f; // 0 for left, 1 for right.
    bool wraps = false;
    bool shrinks = false;
};

struct PlacedSymbol {
    Symbol symbol;
    Vec2 pen; // On the baseline, measured from the block's top left with y up.
    float size;

    Box PictureBox() const;
};

struct TextBlock {
    std::vector<PlacedSymbol> symbols;
    Vec2 size{0};
};

TextBlock SetType(std::span<const Symbol> symbols, TextStyle style, Vec2 room);

} // namespace Engine
