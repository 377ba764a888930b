// Sets a component's designer fields from JSON text, as a scene file would, and throws on any mistake in it.
//
//     Testing::ReadFields(player, R"({ "motion": "LocalJump", "to": [0, 1, 0] })");
#pragma once

#include <string_view>

namespace Engine {
class Component;
}

namespace Testing {

void ReadFields(Engine::Component& component, std::string_view json);

} // namespace Testing
