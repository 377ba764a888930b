// Any value that can be a field, to and from JSON: for saves, remote values, requests and inspection.
// The text forms spare their callers the JSON library's header.
#pragma once

#include "engine/content/fields.h"

namespace Engine {

enum class EnumsAs { Names, Numbers };

using FieldVisit = std::function<void(Fields&)>;

// Unknown keys are ignored and missing ones keep their values; enumerations may be names or numbers.
// Throws ContentError, naming `source` and the field, and may by then have changed part of the value.
void ReadJson(const Platform::Json& json, std::string_view source, const FieldVisit& visit);
void ReadJsonText(std::string_view text, std::string_view source, const FieldVisit& visit);

void WriteJson(Platform::Json& json, EnumsAs enums, const FieldVisit& visit);
std::string WriteJsonText(EnumsAs enums, const FieldVisit& visit);

template <class T>
FieldVisit VisitOf(const T& value) {
    // `Describe` serves both directions, so it is not const; a writer changes nothing.
    return [&value](Fields& fields) { VisitField(fields, const_cast<T&>(value)); };
}

template <class T>
void FromJson(const Platform::Json& json, T& value, std::string_view source) {
    ReadJson(json, source, VisitOf(value));
}

template <class T>
void FromJsonText(std::string_view text, T& value, std::string_view source) {
    ReadJsonText(text, source, VisitOf(value));
}

// Needs <nlohmann/json.hpp> where it is called.
template <class T, class Json = Platform::Json>
Json ToJson(const T& value, EnumsAs enums = EnumsAs::Names) {
    Json json;
    WriteJson(json, enums, VisitOf(value));
    return json;
}

template <class T>
std::string ToJsonText(const T& value, EnumsAs enums = EnumsAs::Names) {
    return WriteJsonText(enums, VisitOf(value));
}

} // namespace Engine
