/*
 * Swaps the character model and then brings whatever depends on it into line: the animation layer,
 * the cutters' mounts and the hitter's bat. The animated way starts a spin and a punch in scale,
 * waits half a second in a routine and then makes the same plain change. Initialize supplies the
 * player; without it a plain change still swaps the model but leaves the tools alone, while the
 * animated one needs the player from the start.
 */
#include "game/world/player/player_model_handler.h"

#include "engine/effects/particle_system.h"
#include "engine/tweens/tweens.h"
#include "game/world/player/player.h"
#include "game/world/player/player_hitter.h"

namespace Game {
namespace {

constexpr int kSpins = 3;
constexpr float kSpinSeconds = 0.75f;
constexpr float kSecondsBeforeChange = 0.5f;
constexpr Vec3 kPunchScale{0.15f};
constexpr float kPunchSeconds = 1.25f;
constexpr int kPunchVibrato = 5;

} // namespace

void PlayerModelHandler::Describe(Fields& fields) {
    CharacterModelHandler::Describe(fields);
    fields("grottleCosmeticParticle", _grottleCosmeticParticle);
}

void PlayerModelHandler::Initialize(Player& player) {
    _player = player;
}

void PlayerModelHandler::ChangeCurrentModelType(CharacterModelTypes targetType) {
    // Goes first, so that the calls below ask for the animation handler and cutter type after the
    // change.
    CharacterModelHandler::ChangeCurrentModelType(targetType);
    if (targetType == CharacterModelTypes::TobinGrottle)
        CurrentModelAnimationHandler()->SetGrottleLayer();

    // During a ride the cutters stay on the duck's mounts. When it ends, the boost handler asks
    // for the cutter type again and so picks up a look changed on the way.
    if (!_player || _player->playerRewardedBoostHandler.IsOnRideable())
        return;
    _player->SetCutterPlaces(ReturnCutterType());
    if (_player->playerHitter)
        _player->playerHitter->SetHitterPlace(ReturnCutterType());
}

void PlayerModelHandler::ChangeCurrentModelTypeWithTween(CharacterModelTypes targetType) {
    Object& models = GetObject();
    // Three turns of 0.75 seconds make 2.25 seconds. The model changes after 0.5, about two thirds
    // into the first turn, so the new look finishes the whirl. The linear ease keeps the speed
    // even from one turn to the next, and the last step clears any leftover rotation.
    Tweens::LocalRotate(models, kUp * 360.0f, kSpinSeconds, Turn::Add)
        .Ease(Ease::Linear)
        .Loops(kSpins)
        .OnComplete(this, [&models] { models.SetLocalRotation(kNoRotation); });
    // A punch on top of another would settle at the wrong size.
    Tweens::Complete(_player->GetObject());
    Tweens::PunchScale(_player->GetObject(), kPunchScale, kPunchSeconds, kPunchVibrato);
    Start(ChangeInMidSpin(targetType));
}

Routine PlayerModelHandler::ChangeInMidSpin(CharacterModelTypes targetType) {
    if (_grottleCosmeticParticle)
        _grottleCosmeticParticle->Play();
    co_await RealSeconds(kSecondsBeforeChange);
    if (_grottleCosmeticParticle)
        _grottleCosmeticParticle->Stop();
    ChangeCurrentModelType(targetType);
}

} // namespace Game
