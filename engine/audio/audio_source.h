// Plays sounds: one clip that can loop, and any number of one-shots on top. What is playing follows the frame clock,
// so it reads the same with and without a sound device. A source that is not active is silent.
#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioSource : public Component {
public:
    // Changes to volume, pitch and looping reach what is already playing.
    Ref<Sound> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    // 0 is heard alike everywhere; 1 fades evenly from `minDistance` to `maxDistance` metres from the AudioListener.
    float spatialBlend = 0;
    float minDistance = 2;
    float maxDistance = 12;

    void Describe(Fields& fields) override;

    void Play(); // The clip, from its start.
    void PlayOneShot(Ref<Sound> sound, float volumeScale = 1);
    void Stop(); // One-shots too.

    bool IsPlaying() const { return VoiceCount() > 0; }
    int VoiceCount() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

// Where positioned sounds are heard from: put one on the player. Disabling it silences everything.
class AudioListener : public Component {
    void OnEnable() override;
};

} // namespace Engine
