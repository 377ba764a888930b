/*
 * Converts colours to and from hex text and blends them channel by channel, opacity included, on
 * the stored sRGB values.
 */
#include "engine/math/color.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Requires every character to be a hex digit: "#12g456" stops at the g. Eight digits just fill
    // 32 bits, so overflow cannot occur.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits mean opaque: "#ff8000" becomes ff8000ff.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    // Clamps first, so each channel fits two digits; 0.5 gives 127.5, rounded to 128, "80".
    const auto byte = [](float channel) { return std::lround(glm::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

Color Lerp(Color from, Color to, float t) {
    const Vec4 mixed = Lerp(from.ToVec4(), to.ToVec4(), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

} // namespace Engine
