/*
 * Turns the player's presence in a trigger into a timed wait and reports each step to listeners
 * and subclasses. Entering, standing still and leaving all rewrite the one _zoneAction, which is
 * handed out by reference, so a listener that keeps it will see later steps too. ReadyForAction
 * means both that the zone has fired and that it is held shut, and in either case entering and
 * staying are ignored until something else rewrites the state. The remaining methods switch the
 * trigger, the markings or the whole object on and off, mostly with a scale tween.
 */
#include "framework/idle/zones/zone.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/characters/character.h"
#include "framework/idle/characters/player_character.h"

namespace VornikStudio {
namespace {

constexpr float kScaleInSeconds = 0.3f;
// Metres: the column in which a new zone looks for the player, as far as a floor zone's trigger reaches.
constexpr float kProbeRadius = 0.95f;
constexpr float kProbeHeight = 10;

IPlayerCharacter* PlayerOf(const Collider& collider) {
    return collider.GetObject().Get<IPlayerCharacter>();
}

} // namespace

void ZoneAction::SetFields(float newProgress, ZoneState newState, Character* newCharacter, Collider* newCollider) {
    *this = {newProgress, newState, newCharacter, newCollider};
}

bool ZoneAction::IsPlayerReady() const {
    // The state alone does not prove a player fired the zone, since the hold during scale-in uses
    // ReadyForAction too and may have no character yet.
    return zoneState == ZoneState::ReadyForAction && character && character->characterType == CharacterType::Player;
}

void Zone::Describe(Fields& fields) {
    fields("canvasHolder", _canvasHolder);
    fields("onZoneAction", onZoneAction)("onZoneReady", onZoneReady)("onZoneExit", onZoneExit);
    fields.Status("zoneState", _zoneAction.zoneState).Status("progress", _zoneAction.progress);
}

IPlayerCharacter& Zone::GetPlayer() const {
    return *_player;
}

float Zone::ActionStartDuration() {
    return GameSettings::Current().characterZoneWaitDuration;
}

Collider& Zone::ZoneCollider() {
    // Looked up on first use and then kept. The zone or one of its children must have a collider,
    // as the result is dereferenced unchecked.
    if (!_zoneCollider)
        _zoneCollider = GetObject().GetInChildren<Collider>(Search::IncludeInactive);
    return *_zoneCollider;
}

void Zone::OnCreate() {
    // The full size has to be noted before a tween shrinks the markings to 0. Only x is read, so
    // they are taken to be scaled evenly.
    if (_canvasHolder)
        _canvasScale = _canvasHolder->LocalScale().x;
}

void Zone::OnStart() {
    // This also wipes a hold that CheckSphereCast set before the first frame, so the flag has to
    // bring it back.
    _zoneAction = {};
    // A zone is often switched on and scaled in during a frame, and so reaches its first frame mid scale-in.
    if (_isScalingIn)
        _zoneAction.zoneState = ZoneState::ReadyForAction;
}

// The player's visit

void Zone::OnTriggerEnter(Collider& other) {
    IPlayerCharacter* player = PlayerOf(other);
    if (!player || _zoneAction.zoneState == ZoneState::ReadyForAction)
        return;
    _player = player;
    _zoneAction.SetFields(0, ZoneState::CharacterEnter, &player->GetCharacter(), &other);
    onZoneAction(_zoneAction);
}

void Zone::OnTriggerStay(Collider& other) {
    IPlayerCharacter* player = PlayerOf(other);
    // Walking about inside only pauses the wait: 0.6 seconds still, a few steps, then 0.4 seconds
    // still add up to 1 second.
    if (!player || !player->IsCharacterStopped() || _zoneAction.zoneState == ZoneState::ReadyForAction)
        return;
    _player = player;
    _timer += Time::Delta();
    const float wait = ActionStartDuration();
    // With a wait of 2 seconds, 1 second gives 0.5, and a last tick at 2.02 gives 1.01. A wait of
    // 0 would divide by zero, so the raw seconds are sent and the zone fires on this first tick.
    _zoneAction.SetFields(wait > 0 ? _timer / wait : _timer, ZoneState::CharacterStay, &player->GetCharacter(), &other);
    onZoneAction(_zoneAction);
    OnZoneUpdate(_zoneAction);
    if (_isReady || _timer < wait)
        return;

    _timer = 0;
    _isReady = true;
    // Set before the notifications, so that they all see a firing zone. From here the check at the
    // top turns further ticks away until the player leaves or the zone is reset.
    _zoneAction.zoneState = ZoneState::ReadyForAction;
    OnZoneUpdate(_zoneAction);
    onZoneReady();
    onZoneAction(_zoneAction);
}

void Zone::OnTriggerExit(Collider& other) {
    IPlayerCharacter* player = PlayerOf(other);
    if (!player)
        return;
    _isReady = false;
    _timer = 0;
    // Leaving replaces ReadyForAction, which opens the zone for the next visit, whether it had
    // fired or was held for a player already standing there.
    _zoneAction.SetFields(0, ZoneState::CharacterExit, &player->GetCharacter(), &other);
    onZoneExit();
    onZoneAction(_zoneAction);
    OnZoneUpdate(_zoneAction);
}

// Switching its trigger and its markings

void Zone::Reset() {
    _isReady = false;
    _zoneAction.progress = 0;
    _zoneAction.zoneState = ZoneState::Idle;
}

void Zone::SetZoneAvailable(float duration) {
    Reset();
    ZoneCollider().SetEnabled(true);
    if (!_canvasHolder)
        return;
    Tweens::Kill(*_canvasHolder); // A fade-out still under way would hide the markings again.
    _canvasHolder->SetActive(true);
    Tweens::Scale(*_canvasHolder, Vec3(_canvasScale), duration).Ease(Ease::InOutQuad);
}

void Zone::SetZoneUnavailable(float duration) {
    // The trigger goes off at once and only the markings take time, so a zone that is shrinking
    // can't be filled.
    SetZoneUnavailableOnInstant();
    if (!_canvasHolder)
        return;
    Tweens::Scale(*_canvasHolder, Vec3(0), duration).Ease(Ease::InOutQuad).OnComplete(this, [this] {
        _canvasHolder->SetActive(false);
    });
}

void Zone::SetZoneUnavailableOnInstant() {
    Reset();
    ZoneCollider().SetEnabled(false);
}

// Switching the whole object

Tween Zone::HideZone(float duration) {
    // An inactive object has no shrinking to show, so it takes the same short way as a duration of
    // 0.
    if (duration == 0 || !GetObject().IsActiveSelf()) {
        HideInitialZone();
        return {};
    }
    return Tweens::Scale(GetObject(), Vec3(0), duration).Ease(Ease::InOutQuad).OnComplete(this, [this] {
        HideInitialZone();
    });
}

void Zone::Dismiss(float duration, std::function<void()> onComplete) {
    // Switched off first, so the player can't fill the zone while it shrinks.
    ZoneCollider().SetEnabled(false);
    Tweens::Scale(GetObject(), Vec3(0), duration)
        .Ease(Ease::InBack)
        .OnComplete(this, [this, onComplete = std::move(onComplete)] {
            // Runs before the object is deactivated, so the callback still finds the zone as the
            // shrinking left it. It may be empty.
            if (onComplete)
                onComplete();
            HideInitialZone();
        });
}

void Zone::ShowZone(float duration) {
    Object& object = GetObject();
    // Has to be read before SetActive, after which the object would count as already shown and
    // would never grow in.
    const bool growsIn = duration != 0 && !object.IsActiveSelf();
    object.SetActive(true);
    if (growsIn)
        Tweens::Scale(object, object.LocalScale(), duration).From(0).Ease(Ease::OutBack);
}

void Zone::ShowZone() {
    GetObject().SetActive(true);
}

void Zone::HideInitialZone() {
    GetObject().SetActive(false);
}

void Zone::CheckSphereCast(bool isSphereCasting) {
    const Tween scaleIn = Tweens::Scale(GetObject(), 1, kScaleInSeconds).From(0);
    if (!isSphereCasting)
        return;
    // Held from the call on: a physics step may come before the tween's first.
    _isScalingIn = true;
    _zoneAction.zoneState = ZoneState::ReadyForAction;
    scaleIn.OnComplete(this, [this] { EndScaleIn(); });
}

void Zone::EndScaleIn() {
    _isScalingIn = false;
    // The trigger must be on for a player who stands here to be noticed leaving, which is what
    // ends the hold.
    ZoneCollider().SetEnabled(true);
    const auto hits = Physics::SphereCastAll(GetObject().Position(), kProbeRadius, kUp, kProbeHeight);
    const bool isOccupied = std::ranges::any_of(hits, [](const auto& hit) { return PlayerOf(*hit.collider); });
    // If occupied, the zone stays held until OnTriggerExit. If free, CharacterExit lets the next
    // entry start a wait as usual.
    _zoneAction.zoneState = isOccupied ? ZoneState::ReadyForAction : ZoneState::CharacterExit;
}

} // namespace VornikStudio
