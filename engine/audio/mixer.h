// Keeps every sounding voice in step with its source and passes it on to the speaker, if there is one.
// AudioSource talks to it as `Shared<Mixer>()`.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "platform/speaker.h"

namespace Engine {

class Mixer final : public System {
public:
    enum class Role { Clip, OneShot };

    Mixer();
    ~Mixer() override;

    Event<const Sound&> onPlayed;

    // A source has one Clip voice at most: a new one replaces it.
    void Play(AudioSource& source, Sound& sound, Role role, float volumeScale);
    void Stop(const AudioSource& source);
    int VoiceCount(const AudioSource& source) const;

    void SetListener(AudioListener& listener) { _listener = listener; }

private:
    struct Voice {
        Ref<AudioSource> source;
        Role role;
        float volumeScale;
        float lengthSeconds;
        float playedSeconds = 0;
        Platform::VoiceId id = Platform::kNoVoice;
    };

    void Step() override;
    void StopIf(const std::function<bool(const Voice&)>& condition);
    Platform::VoiceSettings SettingsOf(const Voice& voice) const;

    Platform::Speaker* _speaker;
    std::vector<Voice> _voices;
    Ref<AudioListener> _listener;
};

} // namespace Engine
