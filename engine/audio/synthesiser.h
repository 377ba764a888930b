// Turns a recipe into mono samples at the speaker's rate. The same recipe always gives the same samples.
#pragma once

#include "engine/audio/sound_recipe.h"

namespace Engine {

std::vector<float> Synthesise(const SoundRecipe& recipe);

} // namespace Engine
