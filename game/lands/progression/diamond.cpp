/*
 * Plays the sparkle through the diamond manager, if there is one, and runs the flight of a spent
 * diamond.
 */
#include "game/lands/progression/diamond.h"

#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "game/lands/progression/diamond_manager.h"

namespace Game {

void Diamond::PlaySparkle(Vec3 position) {
    if (const Ref<DiamondManager> manager = DiamondManager::Instance())
        manager->PlaySpawnParticle(position);
}

void SpendDiamond::StartEffect(Vec3 targetPosition, float seconds) {
    Object& object = GetObject();
    Tweens::Kill(object);
    Tweens::Move(object, targetPosition, seconds).Ease(Ease::Linear);
    // Both tweens take the same time, so the end of the shrinking marks the arrival. Leftover
    // tweens are killed before the object returns to its pool.
    Tweens::Scale(object, 0.0f, seconds).Ease(Ease::InBack).OnComplete(this, [this] {
        Tweens::Kill(GetObject());
        Pool::Despawn(GetObject());
    });
}

} // namespace Game
