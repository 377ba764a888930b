/*
 * Cuts grass for players and workers and drives the effects that go with it. Walking into a
 * field's trigger makes it the cutter's current field and subscribes the effects to the field's
 * events; each physics step then paints the canvas and advances the field's progress, whose events
 * come back as sound and haptics. Leaving, or losing the right to cut, undoes all of this through
 * OnSuccessfulExit. The player's cutter adds swappable looks, a slowdown and a lift, the worker's
 * only a movement animation. SetReferences must come before a player's cutter enters a field, as
 * the entrance uses the player unchecked.
 */
#include "game/workers/fields/grass_cutter.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/effects/paint_mask.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "framework/core/feedback/feedback_manager.h"
#include "framework/core/feedback/sound_manager.h"
#include "game/workers/fields/cutter_support.h"
#include "game/workers/fields/grass_field.h"
#include "game/workers/worker.h"
#include "game/world/player/player.h"

namespace Game {

using CutterSupport::GrowIn;
using CutterSupport::ShrinkAway;

// Effects

void GrassCutterFeedbackHandler::Describe(Fields& fields) {
    fields("grassCutterModel", grassCutterModel)("sawBladeTransforms", sawBladeTransforms)("whirlwind", whirlwind);
}

void GrassCutterFeedbackHandler::FeedBackUpdate() {
    if (!isCutting)
        return;
    const Quat turn = FromEuler(kUp * (kBladeDegreesPerSecond * Time::Delta()));
    // Multiplied on the right, so each blade spins about its own up axis however the mower is
    // tilted.
    for (const Ref<Object>& blade : sawBladeTransforms)
        if (blade)
            blade->SetLocalRotation(blade->LocalRotation() * turn);
}

void GrassCutterFeedbackHandler::PlayGrassFieldFeedbacks() {
    if (grassCutterModel)
        GrowIn(*grassCutterModel);
    isCutting = true;
    if (whirlwind)
        whirlwind->Play();
}

void GrassCutterFeedbackHandler::StopGrassFieldFeedbacks() {
    if (grassCutterModel)
        ShrinkAway(*grassCutterModel);
    isCutting = false;
    if (whirlwind)
        whirlwind->Stop();
}

void GrassCutterModels::Describe(Fields& fields) {
    // movementTypes holds the CutterTypes value by which SetGrassCutterModel finds this look.
    fields("movementTypes", movementTypes)("rotationParticleSystem", rotationParticleSystem);
    fields.Required("modelTransform", modelTransform)("sawBladeTransform", sawBladeTransform);
    fields("accessoriesToClose", accessoriesToClose);
}

// The player's looks are its own: it names no mower of the plain kind.
void PlayerGrassCutterFeedbackHandler::Describe(Fields& fields) {
    fields("machineSoundAudioSource", _machineSoundAudioSource)("grassSpawnSound", _grassSpawnSound);
    fields.Required("modelTransforms", _modelTransforms);
    if (fields.IsReading() && _modelTransforms.empty())
        fields.Fail("modelTransforms needs at least the walking player's look");
}

// Copies the look into the base class's fields, so that the plain blade, mower and whirlwind code
// works on whichever look is worn. The pointer leads into _modelTransforms, which must not be
// resized while a look is worn.
void PlayerGrassCutterFeedbackHandler::Wear(const GrassCutterModels& model) {
    _currentGrassCutterModel = &model;
    grassCutterModel = model.modelTransform;
    sawBladeTransforms = model.sawBladeTransform;
    whirlwind = model.rotationParticleSystem;
}

void PlayerGrassCutterFeedbackHandler::SetReferences(PlayerGrassCutter& cutter) {
    _playerGrassCutter = &cutter;
    if (!_modelTransforms.empty())
        Wear(_modelTransforms.front());
}

void PlayerGrassCutterFeedbackHandler::SetGrassCutterModel(CutterTypes type) {
    const auto next = std::ranges::find(_modelTransforms, type, &GrassCutterModels::movementTypes);
    if (next == _modelTransforms.end())
        return;
    // Must come before SwapLook: an accessory that both looks put away is first shown whole, then
    // put away again for the new look. The other way round it would stay in sight mid-cut.
    if (_currentGrassCutterModel)
        CutterSupport::ShowAllWhole(_currentGrassCutterModel->accessoriesToClose);
    // Kept aside because Wear overwrites both fields, and the old mower and whirlwind still have
    // to be put away.
    const Ref<Object> oldMower = grassCutterModel;
    const Ref<ParticleSystem> oldWhirlwind = whirlwind;
    Wear(*next);
    CutterSupport::SwapLook(_playerGrassCutter ? _playerGrassCutter->GetPlayer() : nullptr, oldMower, grassCutterModel,
                            next->accessoriesToClose, isCutting);
    if (!isCutting)
        return;
    // A whirlwind shared by both looks is left running.
    if (oldWhirlwind && oldWhirlwind != whirlwind)
        oldWhirlwind->Stop();
    if (whirlwind)
        whirlwind->Play();
}

void PlayerGrassCutterFeedbackHandler::OnGrassCollectableSpawned() {
    if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance())
        feedback->GenerateHaptic(HapticType::SoftImpact);
}

