/*
 * Passes a star's sparkle on to the star manager; without a manager none plays.
 */
#include "game/lands/progression/star.h"

#include "game/lands/progression/star_manager.h"

namespace Game {

void Star::PlaySparkle(Vec3 position) {
    if (const Ref<StarManager> manager = StarManager::Instance())
        manager->PlaySpawnParticle(position);
}

} // namespace Game
