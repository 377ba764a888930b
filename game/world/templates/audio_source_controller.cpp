/*
 * Gives its object an audio source at the start, set up from the fields, and plays the clip on it
 * in a loop.
 */
#include "game/world/templates/audio_source_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/scene/object.h"

namespace Game::Templates {

void AudioSourceController::Describe(Fields& fields) {
    fields("audioClip", audioClip)("volume", volume)("minDistance", minDistance)("maxDistance", maxDistance);
}

void AudioSourceController::OnStart() {
    AudioSource& source = GetObject().Add<AudioSource>();
    source.loop = true;
    source.spatialBlend = 1; // The engine's positioned fall-off is already linear.
    source.clip = audioClip;
    source.maxDistance = maxDistance;
    source.minDistance = minDistance;
    source.volume = volume;
    // Comes last, so that the sound begins with its clip, range and volume in place.
    source.Play();
    _audioSource = source;
}

// Only the volume changes, so the loop runs on unheard. Before `OnStart` there is no source and
// the call does nothing.
void AudioSourceController::ToggleSound(bool isActive) {
    if (_audioSource)
        _audioSource->volume = isActive ? volume : 0;
}

} // namespace Game::Templates
