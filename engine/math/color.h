#pragma once

#include "engine/math/vectors.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// An sRGB colour with opacity, each channel 0..1. Content writes a palette name ("cream", "cream@0.5") or
// "#rrggbb[aa]".
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static std::optional<Color> FromHex(std::string_view text);
    std::string ToHex() const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(Color from, Color to, float t);

} // namespace Engine
