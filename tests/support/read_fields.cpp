/*
 * Runs the component's own Describe over a reader of the parsed JSON, then has the reader throw
 * the mistakes, unknown keys included.
 */
#include "tests/support/read_fields.h"

#include "engine/content/json_reader.h"
#include "engine/scene/component.h"

#include <nlohmann/json.hpp>

namespace Testing {

void ReadFields(Engine::Component& component, std::string_view json) {
    const Platform::Json root = Engine::ParseJson(json, "test");
    Engine::JsonReader reader(root, "test", Engine::JsonReader::UnknownKeys::Report);
    component.Describe(reader);
    reader.ThrowMistakes();
}

} // namespace Testing
