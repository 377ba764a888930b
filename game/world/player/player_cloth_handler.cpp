/*
 * Switches the player's clothes when its area changes, and grows or shrinks the duck when a ride
 * starts or ends. Initialize subscribes to both events, so the area and boost handlers drive this
 * code without knowing it. Mounting moves the model root and scales the duck's parts over the same
 * half second, while the animation handler gets the matching riding action.
 */
#include "game/world/player/player_cloth_handler.h"

#include "engine/effects/particle_system.h"
#include "engine/tweens/tweens.h"
#include "game/world/player/player.h"
#include "game/world/player/player_model_handler.h"

namespace Game {
namespace {

constexpr float kMountSeconds = 0.5f;

} // namespace

void PlayerClothHandler::Describe(Fields& fields) {
    fields.Required("playerTransform", _playerTransform)("cafeCloths", _cafeCloths)("farmCloths", _farmCloths);
    fields("onClothChange", _onClothChange)("smokeTrail", _smokeTrail)("rideables", _rideables);
}

void PlayerClothHandler::Initialize(Player& player) {
    _player = player;
    player.areaHandler.onAreaChange.Subscribe(this, &PlayerClothHandler::SetCloth);
    player.playerRewardedBoostHandler.onRideableBoostStateChanged.Subscribe(this, &PlayerClothHandler::SetDuckState);
}

void PlayerClothHandler::InitialSetCloth(CurrentArea area) {
    for (const Ref<Object>& cloth : _cafeCloths)
        cloth->SetActive(IsCafe(area));
    // Runs second, so an object listed for both sides follows the farm rule.
    for (const Ref<Object>& cloth : _farmCloths)
        cloth->SetActive(!IsCafe(area));
}

void PlayerClothHandler::SetCloth(CurrentArea area) {
    // The effect accompanies the Default model; other models change clothes without it.
    if (_onClothChange && _player->playerModelHandler->CurrentModelType() == CharacterModelTypes::Default)
        _onClothChange->Play();
    InitialSetCloth(area);
}

void PlayerClothHandler::SetDuckState(bool open) {
    Tweens::Kill(_playerTransform);
    Tweens::LocalMove(_playerTransform, Axis::Y, open ? PlayerAltitudeHandler::kDuckAltitude : 0, kMountSeconds);
    if (open) {
        _player->CurrentAnimation()->SetRideableAction(RideableMovementTypes::Duck);
        OpenRideable();
    } else {
        _player->CurrentAnimation()->StopRideableAction();
        CloseRideable();
    }
}

void PlayerClothHandler::OpenRideable() {
    for (const Ref<Object>& part : _rideables) {
        // A shrink left over from CloseRideable would end by switching the part off in the middle
        // of the new ride. This happens when one ride replaces another, as the close and open
        // calls then follow directly.
        Tweens::Kill(part);
        part->SetActive(true);
        // Still inactive after being switched on means that a parent is off. The part then gets
        // its full size at once instead of a tween.
        if (!part->IsActive()) {
            part->SetLocalScale(1);
            continue;
        }
        Tweens::Scale(part, 1.0f, kMountSeconds).From(0).Ease(Ease::Linear).OnComplete(this, [this] {
            ShowSmokeTrail(false);
        });
    }
}

void PlayerClothHandler::CloseRideable() {
    for (const Ref<Object>& part : _rideables) {
        Tweens::Kill(part);
        // A part that can't be seen needs no shrinking, but its own flag is cleared so that it
        // doesn't appear when its parent is switched on again.
        if (!part->IsActive()) {
            part->SetActive(false);
            continue;
        }
        Tweens::Scale(part, 0.0f, kMountSeconds).Ease(Ease::Linear).OnComplete(this, [this, part] {
            ShowSmokeTrail(true);
            // Done at the end of the tween, since switching the part off earlier would hide the
            // shrinking.
            part->SetActive(false);
        });
    }
}

void PlayerClothHandler::ShowSmokeTrail(bool shown) {
    if (_smokeTrail)
        _smokeTrail->SetActive(shown);
}

} // namespace Game
