#include "engine/content/fields.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {

void VisitField(Fields& fields, float& value) {
    // Through the shortest text that reads back as the same float, so that 0.1f is written 0.1 and not
    // 0.10000000149011612.
    char text[32];
    const char* end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    double wide = 0;
    std::from_chars(text, end, wide);
    fields.Value(wide);
    if (std::abs(wide) > std::numeric_limits<float>::max())
        return fields.Fail(fmt::format("expected a number that fits a float, not {}", wide));
    value = static_cast<float>(wide);
}

void VisitField(Fields& fields, Quat& value) {
    const Vec3 written = ToEuler(value);
    Vec3 degrees = written;
    fields.Floats(std::span(&degrees[0], 3));
    if (degrees != written) // Spares the rotation the small error of a trip through angles.
        value = FromEuler(degrees);
}

Fields& Fields::Check(const std::function<std::string()>& problem) {
    if (_visited.isRead)
        if (const std::string found = problem(); !found.empty())
            FailField(_visited.name, found);
    return *this;
}

void Fields::FailField(std::string_view name, std::string_view problem) {
    Fail(fmt::format("{}: {}", name, problem));
}

std::optional<int> ParseIntegerKey(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace Engine
