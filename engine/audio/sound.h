// A sound effect or a piece of music, described by a recipe in content (docs/sounds.md) and played by an AudioSource.
#pragma once

#include "engine/content/asset.h"

#include <memory>
#include <vector>

namespace Engine {

struct SoundRecipe;

class Sound : public Asset {
public:
    Sound();
    ~Sound() override;

    void Describe(Fields& fields) override;

    float Seconds() const;
    // Mono, -1 to 1. Synthesised at the first call, which a run without a sound device never makes.
    const std::shared_ptr<const std::vector<float>>& Samples();

private:
    std::unique_ptr<SoundRecipe> _recipe;
    std::shared_ptr<const std::vector<float>> _samples;
};

} // namespace Engine
