/*
 * Runs the cleaning robot from its offer to its exit. Initialize comes first: it finds the agent,
 * the dust producer and the sound, hides the object and starts listening for offers. GrantReward
 * and GrantLeftoverReward both lead into Run, and both refuse while isActivated is set. Run stops
 * the dusting, starts FadeDust beside itself and then, frame by frame, counts leftTime down and
 * ticks AutoCleanerNavmeshHandler, which picks the next point whenever the robot is near the
 * current one.
 */
#include "game/features/prizes/auto_cleaner.h"

#include "engine/content/fields.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "framework/core/feedback/sound_manager.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/utilities/v_logger.h"
#include "game/customers/cleaning/cleaner_zone.h"
#include "game/customers/cleaning/dirt_progress_bar.h"
#include "game/customers/cleaning/dust_cleaner.h"
#include "game/customers/cleaning/dust_producer.h"
#include "game/features/prizes/reward_pop_up.h"

#include <algorithm>

namespace Game {

// ---- The round ----

void AutoCleanerNavmeshHandler::Describe(Fields& fields) {
    fields("targetPoints", targetPoints);
    fields.Status("currentTargetIndex", currentTargetIndex)("currentTargetPos", _currentTargetPos);
    fields.Status("sampledPoints", sampledPoints);
}

void AutoCleanerNavmeshHandler::Initialize(NavAgent& agent) {
    _navMeshAgent = agent;
    // Emptied first, so that initializing again replaces the round instead of adding every point a
    // second time.
    sampledPoints.clear();
    // A point far from the ground keeps the origin, where the robot then heads: a mistake in the land's points
    // shows at once rather than leaving the robot standing.
    for (const Vec3& point : targetPoints)
        sampledPoints.push_back(Navigation::Sample(point, kSampleDistance).value_or(Vec3(0)));
    currentTargetIndex = 0;
}

void AutoCleanerNavmeshHandler::Head(int index) {
    if (sampledPoints.empty())
        return;
    _currentTargetPos = sampledPoints[static_cast<std::size_t>(index) % sampledPoints.size()];
    if (_navMeshAgent)
        _navMeshAgent->SetDestination(_currentTargetPos);
}

void AutoCleanerNavmeshHandler::Activate() {
    if (_navMeshAgent)
        _navMeshAgent->SetEnabled(true);
    // Deactivate leaves currentTargetIndex alone, so the destination is simply set again here;
    // only Initialize returns the round to its first point.
    Head(currentTargetIndex);
}

void AutoCleanerNavmeshHandler::Tick() {
    if (!_navMeshAgent || sampledPoints.empty())
        return;
    const Vec3 position = _navMeshAgent->GetObject().Position();
    const float dx = position.x - _currentTargetPos.x;
    const float dz = position.z - _currentTargetPos.z;
    // Height is left out, so a slope or the agent's own offset can't keep a point from counting as
    // reached. The limit is a squared distance, about 0.55 units: offsets of 0.4 and 0.3 give 0.25
    // and count, 0.5 and 0.3 give 0.34 and don't.
    if (dx * dx + dz * dz < kReachedSquared)
        FindNextTarget();
}

void AutoCleanerNavmeshHandler::FindNextTarget() {
    if (sampledPoints.empty())
        return;
    // Wraps to the first point after the last: with four points, index 3 gives (3 + 1) % 4 = 0.
    currentTargetIndex = (currentTargetIndex + 1) % static_cast<int>(sampledPoints.size());
    Head(currentTargetIndex);
}

void AutoCleanerNavmeshHandler::Deactivate() {
    if (_navMeshAgent)
        _navMeshAgent->SetEnabled(false);
}

// ---- The robot ----

Event<AutoCleaner&>& AutoCleaner::onAutoCleanerReady() {
    static Event<AutoCleaner&> event;
    return event;
}

void AutoCleaner::Describe(Fields& fields) {
    fields("rewardedContainer", rewardedContainer)("autoCleanerNavmeshHandler", autoCleanerNavmeshHandler);
    fields("cleaningTime", cleaningTime)("model", _model)("sound", _sound)("brushes", _brushes);
    fields.Method("GrantReward", [this] { GrantReward(); });
    fields.Status("isActivated", isActivated)("leftTime", leftTime)("maxDuration", maxDuration);
}

void AutoCleaner::Initialize() {
    _navMeshAgent = GetObject().Get<NavAgent>();
    if (_navMeshAgent)
        autoCleanerNavmeshHandler.Initialize(*_navMeshAgent);
    _dustProducer = LandDustProducer();
    _cleanerDevice = GetObject().GetInChildren<CleanerDevice>(Search::IncludeInactive);
    if (_cleanerDevice)
        _cleanerDevice->Initialize();
    // Run scales _model without a check, so it must be set by now.
    if (!_model)
        _model = GetObject();
    if (const Ref<SoundManager> sounds = SoundManager::Instance())
        _soundSource = sounds->GetAudioSource(_sound);
    GetObject().SetActive(false);

    const auto& remote = RemoteConfigData::Configs().rewardedGainValues;
    if (const RewardedData* record = remote.Find(EnumExtensions::GetEnumMemberValue(rewardedContainer.type))) {
        maxDuration = static_cast<float>(record->activeDuration);
        rewardedContainer.rewardedData = *record;
        rewardedContainer.rewardedUIData.rewardedName = record->name;
    } else {
        VLogger::Log("Auto cleaner Config data does not exist");
        // With a zero duration a granted run still opens and closes, but its patrol loop never
        // turns.
        maxDuration = 0;
    }

    // Dropping the old subscription first leaves one handler, however often Initialize runs.
    CleanerZone::onRobotOfferRequested().Unsubscribe(this);
    CleanerZone::onRobotOfferRequested().Subscribe(this, [this](CleanerZone& zone) { OfferAt(zone); });
    // Its hum pauses behind a pop-up, as the vacuum's does.
    PopUpCanvas::onPopUpStateChange().Unsubscribe(this);
    PopUpCanvas::onPopUpStateChange().Subscribe(this, [this](bool isOpened, int) {
        const Ref<PopUpCanvas> popUps = PopUpCanvas::Instance();
        // Both checks are needed: when one of two stacked pop-ups closes, isOpened is false while
        // the other still covers the land, and the hum must stay off.
        SetSound(isActivated && !isOpened && !(popUps && popUps->IsAnyPopUpOpen()));
    });
    onAutoCleanerReady()(*this);
}

void AutoCleaner::OnDestroy() {
    CleanerZone::onRobotOfferRequested().Unsubscribe(this);
    PopUpCanvas::onPopUpStateChange().Unsubscribe(this);
    SetSound(false);
}

// Hidden mid-run, as when a land ends, the run's routines die with the object: the sound must stop with them.
void AutoCleaner::OnDisable() {
    SetSound(false);
}

void AutoCleaner::OfferAt(CleanerZone& /*zone*/) {
    const Ref<PopUpCanvas> popUps = PopUpCanvas::Instance();
    if (isActivated || !popUps || popUps->IsAnyPopUpOpen())
        return;
    auto* popUp = dynamic_cast<RewardPopUp*>(popUps->GetPopUp(PopUpTypes::RewardedItem));
    if (!popUp)
        return;
    popUp->FillData(*this);
    popUps->OpenPopUp(PopUpTypes::RewardedItem, kPopUpOverlay);
}

void AutoCleaner::GrantReward() {
    if (isActivated)
        return;
    // The robot's own position serves when there is no dust producer, no bar or no zone to be
    // found.
    Vec3 start = GetObject().Position();
    if (_dustProducer && _dustProducer->dirtCurrencyBar)
        if (const Object* zone = _dustProducer->dirtCurrencyBar->FindClosestZone())
            start = zone->Position();
    GetObject().SetActive(true);
    if (_navMeshAgent)
        _navMeshAgent->Warp(start);
    else
        GetObject().SetPosition(start);
    Start(Run(maxDuration));
}

void AutoCleaner::GrantLeftoverReward(float seconds) {
    if (isActivated)
        return;
    GetObject().SetActive(true);
    // The land's own wiring is still under way: the run starts once it has settled.
    Tweens::Delay(*this, kResumeDelay, [this, seconds] {
        // Checked again because the delay leaves time for another grant to start a run, or for the
        // object to be hidden.
        if (!isActivated && GetObject().IsActive())
            Start(Run(seconds));
    }).Unscaled();
}

void AutoCleaner::SetSound(bool isOn) {
    // The sound manager hears only of changes, so repeated calls can't start the loop twice or
    // stop it twice.
    if (_isSoundOn == isOn)
        return;
    _isSoundOn = isOn;
    if (const Ref<SoundManager> sounds = SoundManager::Instance(); sounds && _soundSource) {
        if (isOn)
            sounds->PlaySoundLoop(_soundSource, 1);
        else
            sounds->StopSoundLoop(_soundSource);
    }
}

void AutoCleaner::SpinBrushes(bool isOn) {
    for (const Ref<Object>& brush : _brushes) {
        if (!brush)
            continue;
        // Ends the earlier spin in both cases: switching on must not stack a second endless turn
        // on the first, and switching off needs nothing more.
        Tweens::Kill(brush);
        if (isOn)
            Tweens::LocalRotate(brush, Vec3(0, 360, 0), kBrushTurnSeconds, Turn::Add)
                .Ease(Ease::Linear)
                .Loops(Tween::kEndless, Loop::Incremental);
    }
}

Routine AutoCleaner::Run(float duration) {
    isActivated = true;
    // Set before the event below, so that a listener asking for LeftTime gets this run's figure
    // and not the last one's.
    leftTime = duration;
    onAutoCleanerActivated();
    if (_cleanerDevice)
        _cleanerDevice->Activate();
    if (_dustProducer)
        _dustProducer->StopDusting();
    SetSound(true);
    SpinBrushes(true);
    Tweens::Kill(_model);
    _model->SetLocalScale(0);
    co_await Tweens::Scale(_model, 1, kScaleSeconds).Ease(Ease::OutBack);

    // The countdown starts only after the half second of growing, and the shrinking comes after it
    // too, so a 90 second prize patrols its full 90 seconds and is in sight for about 91.
    leftTime = duration;
    Start(FadeDust());
    autoCleanerNavmeshHandler.Activate();
    while (leftTime > 0) {
        leftTime -= Time::Delta();
        autoCleanerNavmeshHandler.Tick();
        co_await NextFrame();
    }
    // The last frame usually overshoots: 0.010 left less a frame of 0.016 gives -0.006, which
    // readers of LeftTime should not see.
    leftTime = 0;

    if (_dustProducer)
        _dustProducer->StartDusting();
    onAutoCleanerDurationCompleted();
    if (_cleanerDevice)
        _cleanerDevice->Deactivate();
    autoCleanerNavmeshHandler.Deactivate();
    SetSound(false);
    SpinBrushes(false);
    Tweens::Kill(_model);
    co_await Tweens::Scale(_model, 0, kScaleSeconds).Ease(Ease::InBack);
    // Cleared only after the shrinking, so a grant that comes during the exit is refused instead
    // of starting a second Run over this one.
    isActivated = false;
    // Hiding comes last because the object's routines end with it; any step after this could be
    // lost.
    GetObject().SetActive(false);
}

Routine AutoCleaner::FadeDust() {
    DustProducer* producer = _dustProducer.Get();
    if (!producer)
        co_return;
    if (TextureFader* fader = producer->Fader())
        fader->Fade(0, cleaningTime);
    DirtProgressBar* bar = producer->dirtCurrencyBar.Get();
    const double start = Time::Now();
    const float from = bar ? bar->GetValue() : 1;
    while (Time::Now() < start + cleaningTime) {
        if (bar) {
            // Moves the bar from where it stood to full in step with the time gone by. From 0.4,
            // at 5 of 10 seconds, share is 0.5 and the bar shows 0.4 + 0.6 * 0.5 = 0.7.
            const float share =
                cleaningTime > 0 ? std::clamp(static_cast<float>(Time::Now() - start) / cleaningTime, 0.0f, 1.0f) : 1;
            bar->SetValue(from + (1 - from) * share);
        }
        co_await NextFrame();
    }
    // Clearing the dust sets the bar full at once and the paint back to untouched.
    onFirstCleaningPhaseCompleted();
    producer->ClearDust();
}

} // namespace Game
