// A fingerprint of the world's state: every object's name, activity and pose, and every component's described
// fields, in the scenes' stable order. The same seed and the same commands give the same one.
#pragma once

#include <string>

namespace Playtest {

std::string HashWorld();

} // namespace Playtest
