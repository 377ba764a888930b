#include "services/publishing_sdk/json_fields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

namespace ZephrinSDK::Core {

namespace {
const Platform::Json kEmpty = Platform::Json::object();
}

JsonFields::JsonFields(const Platform::Json& json, std::string where) : _json(&json), _where(std::move(where)) {
    if (json.is_null())
        _json = &kEmpty;
    else if (!json.is_object())
        throw std::runtime_error(
            fmt::format("{}: expected an object, found {}", _where.empty() ? "answer" : _where, json.type_name()));
}

const Platform::Json* JsonFields::Find(std::string_view key) const {
    const auto found = _json->find(key);
    return found == _json->end() || found->is_null() ? nullptr : &*found;
}

std::string JsonFields::PathOf(std::string_view key) const {
    return _where.empty() ? std::string(key) : fmt::format("{}.{}", _where, key);
}

void JsonFields::Fail(std::string_view key, std::string_view expected) const {
    throw std::runtime_error(fmt::format("{}: expected {}, found {}", PathOf(key), expected, Find(key)->type_name()));
}

JsonFields& JsonFields::operator()(std::string_view key, std::string& value) {
    if (const Platform::Json* found = Find(key)) {
        if (!found->is_string())
            Fail(key, "text");
        value = found->get<std::string>();
    }
    return *this;
}

JsonFields& JsonFields::operator()(std::string_view key, bool& value) {
    if (const Platform::Json* found = Find(key)) {
        if (!found->is_boolean())
            Fail(key, "true or false");
        value = found->get<bool>();
    }
    return *this;
}

JsonFields& JsonFields::operator()(std::string_view key, int& value) {
    std::int64_t wide = value;
    (*this)(key, wide);
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        Fail(key, "a 32-bit whole number");
    value = static_cast<int>(wide);
    return *this;
}

JsonFields& JsonFields::operator()(std::string_view key, std::int64_t& value) {
    if (const Platform::Json* found = Find(key)) {
        if (!found->is_number_integer())
            Fail(key, "a whole number");
        value = found->get<std::int64_t>();
    }
    return *this;
}

JsonFields& JsonFields::operator()(std::string_view key, float& value) {
    if (const Platform::Json* found = Find(key)) {
        if (!found->is_number())
            Fail(key, "a number");
        value = found->get<float>();
    }
    return *this;
}

JsonFields& JsonFields::operator()(std::string_view key, std::vector<std::string>& value) {
    if (const Platform::Json* found = Find(key)) {
        if (!found->is_array() || !std::ranges::all_of(*found, [](const auto& item) { return item.is_string(); }))
            Fail(key, "a list of texts");
        value = found->get<std::vector<std::string>>();
    }
    return *this;
}

std::optional<JsonFields> JsonFields::Record(std::string_view key) const {
    const Platform::Json* found = Find(key);
    if (!found)
        return std::nullopt;
    if (!found->is_object())
        Fail(key, "an object");
    return JsonFields(*found, PathOf(key));
}

} // namespace ZephrinSDK::Core
