/*
 * Holds a recipe read from content and synthesises its samples on first request, keeping them for
 * later calls.
 */
#include "engine/audio/sound.h"

#include "engine/audio/synthesiser.h"

namespace Engine {

Sound::Sound() : _recipe(std::make_unique<SoundRecipe>()) {}

// Defined here because the header only forward-declares SoundRecipe, and deleting it needs the
// full type.
Sound::~Sound() = default;

void Sound::Describe(Fields& fields) {
    _recipe->Describe(fields);
}

float Sound::Seconds() const {
    return _recipe->seconds;
}

const std::shared_ptr<const std::vector<float>>& Sound::Samples() {
    if (!_samples)
        _samples = std::make_shared<const std::vector<float>>(Synthesise(*_recipe));
    return _samples;
}

} // namespace Engine
