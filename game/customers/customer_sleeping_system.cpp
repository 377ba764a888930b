/*
 * Runs a cycle of counting guests, waiting out a timer, granting one sleep and waking the sleeper.
 * The count leads to the first timer; after that, RequestSleepPermission uses up a finished timer,
 * ActivateSleeper sets the guest asleep, and the trigger callbacks run the wake-up time down until
 * WakingUp starts the next timer. The flags for the present sleeper and the finished timer gate
 * these steps, and the dial exists only from ActivateSleeper to WakingUp.
 */
#include "game/customers/customer_sleeping_system.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "framework/core/progress/progress_circle_handler.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/saves.h"
#include "game/customers/table_customer.h"
#include "game/customers/table_customer_states.h"
#include "game/lands/land_system_container.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/feedback/screen_marks.h"
#include "game/world/player/player.h"

#include <algorithm>

namespace Game {

void CustomerSleepingSystem::Describe(Fields& fields) {
    fields.Required("saveId", _saveId);
    fields.Status("servedCustomerCount", _servedCustomerCount).Status("sleepTimer", _sleepTimer);
    fields.Status("isSleepTimerComplete", _isSleepTimerComplete).Status("activeSleeperPresent", _activeSleeperPresent);
    fields.Status("wakingUpLeftTime", _wakingUpLeftTime);
}

void CustomerSleepingSystem::OnCreate() {
    const RemoteConfig& configs = RemoteConfigData::Configs();
    _sleepTimer = configs.sleepingCustomerTimer;
    _isActive = configs.isSleepingCustomerSystemActive;
    _collider = GetObject().Get<Collider>();
    _wakingUpTime = _wakingUpLeftTime = static_cast<float>(configs.customerWakingUpTime);
    _requiredCustomerCount = configs.customerAmountRequiredToActivateSleepingSystem;
    _isShownThisSession = false;
    // The count is read here rather than left to the land's load, which may come after this step.
    LoadExtraData();
    // When switched off, neither the count nor the timer starts, so the timer never completes and
    // each request is refused.
    if (!_isActive)
        return;
    // With 5 guests required, a saved count of 4 waits for one more guest, while 5 starts the
    // timer at once.
    if (_servedCustomerCount < _requiredCustomerCount)
        OnGoToTableState::onCustomerGoesToTable().Subscribe(this, &CustomerSleepingSystem::UpdateServedCustomerCount);
    else
        StartSleepTimer();
    // The trigger stays off until there is a sleeper to stand next to.
    if (_collider)
        _collider->SetEnabled(false);
}

void CustomerSleepingSystem::OnDestroy() {
    OnGoToTableState::onCustomerGoesToTable().Unsubscribe(this);
}

void CustomerSleepingSystem::UpdateServedCustomerCount() {
    // The guest just arrived is counted first, so with 5 required the fifth one passes.
    if (++_servedCustomerCount < _requiredCustomerCount)
        return;
    // Without this, each later guest would start another timer routine, and several would count
    // the same field down together.
    OnGoToTableState::onCustomerGoesToTable().Unsubscribe(this);
    StartSleepTimer();
}

void CustomerSleepingSystem::StartSleepTimer() {
    Start(SleepTimer());
}

Routine CustomerSleepingSystem::SleepTimer() {
    // The body runs before the test, so a timer of 15 takes 15 seconds and one of 0 still takes
    // one.
    do {
        co_await Seconds(1);
        --_sleepTimer;
    } while (_sleepTimer > 0);
    _isSleepTimerComplete = true;
}

bool CustomerSleepingSystem::RequestSleepPermission() {
    if (_activeSleeperPresent || !_isActive || !_isSleepTimerComplete)
        return false;
    // Permission uses the timer up. Whoever gets it must go on to ActivateSleeper, since only that
    // call's refusal or a later waking starts the timer again.
    _isSleepTimerComplete = false;
    return true;
}

bool CustomerSleepingSystem::ActivateSleeper(TableCustomer& targetCustomer) {
    if (!targetCustomer.CanSleep()) {
        // Drawing a guest who never sleeps would otherwise end sleeping for the rest of the visit.
        _sleepTimer = RemoteConfigData::Configs().sleepingCustomerTimer;
        StartSleepTimer();
        return false;
    }
    if (_collider)
        _collider->SetEnabled(true);
    _activeSleeperPresent = true;
    // The trigger sits on this object, so moving it puts the waking area around the sleeper.
    GetObject().SetPosition(targetCustomer.GetObject().Position());
    targetCustomer.GetStateMachine().SetState(CustomerStateMachine::OnSleepingState);
    // The camera points out just the first sleeper after creation; later ones are left for the
    // player to notice.
    if (!_isShownThisSession) {
        if (const Ref<LandSystemContainer> land = LandSystemContainer::Instance(); land && land->cameraManager)
            land->cameraManager->ShowObject(&targetCustomer.GetObject(), kShowSeconds);
        _isShownThisSession = true;
    }
    _targetCustomer = targetCustomer;
    if (const Ref<ProgressCircleHandler> circles = ProgressCircleHandler::Instance()) {
        _interactionCircle = circles->GetSleepCircle();
        // At scale 0 the dial is unseen until the player steps into the trigger and OnTriggerEnter
        // grows it.
        _interactionCircle->GetObject().SetLocalScale(0);
        _interactionCircle->SetFillAmount(1);
    }
    // Each sleeper starts with the full wake-up time, as the last one ran it down to zero or just
    // below.
    _wakingUpLeftTime = _wakingUpTime;
    // It starts just over the sleeper and rises to its place above as it follows.
    PlaceCircle(targetCustomer.GetObject().Position() + kUp, 1);
    _isWakingUpSequenceStarted = false;
    return true;
}

// The player's own body: its tools (a mower, a hitter) carry colliders of their own, which would wake faster.
bool CustomerSleepingSystem::IsPlayer(const Collider& collider) {
    return collider.GetObject().Get<Player>() != nullptr;
}

void CustomerSleepingSystem::OnTriggerEnter(Collider& other) {
    if (!_interactionCircle || !IsPlayer(other))
        return;
    // A shrink still running from a quick exit would pull the scale against the growth.
    Tweens::Kill(_interactionCircle->GetObject());
    Tweens::Scale(_interactionCircle->GetObject(), 1, kCircleGrowSeconds).From(0).Ease(Ease::OutBack);
    if (_activeSleeperPresent)
        PlaceCircle(OverSleeper(), 1);
}

void CustomerSleepingSystem::OnTriggerStay(Collider& other) {
    if (!_activeSleeperPresent || !IsPlayer(other))
        return;
    // The time left is not refilled on exit: a player who stays 1 of 3 seconds and comes back
    // needs only 2 more.
    _wakingUpLeftTime -= Time::Delta();
    // The dial empties as time passes: 1.5 of 3 seconds left shows half. A wake-up time of zero
    // shows an empty dial instead of dividing by zero.
    if (_interactionCircle)
        _interactionCircle->SetFillAmount(_wakingUpTime > 0 ? _wakingUpLeftTime / _wakingUpTime : 0);
    if (_wakingUpLeftTime <= 0)
        WakingUp();
}

void CustomerSleepingSystem::OnTriggerExit(Collider& other) {
    if (!_interactionCircle || !IsPlayer(other))
        return;
    Tweens::Kill(_interactionCircle->GetObject());
    Tweens::Scale(_interactionCircle->GetObject(), 0, kCircleShrinkSeconds).Ease(Ease::OutBack);
}

void CustomerSleepingSystem::WakingUp() {
    if (_interactionCircle) {
        // The dial goes back to the pool, so its tween ends first and the reference is dropped
        // after; the other methods test that reference before they touch the dial.
        Tweens::Kill(_interactionCircle->GetObject());
        Pool::Despawn(*_interactionCircle);
        _interactionCircle = nullptr;
    }
    _isWakingUpSequenceStarted = true;
    // The last countdown left this at zero or below, so it is refilled before the routine starts;
    // otherwise the next timer would finish after one second.
    _sleepTimer = RemoteConfigData::Configs().sleepingCustomerTimer;
    // Also keeps OnTriggerStay from waking the same guest again while the player still stands
    // there.
    _activeSleeperPresent = false;
    StartSleepTimer();
}

void CustomerSleepingSystem::OnUpdate() {
    // At 0.02 seconds a frame the dial covers a tenth of the remaining way. A frame of 0.3 seconds
    // would give 1.5, which the clamp cuts to 1 so that the dial does not overshoot.
    if (_activeSleeperPresent)
        PlaceCircle(OverSleeper(), std::clamp(Time::Delta() * kCircleFollowRate, 0.0f, 1.0f));
}

Vec3 CustomerSleepingSystem::OverSleeper() const {
    // Without a target, this object's own position serves, which ActivateSleeper set to the
    // sleeper's.
    return AboveOnScreen(_targetCustomer ? _targetCustomer->GetObject().Position() : GetObject().Position(),
                         kCircleHeight);
}

void CustomerSleepingSystem::PlaceCircle(Vec3 worldPoint, float share) {
    if (!_interactionCircle)
        return;
    Object& circle = _interactionCircle->GetObject();
    circle.SetPosition(Lerp(circle.Position(), ScreenPointOf(circle, worldPoint), share));
}

void CustomerSleepingSystem::SaveExtraData() {
    // Only the count is saved; the timer begins anew from the remote config on each creation.
    Saves::Save(_saveId, _servedCustomerCount);
}

void CustomerSleepingSystem::LoadExtraData() {
    _servedCustomerCount = Saves::Load(_saveId, 0);
}

} // namespace Game
