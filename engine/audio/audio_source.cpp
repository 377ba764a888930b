/*
 * Exposes a source's fields to content and turns its calls into requests to the shared Mixer. The
 * mixer holds the voices, so a source keeps no record of what is playing.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/content/fields.h"

namespace Engine {

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip)("volume", volume)("pitch", pitch)("loop", loop)("playOnEnable", playOnEnable);
    fields("spatialBlend", spatialBlend)("minDistance", minDistance)("maxDistance", maxDistance);
    if (!fields.IsReading())
        fields.Status("isPlaying", IsPlaying());
    fields.Method("Play", [this] { Play(); }).Method("Stop", [this] { Stop(); });
}

void AudioSource::Play() {
    // Without a clip this ends the one-shots too, because Stop covers all of the source's voices.
    if (!clip)
        Stop();
    else if (IsActive())
        Shared<Mixer>().Play(*this, *clip, Mixer::Role::Clip, 1);
}

void AudioSource::PlayOneShot(Ref<Sound> sound, float volumeScale) {
    if (sound && IsActive())
        Shared<Mixer>().Play(*this, *sound, Mixer::Role::OneShot, volumeScale);
}

void AudioSource::Stop() {
    Shared<Mixer>().Stop(*this);
}

int AudioSource::VoiceCount() const {
    return Shared<Mixer>().VoiceCount(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

// The listener enabled last is the one the mixer uses.
void AudioListener::OnEnable() {
    Shared<Mixer>().SetListener(*this);
}

} // namespace Engine
