#include "game/lands/progression/star.h"

#include "engine/content/fields.h"
#include "game/lands/progression/progress_token_motion.h"
#include "game/lands/progression/star_manager.h"

namespace Game {

void Star::Describe(Fields& fields) {
    ResourceItem::Describe(fields);
    fields("collectSound", _collectSound);
}

void Star::OnEnable() {
    ResourceItem::OnEnable();
    FaceLandCamera(GetObject());
}

void Star::PlayCollectEffect() {
    if (const Ref<StarManager> manager = StarManager::Instance())
        manager->PlaySpawnParticle(GetObject().Position());
    PlayTokenSound(_collectSound);
}

} // namespace Game
