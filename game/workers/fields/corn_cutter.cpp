/*
 * Moves a blade in and out of corn fields and drives its cuts, animation and effects. Trigger
 * events decide which field the cutter is in, and each physics step then checks that it may still
 * cut, cuts if a slash runs, and picks the carrier's movement type. Entering a field subscribes
 * the effects handler to the field's events, and leaving it takes the same subscriptions away. The
 * player's and the worker's cutters share this path and differ in carrier, effects, cut area and
 * what permits cutting. SetReferences has to come first, since it supplies the carrier and the
 * slash events.
 */
#include "game/workers/fields/corn_cutter.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "framework/core/feedback/feedback_manager.h"
#include "framework/core/feedback/sound_manager.h"
#include "game/workers/fields/corn_field.h"
#include "game/workers/fields/cutter_support.h"
#include "game/workers/worker.h"
#include "game/workers/worker_manager.h"
#include "game/world/player/player.h"

#include <fmt/format.h>

namespace Game {

using CutterSupport::GrowIn;
using CutterSupport::ShrinkAway;

// Effects

void CornCutterFeedbackHandler::Describe(Fields& fields) {
    fields("onGrassCutParticleSystem", onGrassCutParticleSystem)("slashParticleSystem", slashParticleSystem);
    fields("cornCutterModel", cornCutterModel);
}

void CornCutterFeedbackHandler::PlaySlashParticle() {
    if (slashParticleSystem)
        slashParticleSystem->Play();
}

void CornCutterFeedbackHandler::OnGrassBladeCut(Vec3 point) {
    if (!onGrassCutParticleSystem)
        return;
    // One particle system serves every plant, so it is moved to the cut before it plays.
    onGrassCutParticleSystem->GetObject().SetPosition(point);
    onGrassCutParticleSystem->Play();
}

void CornCutterFeedbackHandler::PlayGrassFieldFeedbacks() {
    if (cornCutterModel)
        GrowIn(*cornCutterModel);
    // Set even without a model. This is the effects' own flag, which tells a blade swapped in
    // mid-field whether to show; CornCutter::IsCutting goes by the current field instead.
    isCutting = true;
}

void CornCutterFeedbackHandler::StopGrassFieldFeedbacks() {
    if (cornCutterModel)
        ShrinkAway(*cornCutterModel);
    isCutting = false;
}

void CornCutterModels::Describe(Fields& fields) {
    fields("movementTypes", movementTypes)("slashParticleSystem", slashParticleSystem);
    fields.Required("modelTransform", modelTransform)("accessoriesToClose", accessoriesToClose);
    fields("isRotatingSawBlade", isRotatingSawBlade)("sawblade", sawblade);
}

void PlayerCornCutterFeedbackHandler::Describe(Fields& fields) {
    fields("onGrassCutParticleSystem", onGrassCutParticleSystem)("grassSpawnSound", _grassSpawnSound);
    fields.Required("modelTransforms", _modelTransforms);
    if (fields.IsReading() && _modelTransforms.empty())
        fields.Fail("modelTransforms needs at least the walking player's look");
}

// Points the base class's model and slash particles at this look, so the base methods work on it
// unchanged. Only the address of the entry is kept, so _modelTransforms must not be resized while
// a look is worn.
void PlayerCornCutterFeedbackHandler::Wear(const CornCutterModels& model) {
    _currentCornCutterModel = &model;
    cornCutterModel = model.modelTransform;
    slashParticleSystem = model.slashParticleSystem;
}

void PlayerCornCutterFeedbackHandler::SetReferences(PlayerCornCutter& cutter) {
    _playerCornCutter = &cutter;
    // The first entry is worn whatever its type, so the order of the data decides the starting
    // look.
    if (!_modelTransforms.empty())
        Wear(_modelTransforms.front());
}

void PlayerCornCutterFeedbackHandler::SetCornCutterModel(CutterTypes type) {
    const auto next = std::ranges::find(_modelTransforms, type, &CornCutterModels::movementTypes);
    if (next == _modelTransforms.end())
        return;
    // The old look's accessories must come back before Wear, which replaces the only pointer to
    // them.
    if (_currentCornCutterModel)
        CutterSupport::ShowAllWhole(_currentCornCutterModel->accessoriesToClose);
    // Saved because Wear overwrites cornCutterModel, and the swap needs both blades.
    const Ref<Object> oldBlade = cornCutterModel;
    Wear(*next);
    CutterSupport::SwapLook(_playerCornCutter ? _playerCornCutter->GetPlayer() : nullptr, oldBlade, cornCutterModel,
                            next->accessoriesToClose, isCutting);
}

void PlayerCornCutterFeedbackHandler::PlayGrassFieldFeedbacks() {
    CornCutterFeedbackHandler::PlayGrassFieldFeedbacks();
    if (_currentCornCutterModel)
        CutterSupport::PutAwayAll(_currentCornCutterModel->accessoriesToClose);
}

void PlayerCornCutterFeedbackHandler::StopGrassFieldFeedbacks() {
    CornCutterFeedbackHandler::StopGrassFieldFeedbacks();
    if (_currentCornCutterModel)
        CutterSupport::GrowInAll(_currentCornCutterModel->accessoriesToClose);
}

void PlayerCornCutterFeedbackHandler::OnGrassBladeCut(Vec3 point) {
    CornCutterFeedbackHandler::OnGrassBladeCut(point);
    // Read before the timer restarts: the first plant after a silence starts the loop, later ones
    // only prolong it. Plants cut at 0 s and 0.1 s share one loop, which is stopped by an update
    // shortly after 0.22 s.
    const bool wasQuiet = _pitchTimer <= 0;
    _pitchTimer = kCutSoundSeconds;
    if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance())
        feedback->GenerateHaptic(HapticType::GrassCut);
    if (const Ref<SoundManager> sounds = SoundManager::Instance(); wasQuiet && sounds && _grassSpawnSound)
        sounds->PlaySoundLoop(_grassSpawnSound);
}

