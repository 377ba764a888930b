// Sets a component's designer fields from code, as a scene file would: references, enumerations, whole numbers,
// switches (0 or 1) and vectors (one number for all), by field name.
//
//     Testing::SetFields(popUp, {{"popUpType", int(PopUpTypes::Shop)}, {"closeButton", &button}});
#pragma once

#include "engine/content/fields.h"

#include <map>
#include <variant>

namespace Testing {

using FieldValue = std::variant<Engine::Tracked*, int>;

void SetFields(Engine::Component& component, const std::map<std::string, FieldValue, std::less<>>& values);

} // namespace Testing
