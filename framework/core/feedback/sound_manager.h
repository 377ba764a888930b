// The game's one sound player: named one-shots, loops and each land's music.
// Nothing starts while the player's sound switch is off.
#pragma once

#include "framework/core/game_scenes.h"
#include "framework/core/singleton.h"

namespace Engine {
class AudioListener;
class AudioSource;
class Sound;
} // namespace Engine

namespace VornikStudio {

struct SoundItem {
    std::string name;
    Ref<Sound> source;

    void Describe(Fields& fields);
};

struct AmbientSourceContainer {
    GameScenes gameScene = GameScenes::Null;
    Ref<Sound> source;

    void Describe(Fields& fields);
};

// A named source of a designer's own; nothing in the code reads it.
struct SoundSource {
    std::string name;
    Ref<AudioSource> source;

    void Describe(Fields& fields);
};

class SoundManager : public Singleton<SoundManager> {
public:
    void Describe(Fields& fields) override;

    // One-shots layer. An unknown name plays nothing.
    void PlaySound(std::string_view name, float power = 1);
    // For owners of their own source, so that the switch covers them too.
    void PlaySound(Ref<AudioSource> source);

    // Empty for an unknown name, which the loop functions ignore.
    Ref<AudioSource> GetAudioSource(std::string_view name) const;
    void PlaySoundLoop(Ref<AudioSource> source, float volume = 1);
    void StopSoundLoop(Ref<AudioSource> source);
    void StopAllLoops(); // And the music.

    void PlayAmbientMusic(GameScenes gameScene);
    void StopAmbientMusic();
    // The land whose music was last asked for, heard or not: what to play when the sound is switched back on.
    GameScenes AmbientScene() const { return _ambientScene; }

    void OnLevelLoad();
    void SetAudioListenerEnabled(bool isActive);
    Ref<AudioListener> GetAudioListener() const { return _audioListener; }

private:
    void OnCreate() override;

    std::vector<SoundItem> _sounds;
    Ref<AudioSource> _ambientSource;
    std::vector<AmbientSourceContainer> _ambientSources;

    std::map<std::string, Ref<AudioSource>, std::less<>> _audioDictionary;
    std::vector<Ref<AudioSource>> _activeAudioLoops;
    Ref<AudioListener> _audioListener;
    GameScenes _ambientScene = GameScenes::Null;
};

} // namespace VornikStudio
