/*
 * Sets off a designer's bundle in a fixed order: vibrations, then sounds, then the bound event.
 */
#include "framework/core/feedback/feedback_player.h"

#include "engine/audio/audio_source.h"
#include "framework/core/feedback/sound_manager.h"

namespace VornikStudio {

void FeedbackPlayer::Describe(Fields& fields) {
    fields("haptics", _haptics)("sounds", _sounds)("onPlay", onPlay);
    fields.Method("PlayEnabledFeedbacks", [this] { PlayEnabledFeedbacks(); });
}

void FeedbackPlayer::PlayEnabledFeedbacks() {
    // A missing manager skips only its own kind of effect. The vibrations are requested one after
    // another without a wait.
    if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance())
        for (const HapticType haptic : _haptics)
            feedback->GenerateHaptic(haptic);
    if (const Ref<SoundManager> sounds = SoundManager::Instance())
        for (const Ref<AudioSource>& sound : _sounds)
            sounds->PlaySound(sound);
    onPlay();
}

} // namespace VornikStudio