void PlayerGrassCutterFeedbackHandler::OnGrassBladeCut(Vec3) {
    // The timer tells a first cut from one in a run. Each cut refills it, but only a cut after a
    // quiet spell starts the loop and the haptic, so a steady mow does not restart them at every
    // blade.
    const bool wasQuiet = _pitchTimer <= 0;
    _pitchTimer = kCutSoundSeconds;
    if (!wasQuiet)
        return;
    if (const Ref<SoundManager> sounds = SoundManager::Instance(); sounds && _grassSpawnSound)
        sounds->PlaySoundLoop(_grassSpawnSound);
    if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance())
        feedback->GenerateHaptic(HapticType::GrassCut);
}

void PlayerGrassCutterFeedbackHandler::FeedBackUpdate() {
    GrassCutterFeedbackHandler::FeedBackUpdate();
    // Counts down from the last cut, and the loop stops on the first update that finds the timer
    // run out. OnUpdate calls this outside fields too, so the cutting sound can still end after
    // the cutter has left.
    if (_pitchTimer > 0) {
        _pitchTimer -= Time::Delta();
        return;
    }
    if (const Ref<SoundManager> sounds = SoundManager::Instance(); sounds && _grassSpawnSound)
        sounds->StopSoundLoop(_grassSpawnSound);
}

void PlayerGrassCutterFeedbackHandler::PlayGrassFieldFeedbacks() {
    GrassCutterFeedbackHandler::PlayGrassFieldFeedbacks();
    if (const Ref<SoundManager> sounds = SoundManager::Instance(); sounds && _machineSoundAudioSource)
        sounds->PlaySoundLoop(_machineSoundAudioSource);
    if (_currentGrassCutterModel)
        CutterSupport::PutAwayAll(_currentGrassCutterModel->accessoriesToClose);
}

void PlayerGrassCutterFeedbackHandler::StopGrassFieldFeedbacks() {
    GrassCutterFeedbackHandler::StopGrassFieldFeedbacks();
    if (const Ref<SoundManager> sounds = SoundManager::Instance(); sounds && _machineSoundAudioSource)
        sounds->StopSoundLoop(_machineSoundAudioSource);
    if (_currentGrassCutterModel)
        CutterSupport::GrowInAll(_currentGrassCutterModel->accessoriesToClose);
}

// Any cutter

void GrassCutter::Describe(Fields& fields) {
    fields("brushRadius", brushRadius).Status("isCutting", IsCutting());
}

void GrassCutter::OnTriggerEnter(Collider& other) {
    // One field at a time: a second field touched while the first is current is ignored, and so is
    // one entered while CanCut refuses.
    if (_currentGrassField || !CanCut())
        return;
    if (auto* field = other.GetObject().Get<GrassField>()) {
        _currentGrassFieldCollider = other;
        OnSuccessfulEntrance(*field);
    }
}

void GrassCutter::OnTriggerExit(Collider& other) {
    // Compared by collider, so leaving some other trigger does not end the cutting.
    if (_currentGrassFieldCollider == &other)
        OnSuccessfulExit();
}

void GrassCutter::OnPhysicsStep() {
    if (!_currentGrassField)
        return;
    if (!CanCut()) {
        // Out of the field as far as cutting goes, though still in it: only walking in again starts it anew.
        OnSuccessfulExit();
        return;
    }
    // A field that regrows keeps its cutters, which idle until it can be cut again.
    if (!_currentGrassField->IsCutable())
        return;
    // brushRadius reaches only the canvas. The progress handler is given the cutter itself and
    // decides which points are cut, so a wider brush alone does not speed up progress.
    _currentGrassField->Canvas().Paint(GetObject().Position(), brushRadius);
    _currentGrassField->GetGrassProgressHandler().UpdateAfterCut(GetObject());
}

void GrassCutter::OnUpdate() {
    FeedbackHandler().FeedBackUpdate();
}

void GrassCutter::OnSuccessfulEntrance(GrassField& field) {
    _currentGrassField = field;
    GrassCutterFeedbackHandler& effects = FeedbackHandler();
    effects.PlayGrassFieldFeedbacks();
    // Subscribed under this cutter's address, the key OnSuccessfulExit unsubscribes with. The
    // lambdas hold the effects by reference, so these must outlive the subscriptions.
    field.GetGrassSpawnHandler().onCollectableSpawned.Subscribe(this,
                                                                [&effects] { effects.OnGrassCollectableSpawned(); });
    field.GetGrassProgressHandler().onProgressChanged.Subscribe(
        this, [&effects](Vec3 point, Vec3 forward, float ratio) { effects.OnProgressChanged(point, forward, ratio); });
    field.GetGrassProgressHandler().onGrassBladeCut.Subscribe(
        this, [&effects](Vec3 point) { effects.OnGrassBladeCut(point); });
    OnOnGrassActivenessChanged(true);
}

