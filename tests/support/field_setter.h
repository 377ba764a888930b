// Sets a component's designer fields from code, as a scene file would: references, enumerations, whole numbers,
// switches (0 or 1), vectors (one number for all) and texts, by field name.
//
//     Testing::SetFields(popUp, {{"popUpType", int(PopUpTypes::Shop)}, {"closeButton", &button}});
#pragma once

#include "engine/content/fields.h"

#include <map>
#include <string>
#include <variant>

namespace Testing {

using FieldValue = std::variant<Engine::Tracked*, int, std::string>;

void SetFields(Engine::Component& component, const std::map<std::string, FieldValue, std::less<>>& values);

} // namespace Testing
