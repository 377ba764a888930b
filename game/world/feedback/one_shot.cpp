/*
 * Looks the sound manager up at each call, so no reference outlives a scene.
 */
#include "game/world/feedback/one_shot.h"

#include "framework/core/feedback/sound_manager.h"

namespace Game {

void PlayOneShot(std::string_view name, float volume) {
    if (const Ref<SoundManager> sounds = SoundManager::Instance())
        sounds->PlaySound(name, volume);
}

} // namespace Game
