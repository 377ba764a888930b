// A one-shot sound by name, for the machines, piles and zones of the world. A name that the land's sound manager does
// not know, an empty one included, plays nothing, and so does a scene without a sound manager.
#pragma once

#include "game/prelude.h"

#include <string_view>

namespace Game {

void PlayOneShot(std::string_view name, float volume = 1);

} // namespace Game
