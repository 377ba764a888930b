#include "framework/core/feedback/feedback_player.h"

#include "engine/audio/audio_source.h"
#include "framework/core/feedback/sound_manager.h"

namespace VornikStudio {

void FeedbackPlayer::Describe(Fields& fields) {
    fields("haptics", _haptics)("sounds", _sounds)("onPlay", onPlay);
    fields.Method("PlayEnabledFeedbacks", [this] { PlayEnabledFeedbacks(); });
}

void FeedbackPlayer::PlayEnabledFeedbacks() {
    for (const HapticType haptic : _haptics)
        FeedbackManager::Instance()->GenerateHaptic(haptic);
    for (const Ref<AudioSource>& sound : _sounds)
        SoundManager::Instance()->PlaySound(sound);
    onPlay();
}

} // namespace VornikStudio
