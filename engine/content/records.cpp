/*
 * Runs a visit against a JSON reader or writer made for that one call, with the text forms parsing
 * before or dumping after.
 */
#include "engine/content/records.h"

#include "engine/content/json_reader.h"
#include "engine/content/json_writer.h"

#include <nlohmann/json.hpp>

namespace Engine {

void ReadJson(const Platform::Json& json, std::string_view source, const FieldVisit& visit) {
    JsonReader reader(json, std::string(source), JsonReader::UnknownKeys::Ignore);
    visit(reader);
    // The reader collects mistakes during the visit; without this call they would be dropped.
    reader.ThrowMistakes();
}

void ReadJsonText(std::string_view text, std::string_view source, const FieldVisit& visit) {
    ReadJson(ParseJson(text, source), source, visit);
}

void WriteJson(Platform::Json& json, EnumsAs enums, const FieldVisit& visit) {
    JsonWriter writer(json, enums);
    visit(writer);
}

std::string WriteJsonText(EnumsAs enums, const FieldVisit& visit) {
    Platform::Json json;
    WriteJson(json, enums, visit);
    return json.dump();
}

} // namespace Engine
