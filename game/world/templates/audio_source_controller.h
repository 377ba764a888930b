// A looping sound heard near its object only: a fountain, a mill, a radio on a stand. A kit piece for scenes.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class AudioSource;
class Sound;
} // namespace Engine

namespace Game::Templates {

class AudioSourceController : public Component {
public:
    Ref<Sound> audioClip;
    float volume = 0.5f;
    float minDistance = 0.5f; // Metres: full volume inside, silent beyond the maximum.
    float maxDistance = 5;

    void Describe(Fields& fields) override;

    void ToggleSound(bool isActive); // Mutes, or gives back the set volume.
    const Ref<AudioSource>& Source() const { return _audioSource; }

private:
    void OnStart() override;

    Ref<AudioSource> _audioSource;
};

} // namespace Game::Templates
