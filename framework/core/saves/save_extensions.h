// Typed values in a dictionary of stored ones, such as the extra-save dictionary. A record is stored with its
// type's name, so that reading it back as another record fails instead of filling the wrong fields.
#pragma once

#include "engine/content/records.h"
#include "engine/content/type_registry.h"
#include "framework/core/prelude.h"

#include <stdexcept>
#include <typeindex>

namespace VornikStudio::SaveExtensions {

// The stored value is neither of the type asked for nor convertible to it.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Detail {

enum class Kind { Bool, Integer, Other };

template <class T>
std::string RecordNameOf() {
    if constexpr (requires(T record, Fields & fields) { record.Describe(fields); })
        return TypeRegistry::ShortName(typeid(T));
    return {};
}

void Set(Platform::Json& dictionary, std::string_view name, const std::string& recordName, const FieldVisit& visit);
void Get(const Platform::Json& dictionary, std::string_view name, std::type_index type, const std::string& recordName,
         Kind kind, const FieldVisit& visit);

} // namespace Detail

// Replaces the value under `name` or adds it.
template <class T>
void Set(Platform::Json& dictionary, std::string_view name, const T& value) {
    Detail::Set(dictionary, name, Detail::RecordNameOf<T>(), VisitOf(value));
}

// The value under `name` as a `T`. Numbers and bools convert to each other (0 is false, anything else true).
// Throws std::out_of_range when `name` is absent and InvalidCastError when the value is no `T`.
template <class T>
T Get(const Platform::Json& dictionary, std::string_view name) {
    using enum Detail::Kind;
    T value{};
    const Detail::Kind kind = std::is_same_v<T, bool> ? Bool : std::is_integral_v<T> ? Integer : Other;
    Detail::Get(dictionary, name, typeid(T), Detail::RecordNameOf<T>(), kind, VisitOf(value));
    return value;
}

} // namespace VornikStudio::SaveExtensions
