/*
 * Runs the player's vacuum and the robot's cleaning device, which share `DustSuction` for wiping
 * dust and pulling in trash. `Initialize` reads the land's settings and leaves the vacuum off; a
 * cleaner zone then calls `Activate`, and `OnUpdate` works each frame until `Deactivate`. The end
 * of cleaning reaches the vacuum through the dust producer's event. Zones and the progress bar
 * follow it through two static events. The device has no events or hand checks, only an on and off
 * switch.
 */
#include "game/customers/cleaning/dust_cleaner.h"

#include "engine/content/fields.h"
#include "engine/effects/paint_mask.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/rendering/dust_layer.h"
#include "engine/scene/object.h"
#include "engine/scene/roster.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tweens/tweens.h"
#include "framework/core/feedback/sound_manager.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/characters/player_brain.h"
#include "framework/idle/stacks/base_stack.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/customers/cleaning/dust_producer.h"
#include "game/customers/cleaning/trash.h"
#include "game/lands/land_system_container.h"
#include "game/lands/map_controller.h"
#include "game/world/player/player.h"
#include "platform/log.h"

namespace Game {

void DustSuction::Work(const Object& nozzle, float radius, Object& pulledIn) {
    // Every dust layer under the nozzle is wiped: the land's and a tutorial area's alike.
    for (const Ref<DustLayer>& layer : Shared<Roster<DustLayer>>().All())
        if (layer)
            if (PaintMask* mask = layer->GetObject().Get<PaintMask>())
                mask->Paint(nozzle.Position(), radius);
    // The cast is only 0.1 long, so it finds little more than what lies within `radius` of the
    // nozzle.
    const std::vector<RaycastHit> hits =
        Physics::SphereCastAll(nozzle.Position(), radius, nozzle.Forward(), kCastDistance);
    // Caps the work of one call at 60 hits, however crowded the floor is.
    for (std::size_t index = 0; index < hits.size() && index < kMaxHits; ++index) {
        const RaycastHit& hit = hits[index];
        if (!hit.collider)
            continue;
        // The collider may sit on a child of the trash, hence the search through the parents. The
        // same piece can be hit in many frames, or through several colliders at once, so trash
        // already being pulled is passed over.
        if (DroppedTrash* trash = hit.collider->GetObject().GetInParents<DroppedTrash>(); trash && !trash->isPulled)
            trash->PulledByCleaner(pulledIn);
    }
}

// Prefers the player registered with the land and searches the scene only when there is none.
// Callers must be ready for null.
Player* DustPlayer() {
    if (const Ref<LandSystemContainer> land = LandSystemContainer::Instance(); land && land->player)
        return land->player.Get();
    return FindFirst<Player>();
}

DustCleaner* PlayerVacuum() {
    Player* player = DustPlayer();
    // Inactive objects are searched too, so that a vacuum that is switched off is still found.
    return player ? player->GetObject().GetInChildren<DustCleaner>(Search::IncludeInactive) : nullptr;
}

// The vacuum

Event<>& DustCleaner::onDustCleanerActivated() {
    static Event<> event;
    return event;
}

Event<>& DustCleaner::onDustCleanerDeactivated() {
    static Event<> event;
    return event;
}

void DustCleaner::Describe(Fields& fields) {
    fields("model", _model)("tweeningMachineParts", _tweeningMachineParts)("pullInParticle", _pullInParticle);
    fields("pulledInTransform", _pulledInTransform)("vacuumSound", _vacuumSound)("spraySound", _spraySound);
    fields.Method("Activate", [this] { Activate(); }).Method("Deactivate", [this] { Deactivate(); });
    fields.Status("isActive", isActive).Status("cleaningRadius", cleaningRadius);
    fields.Status("speedMultiplier", _speedMultiplier).Status("isPlayingFeedbacks", _isPlayingFeedbacks);
    fields.Status("isHandAvailable", _player ? IsHandAvailable() : false);
}

void DustCleaner::Initialize() {
    _dustProducer = LandDustProducer();
    // A land that remote configuration leaves out keeps the record's defaults, and its vacuum is never handed out.
    const CleaningMapConfigs* map = FindCleaningMapConfigs(_dustProducer ? _dustProducer->Land() : CurrentDustLand());
    const CleaningMapConfigs defaults;
    // Both values are overwritten in either case: for a land without a record they come from the
    // defaults of `CleaningMapConfigs`, not from this class's initial values.
    _speedMultiplier = (map ? *map : defaults).speedMultiplier;
    cleaningRadius = (map ? *map : defaults).cleaningRadius;
    cleaningVolume = RemoteConfigData::Configs().cleaningSystemConfigs.cleaningVolume;
    _player = GetObject().GetInParents<Player>();
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) {
        _vacuumSource = sounds->GetAudioSource(_vacuumSound);
        _spraySource = sounds->GetAudioSource(_spraySound);
    }
    // Without a target of its own, trash is drawn to the vacuum's object.
    if (!_pulledInTransform)
        _pulledInTransform = GetObject();
    // Puts every part into the off state. It has to follow the player lookup, because it also
    // resets the player's speed; if the vacuum was still on, listeners are told that it went off.
    Deactivate();