void PlayerCornCutterFeedbackHandler::FeedBackUpdate() {
    const CornCutterModels* model = _currentCornCutterModel;
    if (isCutting && model && model->isRotatingSawBlade && model->sawblade) {
        // Scaled by frame time to keep the speed independent of the frame rate: at 760 degrees a
        // second, a frame of 0.02 s turns the saw by 15.2 degrees.
        const Quat turn = FromEuler(kUp * (kSawDegreesPerSecond * Time::Delta()));
        model->sawblade->SetLocalRotation(model->sawblade->LocalRotation() * turn);
    }
    if (_pitchTimer > 0) {
        _pitchTimer -= Time::Delta();
        return;
    }
    // Reached on every update once the timer has run out, not just on the first, so the stop is
    // requested repeatedly while nothing is cut.
    if (const Ref<SoundManager> sounds = SoundManager::Instance(); sounds && _grassSpawnSound)
        sounds->StopSoundLoop(_grassSpawnSound);
}

void WorkerCornCutterFeedbackHandler::Describe(Fields& fields) {
    fields("onGrassCutParticleSystem", onGrassCutParticleSystem)("slashParticleSystem", slashParticleSystem);
    fields.Required("cornCutterModels", _cornCutterModels);
    if (fields.IsReading() && _cornCutterModels.empty())
        fields.Fail("cornCutterModels needs the blade of the land's own look, and may add the factory's");
}

void WorkerCornCutterFeedbackHandler::SetWorkerReference(Worker& worker) {
    _worker = worker;
    // A worker that is not bound yet gets the default look; FeedBackUpdate changes it after
    // binding if the manager's theme differs.
    UpdateModel(worker.IsBound() ? worker.Manager().cosmeticTheme : CosmeticTheme::Default);
}

// The manager changes its theme for every worker at once and tells nobody: the blade looks each frame.
void WorkerCornCutterFeedbackHandler::FeedBackUpdate() {
    if (_worker && _worker->IsBound() && _worker->Manager().cosmeticTheme != _theme)
        UpdateModel(_worker->Manager().cosmeticTheme);
}