void GrassCutter::OnSuccessfulExit() {
    // Emptied before anything else, so that code called from here on already finds the cutter out
    // of the field, and a repeated call returns below without stopping the effects twice.
    const Ref<GrassField> field = std::exchange(_currentGrassField, nullptr);
    _currentGrassFieldCollider = nullptr;
    if (!field)
        return;
    field->GetGrassSpawnHandler().onCollectableSpawned.Unsubscribe(this);
    field->GetGrassProgressHandler().onProgressChanged.Unsubscribe(this);
    field->GetGrassProgressHandler().onGrassBladeCut.Unsubscribe(this);
    FeedbackHandler().StopGrassFieldFeedbacks();
    OnOnGrassActivenessChanged(false);
}

// The player's

void PlayerGrassCutter::GrassCutterPlaceByType::Describe(Fields& fields) {
    fields("cutterTypes", cutterTypes)("targetPlace", targetPlace);
    fields("colliderRadius", colliderRadius)("brushSize", brushSize);
}

void PlayerGrassCutter::Describe(Fields& fields) {
    GrassCutter::Describe(fields);
    fields("feedbackHandler", _feedbackHandler).Required("grassCutterPlaceByTypes", _grassCutterPlaceByTypes);
    fields("slowDownEffect", _slowDownEffect).Status("currentCutterType", _currentCutterType);
}

void PlayerGrassCutter::SetReferences(Player& player) {
    _player = player;
    _feedbackHandler.SetReferences(*this);
}

void PlayerGrassCutter::Initialize() {
    // Fetched before SetCutterPlace, which sets the radius only on a collider it already has.
    _cutterCollider = GetObject().Require<SphereCollider>();
    SetCutterPlace(CutterTypes::Default);
}

void PlayerGrassCutter::SetCutterPlace(CutterTypes type) {
    // A type without an entry changes nothing, not even the current type.
    const auto place = std::ranges::find(_grassCutterPlaceByTypes, type, &GrassCutterPlaceByType::cutterTypes);
    if (place == _grassCutterPlaceByTypes.end())
        return;
    _currentCutterType = type;
    // Without a place of its own the cutter stays where the carrier's template put it.
    if (place->targetPlace) {
        Object& self = GetObject();
        // The world rotation is carried over the change of parent, while the position snaps to the
        // new place.
        const Quat rotation = self.Rotation();
        self.SetParent(place->targetPlace.Get());
        self.SetRotation(rotation);
        self.SetLocalPosition(Vec3{0});
    }
    _feedbackHandler.SetGrassCutterModel(type);
    if (_cutterCollider)
        _cutterCollider->SetRadius(place->colliderRadius);
    brushRadius = place->brushSize;
}

void PlayerGrassCutter::SetActivity(bool active) {
    if (_cutterCollider)
        _cutterCollider->SetEnabled(active);
    // Ends the cutting here instead of waiting for a trigger exit from the disabled collider.
    if (!active && IsCutting())
        OnSuccessfulExit();
}

bool PlayerGrassCutter::IsHandAvailable() const {
    return CutterSupport::IsHandAvailable(_player.Get());
}

void PlayerGrassCutter::OnSuccessfulEntrance(GrassField& field) {
    // The base call already announces the change, so listeners hear of it before the player is
    // slowed and lifted.
    GrassCutter::OnSuccessfulEntrance(field);
    CutterSupport::EnterField(*_player, _slowDownEffect);
    CutterSupport::SetMovementType(_player.Get(), AnimationMovementTypes::GrassCutting);
}

void PlayerGrassCutter::OnSuccessfulExit() {
    // Asked first, because the base call lets go of the field. An exit without a field must not
    // lift a slowdown or reset an animation that this cutter never set.
    const bool wasCutting = IsCutting();
    GrassCutter::OnSuccessfulExit();
    if (!wasCutting || !_player)
        return;
    CutterSupport::LeaveField(*_player);
    CutterSupport::SetMovementType(_player.Get(), AnimationMovementTypes::Default);
}

void PlayerGrassCutter::OnOnGrassActivenessChanged(bool isActive) {
    onActivenessChanged()(isActive);
}

// A worker's

void WorkerGrassCutter::Describe(Fields& fields) {
    GrassCutter::Describe(fields);
    fields("feedbackHandler", _feedbackHandler);
}

void WorkerGrassCutter::SetReferences(Worker& worker) {
    _worker = worker;
    // Lets go of a field still held from before. The base version is named outright so that the
    // override does not reset the movement of the worker just assigned.
    GrassCutter::OnSuccessfulExit();
}

void WorkerGrassCutter::OnSuccessfulEntrance(GrassField& field) {
    GrassCutter::OnSuccessfulEntrance(field);
    CutterSupport::SetMovementType(_worker.Get(), AnimationMovementTypes::GrassCutting);
}

void WorkerGrassCutter::OnSuccessfulExit() {
    const bool wasCutting = IsCutting();
    GrassCutter::OnSuccessfulExit();
    // The worker needs no null check here, as SetMovementType accepts a missing character.
    if (wasCutting)
        CutterSupport::SetMovementType(_worker.Get(), AnimationMovementTypes::Default);
}

} // namespace Game