    // Initializing again on the same land must not subscribe twice; `OnMapDestroyed` clears the
    // flag so that the next land subscribes anew.
    if (_isSubscribed)
        return;
    _isSubscribed = true;
    MapController::onMapChange().Subscribe(this, &DustCleaner::OnMapDestroyed);
    if (_dustProducer)
        _dustProducer->onCleaningCompleted.Subscribe(this, &DustCleaner::OnCleaningCompleted);
    PopUpCanvas::onPopUpStateChange().Subscribe(this, &DustCleaner::UpdateSound);
}

bool DustCleaner::IsHandAvailable() const {
    if (!_player || _player->playerRewardedBoostHandler.IsRidingTracktor())
        return false;
    // A player without a stack handler has nothing to carry with, so the hands count as free.
    if (!_player->stackHandler)
        return true;
    // A load in any one of the three places is enough to refuse the vacuum, even if it is on the
    // back.
    for (const StackPlaces place : {StackPlaces::WorkerHand, StackPlaces::Garbage, StackPlaces::WorkerBack})
        if (_player->stackHandler->IsCarryingAt(place))
            return false;
    return true;
}

void DustCleaner::Activate() {
    // `_player` is used unchecked below because `IsHandAvailable` returns false without one. An
    // override of that method has to keep this promise.
    if (isActive || !IsHandAvailable())
        return;
    PlayFeedbacks();
    if (_player->playerBrain)
        _player->playerBrain->AddSpeedMultiplier(SpeedEffectTypes::VacuumSpeedup, _speedMultiplier);
    // Listeners run while `isActive` is still false, and those of `Deactivate` while it is still
    // true. They must go by which event came, not by the flag.
    onDustCleanerActivated()();
    SetShown(true);
    isActive = true;
    if (_pullInParticle)
        _pullInParticle->Play();
    _player->playerRewardedBoostHandler.ActivateCleaner();
    if (_tweeningMachineParts) {
        Tweens::Kill(_tweeningMachineParts);
        // A killed pulse can leave the nozzle at any height, so it starts again from full scale.
        // It then stretches to 1.22 along Y and back, 0.28 seconds each way.
        _tweeningMachineParts->SetLocalScale(Vec3(1));
        Tweens::Scale(_tweeningMachineParts, Axis::Y, kNozzlePulseScale, kNozzlePulseSeconds)
            .Ease(Ease::InOutSine)
            .Loops(Tween::kEndless, Loop::Yoyo);
    }
}