void WorkerCornCutterFeedbackHandler::UpdateModel(CosmeticTheme theme) {
    _theme = theme;
    if (cornCutterModel) {
        // A grow or shrink still running would overwrite the scale set next.
        Tweens::Kill(*cornCutterModel);
        cornCutterModel->SetLocalScale(0);
        cornCutterModel->SetActive(false);
    }
    // A list without a second blade falls back to the first: with one entry min(1, 0) gives index
    // 0, with two min(1, 1) gives 1. The list must not be empty, or at() throws, which is why
    // Describe rejects that.
    const std::size_t wanted = theme == CosmeticTheme::GrottleFactory ? 1 : 0;
    cornCutterModel = _cornCutterModels.at(std::min(wanted, _cornCutterModels.size() - 1));
    if (cornCutterModel) {
        // The new blade takes over at once, without a tween: full size in the middle of cutting,
        // hidden otherwise.
        cornCutterModel->SetLocalScale(isCutting ? 1 : 0);
        cornCutterModel->SetActive(isCutting);
    }
}

// Any cutter

void CornCutter::Describe(Fields& fields) {
    fields.Status("isCutting", IsCutting()).Status("isSlashAnimationPlaying", _isSlashAnimationPlaying);
}

void CornCutter::ListenToSlashes(Character& character) {
    // Old subscriptions go first, so binding again does not make one slash count twice.
    for (const Ref<CharacterAnimationHandler>& source : _slashSources)
        if (source) {
            source->onCornCutStartAction.Unsubscribe(this);
            source->onCornCutCompleteAction.Unsubscribe(this);
        }
    _slashSources.clear();
    for (CharacterAnimationHandler* model :
         character.GetObject().GetAllInChildren<CharacterAnimationHandler>(Search::IncludeInactive)) {
        model->onCornCutStartAction.Subscribe(this, [this] { OnSlashStart(); });
        model->onCornCutCompleteAction.Subscribe(this, [this] { _isSlashAnimationPlaying = false; });
        _slashSources.emplace_back(*model);
    }
}

// The callbacks capture this, so a model that outlives the cutter must not keep them.
void CornCutter::OnDestroy() {
    for (const Ref<CharacterAnimationHandler>& source : _slashSources)
        if (source) {
            source->onCornCutStartAction.Unsubscribe(this);
            source->onCornCutCompleteAction.Unsubscribe(this);
        }
}

void CornCutter::OnSlashStart() {
    // Raised even outside a field, where it cuts nothing; entering a field lowers it again.
    _isSlashAnimationPlaying = true;
    if (!_currentCornField || !Carrier())
        return;
    _currentCornField->GetCornFieldPushEffect().PushForward(Carrier()->GetObject());
    FeedbackHandler().PlaySlashParticle();
}

// A cutter holds one field at a time. A second field touched meanwhile is ignored, and leaving the
// first does not pick it up: its trigger has to be entered anew. The same goes for a field entered
// while CanCut is false.
void CornCutter::OnTriggerEnter(Collider& other) {
    if (_currentCornField || !CanCut())
        return;
    if (auto* field = other.GetObject().Get<CornField>()) {
        _currentCornFieldCollider = other;
        OnSuccessfulEntrance(*field);
    }
}

void CornCutter::OnTriggerExit(Collider& other) {
    // Compared with the stored collider, so that leaving some other trigger does not end the
    // cutting.
    if (_currentCornFieldCollider == &other)
        OnSuccessfulExit();
}

void CornCutter::OnPhysicsStep() {
    if (!_currentCornField)
        return;
    if (!CanCut()) {
        // Out of the field as far as cutting goes, though still in it: only walking in again starts it anew.
        OnSuccessfulExit();
        return;
    }
    CornField& field = *_currentCornField;
    // A field that regrows keeps its cutters, which idle until it can be cut again.
    if (!field.IsCutable())
        return;
    // Runs on every physics step of the slash, not once per slash, so the cut follows the carrier
    // as it moves.
    if (IsSlashing())
        Cut(field);
    // Asked after the cut, so that plants felled in this step are already marked as cut.
    const bool isCornAhead = field.GetCornProgressHandler().CheckNearbyCutables(LookAheadPoint());
    CutterSupport::SetMovementType(Carrier(), isCornAhead ? AnimationMovementTypes::CornCutting
                                                          : AnimationMovementTypes::CornField);
}

