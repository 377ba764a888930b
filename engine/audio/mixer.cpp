/*
 * Tracks voices by time, whether or not a speaker exists. Play adds a voice, Step moves the voices
 * on and drops those that have ended, and early stops go through StopIf. SettingsOf works out
 * gain, pitch and pan afresh from the source's current fields, so changes there reach sounding
 * voices at the next Step.
 */
#include "engine/audio/mixer.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

// A pitch of zero or less would keep a voice from ever reaching its end in Step.
constexpr float kLowestPitch = 0.05f;
constexpr float kWidestPan = 0.6f; // A sound wholly in one ear is tiring.

} // namespace

Mixer::Mixer() : System(Phase::Presentation), _speaker(World::Current().GetHost().Find<Platform::Speaker>()) {}

Mixer::~Mixer() {
    StopIf([](const Voice&) { return true; });
}

void Mixer::Play(AudioSource& source, Sound& sound, Role role, float volumeScale) {
    if (role == Role::Clip)
        StopIf([&](const Voice& voice) { return voice.source == &source && voice.role == Role::Clip; });
    Voice& voice = _voices.emplace_back(Voice{source, role, volumeScale, sound.Seconds()});
    if (_speaker)
        voice.id = _speaker->Play(sound.Samples(), SettingsOf(voice));
    // Raised without a speaker as well.
    onPlayed(sound);
}

void Mixer::Stop(const AudioSource& source) {
    StopIf([&](const Voice& voice) { return voice.source == &source; });
}

int Mixer::VoiceCount(const AudioSource& source) const {
    return static_cast<int>(
        std::ranges::count_if(_voices, [&](const Voice& voice) { return voice.source == &source; }));
}

void Mixer::Step() {
    // Must come first: SettingsOf dereferences the source, which may be gone by now.
    StopIf([](const Voice& voice) { return !voice.source; });
    for (Voice& voice : _voices) {
        const Platform::VoiceSettings settings = SettingsOf(voice);
        // Pitch sets how fast a sound is used up: at pitch 2, a 3 second sound ends after 1.5
        // seconds.
        voice.playedSeconds += Time::RealDelta() * settings.pitch;
        // Wrapping keeps a loop short of its length, so the erase below passes it by. If looping
        // is switched off midway, the voice ends with the current run.
        if (settings.loops)
            voice.playedSeconds = std::fmod(voice.playedSeconds, voice.lengthSeconds);
        if (_speaker)
            _speaker->Adjust(voice.id, settings);
    }
    // The speaker ends these by itself, to the sample.
    std::erase_if(_voices, [](const Voice& voice) { return voice.playedSeconds >= voice.lengthSeconds; });
}

// The speaker is told first, while the ids still exist. The condition runs twice over the voices
// and must answer alike both times.
void Mixer::StopIf(const std::function<bool(const Voice&)>& condition) {
    for (const Voice& voice : _voices)
        if (_speaker && condition(voice))
            _speaker->Stop(voice.id);
    std::erase_if(_voices, condition);
}

Platform::VoiceSettings Mixer::SettingsOf(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    Platform::VoiceSettings settings{.gain = source.volume * voice.volumeScale,
                                     .pitch = std::max(source.pitch, kLowestPitch),
                                     .loops = voice.role == Role::Clip && source.loop};
    // With no listener only the unpositioned part is heard: a blend of 0.25 leaves 75% of the
    // gain.
    if (!_listener) {
        settings.gain *= 1 - source.spatialBlend;
    } else if (!_listener->IsEnabled()) {
        settings.gain = 0;
    } else if (source.spatialBlend > 0) {
        const Vec3 offset = source.GetObject().Position() - _listener->GetObject().Position();
        // The floor avoids dividing by zero when both distances are equal.
        const float range = std::max(source.maxDistance - source.minDistance, 0.01f);
        // With distances 2 and 12, a source 7 metres away has a nearness of 0.5; at a blend of 0.5
        // its gain is multiplied by 0.75.
        const float nearness = Lerp(1.0f, 0.0f, (glm::length(offset) - source.minDistance) / range);
        settings.gain *= Lerp(1.0f, nearness, source.spatialBlend);
        // The view does not turn with the listener, so left and right are the world's.
        settings.pan = glm::clamp(offset.x / range, -1.0f, 1.0f) * kWidestPan * source.spatialBlend;
    }
    return settings;
}

} // namespace Engine
