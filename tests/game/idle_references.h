// The idle references of a small test land, written as "IdleReferences.json" in place of the game's own.
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace Testing {

// The four currencies every land pays in, then `currencies` (such as "currencies/grass"), then `more`: further fields
// of the record, such as R"("buildings": ["test_counter"])".
inline std::string IdleReferences(std::initializer_list<std::string_view> currencies = {}, std::string_view more = {}) {
    std::string listed = R"("currencies/money", "currencies/ticket", "currencies/diamond", "currencies/key")";
    for (const std::string_view currency : currencies)
        listed += fmt::format(R"(, "{}")", currency);
    return fmt::format(R"({{ "type": "IdleReferences", "moneyCurrency": "currencies/money",
        "ticketCurrency": "currencies/ticket", "diamondCurrency": "currencies/diamond", "keyCurrency": "currencies/key",
        "currencies": [{}]{}{} }})",
                       listed, more.empty() ? "" : ", ", more);
}

} // namespace Testing