// Cuts within a metre of this object, measured over the ground with height left out.
void CornCutter::Cut(CornField& field) {
    field.GetCornProgressHandler().UpdateAfterCut(GetObject());
}

// Starts at the carrier but looks along the cutter's own forward. The carrier is not tested here;
// OnPhysicsStep gets this far only after CanCut.
Vec3 CornCutter::LookAheadPoint() const {
    return Carrier()->GetObject().Position() + GetObject().Forward();
}

void CornCutter::OnUpdate() {
    // Needed outside fields too: the cut sound still has to end there, and a worker's blade has to
    // notice a new theme.
    FeedbackHandler().FeedBackUpdate();
}

void CornCutter::OnSuccessfulEntrance(CornField& field) {
    _currentCornField = field;
    // A slash already under way on entering does not count; slash cutting waits for the next start
    // event.
    _isSlashAnimationPlaying = false;
    CutterSupport::SetMovementType(Carrier(), AnimationMovementTypes::CornField);
    CornCutterFeedbackHandler& effects = FeedbackHandler();
    effects.PlayGrassFieldFeedbacks();
    // These three subscriptions are keyed by this, and OnSuccessfulExit removes them by the same
    // key. One added here needs its counterpart there.
    field.GetCornSpawnHandler().onCollectableSpawned.Subscribe(this,
                                                               [&effects] { effects.OnGrassCollectableSpawned(); });
    field.GetCornProgressHandler().onProgressChanged.Subscribe(
        this, [&effects](Vec3 point, Vec3 forward, float ratio) { effects.OnProgressChanged(point, forward, ratio); });
    field.GetCornProgressHandler().onGrassBladeCut.Subscribe(
        this, [&effects](Vec3 point) { effects.OnGrassBladeCut(point); });
    OnOnGrassActivenessChanged(true);
}

void CornCutter::OnSuccessfulExit() {
    // Cleared before anything else, so IsCutting is already false for whatever runs below, and a
    // call outside a field ends at the test.
    const Ref<CornField> field = std::exchange(_currentCornField, nullptr);
    _currentCornFieldCollider = nullptr;
    if (!field)
        return;
    _isSlashAnimationPlaying = false;
    CutterSupport::SetMovementType(Carrier(), AnimationMovementTypes::Default);
    field->GetCornSpawnHandler().onCollectableSpawned.Unsubscribe(this);
    field->GetCornProgressHandler().onProgressChanged.Unsubscribe(this);
    field->GetCornProgressHandler().onGrassBladeCut.Unsubscribe(this);
    FeedbackHandler().StopGrassFieldFeedbacks();
    OnOnGrassActivenessChanged(false);
}

// The player's

void PlayerCornCutter::CornCutterPlaceByType::Describe(Fields& fields) {
    fields("cornCutterTypes", cornCutterTypes)("targetPlace", targetPlace)("colliderRadius", colliderRadius);
}

void PlayerCornCutter::Describe(Fields& fields) {
    CornCutter::Describe(fields);
    fields("feedbackHandler", _feedbackHandler)("cornCutterChild", _cornCutterChild);
    fields.Required("cornCutterPlaceByTypes", _cornCutterPlaceByTypes);
    fields("slowDownEffect", _slowDownEffect).Status("currentCornCutterType", _currentCornCutterType);
    // Gaps are reported on reading because SetCutterPlace quietly keeps the old place when it
    // finds none.
    if (fields.IsReading())
        for (const CutterTypes type : {CutterTypes::Default, CutterTypes::Duck, CutterTypes::Grottle})
            if (std::ranges::find(_cornCutterPlaceByTypes, type, &CornCutterPlaceByType::cornCutterTypes) ==
                _cornCutterPlaceByTypes.end())
                fields.Fail(fmt::format("cornCutterPlaceByTypes has no place for {}", NameOf(type)));
}

void PlayerCornCutter::SetReferences(Player& player) {
    _player = player;
    _feedbackHandler.SetReferences(*this);
    ListenToSlashes(player);
    // The base version is called on purpose of its narrower effect: it drops a field still held
    // without calling LeaveField on the player just set.
    CornCutter::OnSuccessfulExit();
}

