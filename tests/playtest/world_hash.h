// A fingerprint of the world's state: every object's name, activity and pose, and every component's described
// fields, in the scenes' stable order, and `beyond`: state that lives outside the objects, as the currency totals.
// The same seed and the same commands give the same one.
#pragma once

#include <string>
#include <string_view>

namespace Playtest {

std::string HashWorld(std::string_view beyond);

} // namespace Playtest
