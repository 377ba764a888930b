/*
 * Bars or frees a land's gate according to a stored flag. At the start the flag is loaded and
 * applied to the obstacle, images, lamps and door together through `SetLockActive`. Paying goes
 * through `CloseObstacleWithTween`, which stores the open state first and frees the way after the
 * fade.
 */
#include "game/world/zones/episode_lock.h"

#include "engine/models/model_renderer.h"
#include "engine/tweens/tweens.h"
#include "framework/core/saves/saves.h"
#include "game/lands/land_system_container.h"
#include "game/lands/map_controller.h"
#include "game/world/farm/door.h"

namespace Game {

// A container whose scene is Null counts as no container; with no map controller either, the
// result is Null.
GameScenes CurrentLand() {
    if (const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
        land && land->gameScene != GameScenes::Null)
        return land->gameScene;
    const Ref<MapController> map = MapController::Instance();
    return map ? map->CurrentGameScene() : GameScenes::Null;
}

void EpisodeLock::Describe(Fields& fields) {
    fields("episodeLockKey", episodeLockKey)("lockImage", lockImage)("overlayImage", overlayImage);
    fields("navMeshObstacle", navMeshObstacle)("door", door)("lockedLights", lockedLights)("openLights", openLights);
    fields("forceClose", forceClose);
    fields.Status("isLockActive", _isLockActive);
}

std::string EpisodeLock::StoredKey() const {
    // Built anew at each call, so the record follows the current land. Changing the key or a
    // land's member name loses sight of what was stored.
    return episodeLockKey + std::string(Engine::NameOf(CurrentLand()));
}

void EpisodeLock::OnStart() {
    // Stored before `Load`, which then reads false and frees the way in the same start. Setting
    // `forceClose` later has no effect on this start.
    if (forceClose)
        Saves::Save(StoredKey(), false);
    Load();
}

void EpisodeLock::Load() {
    // The stored value means "still locked", so a land without a record starts barred.
    _isLockActive = Saves::Load(StoredKey(), true);
    if (_isLockActive)
        OpenObstacle();
    else
        CloseObstacle();
}

void EpisodeLock::OpenObstacle() {
    SetLockActive(true);
}

void EpisodeLock::CloseObstacle() {
    SetLockActive(false);
}

// A standing lock bars the way and shows its sign and red lamps, and keeps the door from opening.
void EpisodeLock::SetLockActive(bool isActive) {
    // Applies the state without storing it; the saving is left to `OnStart` and
    // `CloseObstacleWithTween`.
    _isLockActive = isActive;
    if (navMeshObstacle)
        navMeshObstacle->SetActive(isActive);
    SetImagesShown(isActive);
    SetLights(isActive);
    if (door && isActive)
        door->SetInactive();
    else if (door)
        door->SetActive();
}

// The lamps turn at once, as a sign of the payment; the sign fades, and the way is free once it has gone.
void EpisodeLock::CloseObstacleWithTween() {
    // Saved before the 0.8 second fade, so a game that ends during it finds the lock open next
    // time. Until the fade is over, `IsLockActive` still returns true.
    Saves::Save(StoredKey(), false);
    SetLights(false);
    const auto fade = [this](const Ref<ModelRenderer>& image) {
        // The callbacks hold their own reference to the image and test it, as they run long after
        // `fade` has returned.
        return Tweens::Value(this, image->tint.a, 0.0f, kFadeSeconds,
                             [image](float alpha) {
                                 if (image)
                                     image->tint.a = alpha;
                             })
            .OnComplete(this, [image] {
                if (image)
                    image->GetObject().SetActive(false);
            });
    };
    if (overlayImage)
        fade(overlayImage);
    // The way waits for the sign's fade, not the overlay's. Without a sign it is freed at once.
    if (lockImage)
        fade(lockImage).OnComplete(this, [this] { CloseObstacle(); });
    else
        CloseObstacle();
}

void EpisodeLock::SetImagesShown(bool isShown) {
    for (const Ref<ModelRenderer>& image : {lockImage, overlayImage}) {
        if (!image)
            continue;
        // Restored on hiding too, so that a faded image is opaque when it is next shown.
        image->tint.a = 1;
        image->GetObject().SetActive(isShown);
    }
}

void EpisodeLock::SetLights(bool isLocked) {
    for (const Ref<Object>& light : lockedLights)
        if (light)
            light->SetActive(isLocked);
    for (const Ref<Object>& light : openLights)
        if (light)
            light->SetActive(!isLocked);
}

} // namespace Game
