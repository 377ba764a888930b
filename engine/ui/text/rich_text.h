// Turns a label's UTF-8 text and its tags into the symbols to show. What only looks like a tag is shown as it is.
#pragma once

#include "engine/math/color.h"
#include "engine/ui/picture.h"

#include <span>

namespace Engine {

// A character or an inline picture.
struct Symbol {
    char32_t code = 0;
    const Picture* picture = nullptr;
    float scale = 1;
    std::optional<Color> color;
};

std::vector<Symbol> ParseRichText(std::string_view text, std::span<const Ref<Picture>> sprites);
std::vector<Symbol> ParsePlainText(std::string_view text);
std::string WithoutTags(std::string_view text);

inline bool ContinuesCharacter(char utf8Byte) {
    return (utf8Byte & 0xc0) == 0x80;
}

} // namespace Engine
