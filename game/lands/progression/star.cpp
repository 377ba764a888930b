#include "game/lands/progression/star.h"

#include "engine/content/fields.h"
#include "engine/rendering/camera.h"
#include "framework/core/feedback/sound_manager.h"
#include "game/lands/land_system_container.h"
#include "game/lands/progression/star_manager.h"

namespace Game {

void Star::Describe(Fields& fields) {
    ResourceItem::Describe(fields);
    fields("collectSound", _collectSound);
}

// The star's face turns to the land's camera, which looks down at one fixed angle for the whole land.
void Star::OnEnable() {
    ResourceItem::OnEnable();
    Object& object = GetObject();
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    if (object.Children().empty() || !land || !land->sceneCamera)
        return;
    object.Child(0).SetRotation(land->sceneCamera->GetObject().Rotation());
}

void Star::PlayCollectEffect() {
    if (const Ref<StarManager> stars = StarManager::Instance())
        stars->PlaySpawnParticle(GetObject().Position());
    if (const Ref<SoundManager> sounds = SoundManager::Instance(); sounds && !_collectSound.empty())
        sounds->PlaySound(_collectSound);
}

} // namespace Game
