/*
 * Plays named one-shots, loops and one ambient track, checking the player's switches before
 * anything starts. OnCreate gives each listed sound its own source, and lookups by name draw on
 * the table it fills. Running loops are kept in a list, so that StopAllLoops can end them
 * together.
 */
#include "framework/core/feedback/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "framework/core/saves/persist_manager.h"
#include "platform/log.h"

namespace VornikStudio {

void SoundItem::Describe(Fields& fields) {
    fields.Required("name", name).Required("source", source);
}

void AmbientSourceContainer::Describe(Fields& fields) {
    fields.Required("gameScene", gameScene)("source", source);
}

void SoundSource::Describe(Fields& fields) {
    fields("name", name)("source", source);
}

void SoundManager::Describe(Fields& fields) {
    fields("sounds", _sounds).Required("ambientSource", _ambientSource)("ambientSources", _ambientSources);
    fields.Method("OnLevelLoad", [this] { OnLevelLoad(); });
    // The event must carry exactly a bool: an int 1, for example, makes any_cast throw.
    fields.Method("SetAudioListenerEnabled",
                  [this](const std::any& isActive) { SetAudioListenerEnabled(std::any_cast<bool>(isActive)); });
    // Names are keys of the source table, where emplace would ignore a second entry and leave its
    // source out of reach.
    for (const SoundItem& sound : _sounds)
        if (std::ranges::count(_sounds, sound.name, &SoundItem::name) > 1)
            return fields.Fail("the sound \"" + sound.name + "\" is listed twice");
}

// The sources are made at creation, so that what others ask for in their own start steps is already there.
void SoundManager::OnCreate() {
    Singleton::OnCreate();
    Object& audioParent = Object::Create("Audio_parent", &GetObject());
    for (const SoundItem& sound : _sounds) {
        AudioSource& source = audioParent.Add<AudioSource>();
        source.clip = sound.source;
        _audioDictionary.emplace(sound.name, source);
    }
}

void SoundManager::PlaySound(std::string_view name, float power) {
    if (const Ref<AudioSource> source = GetAudioSource(name); source && IsSoundOn())
        source->PlayOneShot(source->clip, power);
}

void SoundManager::PlaySound(Ref<AudioSource> source) {
    if (source && source->IsEnabled() && IsSoundOn())
        source->Play();
}

Ref<AudioSource> SoundManager::GetAudioSource(std::string_view name) const {
    const auto found = _audioDictionary.find(name);
    return found == _audioDictionary.end() ? nullptr : found->second;
}

void SoundManager::PlaySoundLoop(Ref<AudioSource> source, float volume) {
    if (!IsSoundOn() || !source || source->IsPlaying())
        return;
    // The volume is set only when a source joins the list. One listed at 0.5 that has fallen
    // silent starts again at 0.5, even if this call asks for 1.
    if (std::ranges::count(_activeAudioLoops, source) == 0) {
        _activeAudioLoops.push_back(source);
        source->volume = volume;
    }
    source->loop = true;
    source->Play();
}

void SoundManager::StopSoundLoop(Ref<AudioSource> source) {
    if (source) {
        source->loop = false;
        source->Stop();
    }
    // Also drops entries whose source is gone.
    std::erase_if(_activeAudioLoops, [&](const Ref<AudioSource>& loop) { return !loop || loop == source; });
}

void SoundManager::StopAllLoops() {
    for (const Ref<AudioSource>& loop : std::exchange(_activeAudioLoops, {}))
        if (loop)
            loop->Stop();
    StopAmbientMusic();
}

void SoundManager::PlayAmbientMusic(GameScenes gameScene) {
    // Recorded before the music check, so that a request made while music is off is still
    // remembered.
    _ambientScene = gameScene;
    if (!IsMusicOn())
        return;
    const auto entry = std::ranges::find(_ambientSources, gameScene, &AmbientSourceContainer::gameScene);
    _ambientSource->Stop();
    // A land without an entry clears the clip, so the previous land's music cannot carry on.
    _ambientSource->clip = entry == _ambientSources.end() ? nullptr : entry->source;
    _ambientSource->loop = true;
    _ambientSource->Play();
}

void SoundManager::StopAmbientMusic() {
    // The remembered land stays, so its music can be asked for again.
    _ambientSource->Stop();
}

void SoundManager::OnLevelLoad() {
    // Until a search here finds a listener, SetAudioListenerEnabled does nothing.
    _audioListener = FindFirst<AudioListener>();
}

void SoundManager::SetAudioListenerEnabled(bool isActive) {
    if (!_audioListener)
        return;
    Platform::Log::Info("Audio listener: {}", _audioListener->GetObject().Path());
    _audioListener->SetEnabled(isActive);
}

} // namespace VornikStudio