void PlayerCornCutter::Initialize() {
    // Fetched before SetCutterPlace, which would otherwise skip setting the radius.
    _cutterCollider = GetObject().Require<SphereCollider>();
    SetCutterPlace(CutterTypes::Default);
}

Character* PlayerCornCutter::Carrier() const {
    return _player.Get();
}

void PlayerCornCutter::SetCutterPlace(CutterTypes type) {
    const auto place = std::ranges::find(_cornCutterPlaceByTypes, type, &CornCutterPlaceByType::cornCutterTypes);
    if (place == _cornCutterPlaceByTypes.end())
        return;
    _currentCornCutterType = type;
    if (place->targetPlace && _cornCutterChild) {
        _cornCutterChild->SetParent(place->targetPlace.Get());
        // Zeroed after the change of parent, so the blade takes the mount's position and facing,
        // which Cut then reads.
        _cornCutterChild->SetLocalPosition(Vec3{0});
        _cornCutterChild->SetLocalRotation(kNoRotation);
    }
    _feedbackHandler.SetCornCutterModel(type);
    if (_cutterCollider)
        _cutterCollider->SetRadius(place->colliderRadius);
}

void PlayerCornCutter::SetActivity(bool active) {
    if (_cutterCollider)
        _cutterCollider->SetEnabled(active);
    // The field is left here directly, without relying on the disabled collider to report a
    // trigger exit.
    if (!active && IsCutting())
        OnSuccessfulExit();
}

bool PlayerCornCutter::IsHandAvailable() const {
    return CutterSupport::IsHandAvailable(_player.Get());
}

bool PlayerCornCutter::IsSlashing() const {
    return CornCutter::IsSlashing() || (_player && _player->playerRewardedBoostHandler.IsOnRideable());
}

void PlayerCornCutter::Cut(CornField& field) {
    const Object& blade = _cornCutterChild ? *_cornCutterChild : GetObject();
    const Vec3 forward = blade.Forward();
    // The circle is centred 0.9 ahead of the blade with radius 1.1, so with a level blade it runs
    // from 0.2 behind it to 2.0 ahead. The second argument is forward shortened to 0.7, which
    // reaches the progress event unchanged.
    field.GetCornProgressHandler().UpdateAfterCut(blade.Position() + forward * kBladeReach, forward * kThrowBehind,
                                                  kCutRadius);
}

Vec3 PlayerCornCutter::LookAheadPoint() const {
    const Object& player = _player->GetObject();
    // Uses the player's facing rather than the blade's, which depends on where the blade is
    // mounted.
    return player.Position() + player.Forward() * kLookAheadMetres;
}

void PlayerCornCutter::OnSuccessfulEntrance(CornField& field) {
    CornCutter::OnSuccessfulEntrance(field);
    CutterSupport::EnterField(*_player, _slowDownEffect);
}

void PlayerCornCutter::OnSuccessfulExit() {
    // Read before the base exit clears the field, so that a call outside a field does not reach
    // LeaveField.
    const bool wasCutting = IsCutting();
    CornCutter::OnSuccessfulExit();
    if (wasCutting && _player)
        CutterSupport::LeaveField(*_player);
}

void PlayerCornCutter::OnOnGrassActivenessChanged(bool isActive) {
    // The first parentheses fetch the event, the second raise it.
    onActivenessChanged()(isActive);
}

// A worker's

void WorkerCornCutter::Describe(Fields& fields) {
    CornCutter::Describe(fields);
    fields.Required("feedbackHandler", _feedbackHandler);
}

// BindFieldCutters can run again for the same worker, so this has to bear repeating:
// ListenToSlashes renews its subscriptions, and the base exit does nothing when no field is held.
void WorkerCornCutter::SetReferences(Worker& worker) {
    _worker = worker;
    _feedbackHandler.SetWorkerReference(worker);
    ListenToSlashes(worker);
    CornCutter::OnSuccessfulExit();
}

Character* WorkerCornCutter::Carrier() const {
    return _worker.Get();
}

} // namespace Game