void DustCleaner::Deactivate() {
    StopFeedbacks();
    // Writes 1 under the same effect type that `Activate` used, which replaces the vacuum's
    // speed-up with a neutral factor.
    if (_player && _player->playerBrain)
        _player->playerBrain->AddSpeedMultiplier(SpeedEffectTypes::VacuumSpeedup, 1);
    // `Initialize` calls this on a vacuum that is already off. Remembering the state keeps the
    // boost handler and the listeners from hearing of an end that had no beginning.
    const bool wasActive = isActive;
    if (_player && wasActive)
        _player->playerRewardedBoostHandler.DeactivateCleaner();
    SetShown(false);
    if (wasActive)
        onDustCleanerDeactivated()();
    if (_pullInParticle)
        _pullInParticle->Stop();
    if (_tweeningMachineParts)
        Tweens::Kill(_tweeningMachineParts);
    isActive = false;
}

void DustCleaner::SetShown(bool isShown) {
    if (_model)
        _model->SetActive(isShown);
}

void DustCleaner::OnUpdate() {
    if (!isActive || !_pulledInTransform)
        return;
    // The component's own object serves as the nozzle, so its position and forward direction
    // decide what is cleaned.
    DustSuction::Work(GetObject(), cleaningRadius, *_pulledInTransform);
}

// The flag pairs each start of the two loops with one stop, however often `Activate` and the
// pop-up handler call in. It is set even when there is no sound manager.
void DustCleaner::PlayFeedbacks() {
    if (_isPlayingFeedbacks)
        return;
    _isPlayingFeedbacks = true;
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) {
        sounds->PlaySoundLoop(_spraySource, cleaningVolume);
        sounds->PlaySoundLoop(_vacuumSource, cleaningVolume);
    }
}

void DustCleaner::StopFeedbacks() {
    if (!_isPlayingFeedbacks)
        return;
    _isPlayingFeedbacks = false;
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) {
        sounds->StopSoundLoop(_spraySource);
        sounds->StopSoundLoop(_vacuumSource);
    }
}

// Silences the motor while a pop-up is open, without switching the vacuum off. When one of two
// pop-ups closes, `IsAnyPopUpOpen` still holds the sound back; it resumes once none is left.
void DustCleaner::UpdateSound(bool isOpened, int /*instanceId*/) {
    if (!isActive)
        return;
    const Ref<PopUpCanvas> popUps = PopUpCanvas::Instance();
    if (isOpened || (popUps && popUps->IsAnyPopUpOpen()))
        StopFeedbacks();
    else
        PlayFeedbacks();
}

// Going through `Deactivate` also raises the deactivation event, by which the cleaner zones bring
// their model back.
void DustCleaner::OnCleaningCompleted() {
    Deactivate();
}

void DustCleaner::OnMapDestroyed() {
    StopFeedbacks();
    MapController::onMapChange().Unsubscribe(this);
    if (_dustProducer)
        _dustProducer->onCleaningCompleted.Unsubscribe(this);
    PopUpCanvas::onPopUpStateChange().Unsubscribe(this);
    // Lets the next `Initialize` subscribe again, then to the producer it finds at that time.
    _isSubscribed = false;
}

// The robot's kit

void CleanerDevice::Describe(Fields& fields) {
    fields("cleaningRadius", _cleaningRadius)("pullInParticle", _pullInParticle);
    fields("pulledInTransform", _pulledInTransform);
    fields.Status("isActive", isActive);
}

// Unlike the vacuum, the device takes its radius from its own fields and not from remote
// configuration, and it subscribes to nothing: whoever owns it must switch it off.
void CleanerDevice::Initialize() {
    _dustProducer = LandDustProducer();
    if (!_pulledInTransform)
        _pulledInTransform = GetObject();
    Deactivate();
}

void CleanerDevice::Activate() {
    isActive = true;
    if (_pullInParticle)
        _pullInParticle->Play();
}

void CleanerDevice::Deactivate() {
    if (_pullInParticle)
        _pullInParticle->Stop();
    isActive = false;
}

// The device's own object is the nozzle here, just as with the vacuum.
void CleanerDevice::OnUpdate() {
    if (isActive && _pulledInTransform)
        DustSuction::Work(GetObject(), _cleaningRadius, *_pulledInTransform);
}

} // namespace Game
