// The JSON value type of the program; objects keep their order.
// A source file that looks inside one includes <nlohmann/json.hpp> itself, which is slow to compile.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Platform {

using Json = nlohmann::ordered_json;

} // namespace Platform
