// Lets a calendar time be a field. It is written as ISO 8601 text.
#pragma once

#include "engine/content/fields.h"
#include "platform/clock.h"

namespace Engine {

inline void VisitField(Fields& fields, Platform::DateTime& time) {
    std::string text = Platform::ToIso(time);
    fields.Value(text);
    if (const std::optional<Platform::DateTime> parsed = Platform::ParseIso(text))
        time = *parsed;
    else
        fields.Fail("expected a date such as \"2026-03-01T09:30:00Z\"");
}

} // namespace Engine
