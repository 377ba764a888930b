/*
 * Stores typed values in a JSON dictionary and reads them back. Set writes the visited value and
 * tags a record with its type name; Get finds the entry, adapts numbers and bools, compares the
 * tag and then fills the caller's value through the visit. A missing key and an unfit value raise
 * different exceptions.
 */
#include "framework/core/saves/save_extensions.h"

#include "platform/json_text.h"
#include "platform/type_name.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace VornikStudio::SaveExtensions::Detail {
namespace {

using Platform::Json;

constexpr const char* kTypeKey = "$type";

[[noreturn]] void CannotCast(const Json& stored, std::type_index type, const std::string& recordName) {
    throw InvalidCastError(fmt::format("Cannot cast {} to {}", Platform::JsonExcerpt(stored),
                                       recordName.empty() ? Platform::TypeName(type) : recordName));
}

} // namespace

void Set(Json& dictionary, std::string_view name, const std::string& recordName, const FieldVisit& visit) {
    Json entry;
    WriteJson(entry, EnumsAs::Names, visit);
    // An empty name means a plain value, which may not be a JSON object and so could not take a
    // member.
    if (!recordName.empty())
        entry[kTypeKey] = recordName;
    dictionary[std::string(name)] = std::move(entry);
}

void Get(const Json& dictionary, std::string_view name, std::type_index type, const std::string& recordName, Kind kind,
         const FieldVisit& visit) {
    const auto found = dictionary.find(std::string(name));
    if (found == dictionary.end())
        throw std::out_of_range(fmt::format("Key '{}' not found in dictionary.", name));

    // The conversions below work on a copy, so the dictionary stays as it was and an error quotes
    // the value as stored.
    Json entry = *found;
    // For a bool, 0.5 becomes true and 0 false; for an integer, true becomes 1.
    if (kind == Kind::Bool && entry.is_number())
        entry = entry.get<double>() != 0;
    else if (kind == Kind::Integer && entry.is_boolean())
        entry = entry.get<bool>() ? 1 : 0;
    // An object without a tag passes on to ReadJson; only a tag that names another record is
    // refused here.
    if (!recordName.empty() && entry.is_object() && entry.contains(kTypeKey) && entry[kTypeKey] != recordName)
        CannotCast(*found, type, recordName);
    try {
        ReadJson(entry, name, visit);
    } catch (const ContentError&) {
        CannotCast(*found, type, recordName);
    }
}

} // namespace VornikStudio::SaveExtensions::Detail
