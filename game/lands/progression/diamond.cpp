#include "game/lands/progression/diamond.h"

#include "engine/content/fields.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "game/lands/progression/diamond_manager.h"
#include "game/lands/progression/progress_token_motion.h"

namespace Game {

void Diamond::Describe(Fields& fields) {
    ResourceItem::Describe(fields);
    fields("collectSound", _collectSound);
}

void Diamond::OnEnable() {
    ResourceItem::OnEnable();
    FaceLandCamera(GetObject());
}

void Diamond::PlayCollectEffect() {
    if (const Ref<DiamondManager> manager = DiamondManager::Instance())
        manager->PlaySpawnParticle(GetObject().Position());
    PlayTokenSound(_collectSound);
}

void SpendDiamond::StartEffect(Vec3 targetPosition, float seconds) {
    Object& object = GetObject();
    Tweens::Kill(object);
    Tweens::Move(object, targetPosition, seconds).Ease(Ease::Linear);
    Tweens::Scale(object, 0.0f, seconds).Ease(Ease::InBack).OnComplete(this, [this] {
        Tweens::Kill(GetObject());
        Pool::Despawn(GetObject());
    });
}

} // namespace Game
