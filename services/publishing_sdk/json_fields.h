// Reading the SDK's records from JSON that came from a server or a file: a missing field keeps its default, and a
// field of the wrong kind throws an error that names it by its path ("settings.appUpdate.title").
#pragma once

#include "platform/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZephrinSDK::Core {

class JsonFields {
public:
    // `where` names the record for the messages; `json` must be an object (or null, read as empty).
    JsonFields(const Platform::Json& json, std::string where);

    JsonFields& operator()(std::string_view key, std::string& value);
    JsonFields& operator()(std::string_view key, bool& value);
    JsonFields& operator()(std::string_view key, int& value);
    JsonFields& operator()(std::string_view key, std::int64_t& value);
    JsonFields& operator()(std::string_view key, float& value);
    JsonFields& operator()(std::string_view key, std::vector<std::string>& value);

    // A sub-record, or nothing when the field is missing or null.
    std::optional<JsonFields> Record(std::string_view key) const;
    const Platform::Json* Find(std::string_view key) const;

private:
    [[noreturn]] void Fail(std::string_view key, std::string_view expected) const;
    std::string PathOf(std::string_view key) const;

    const Platform::Json* _json;
    std::string _where;
};

} // namespace ZephrinSDK::Core
