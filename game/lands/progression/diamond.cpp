#include "game/lands/progression/diamond.h"

#include "engine/content/fields.h"
#include "engine/rendering/camera.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "framework/core/feedback/sound_manager.h"
#include "game/lands/land_system_container.h"
#include "game/lands/progression/diamond_manager.h"

namespace Game {

void Diamond::Describe(Fields& fields) {
    ResourceItem::Describe(fields);
    fields("collectSound", _collectSound);
}

// The diamond's face turns to the land's camera, which looks down at one fixed angle for the whole land.
void Diamond::OnEnable() {
    ResourceItem::OnEnable();
    Object& object = GetObject();
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    if (object.Children().empty() || !land || !land->sceneCamera)
        return;
    object.Child(0).SetRotation(land->sceneCamera->GetObject().Rotation());
}

void Diamond::PlayCollectEffect() {
    if (const Ref<DiamondManager> diamonds = DiamondManager::Instance())
        diamonds->PlaySpawnParticle(GetObject().Position());
    if (const Ref<SoundManager> sounds = SoundManager::Instance(); sounds && !_collectSound.empty())
        sounds->PlaySound(_collectSound);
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
