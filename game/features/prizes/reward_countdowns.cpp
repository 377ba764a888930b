/*
 * Shows how much time a running prize effect has left, with one coroutine per run. A start arrives
 * through a direct call or an event, and `Open` acts as the gate: while a widget is open, another
 * start doesn't launch a second routine. The routine copies the remaining time from the ride
 * handler, the worker prize or the robot into the fill and the text, and does no counting of its
 * own. When that time runs out it closes the widget, which can be opened again by the next effect.
 */
#include "game/features/prizes/reward_countdowns.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/features/prizes/auto_cleaner.h"
#include "game/features/prizes/reward_kinds.h"
#include "game/lands/land_system_container.h"
#include "game/workers/super/super_worker.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/player/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Game {

void PrizeCountdown::Describe(Fields& fields) {
    fields("fillImage", _fillImage)("leftTimeText", _leftTimeText);
    fields.Status("isOpen", _isOpen)("isShowing", _isShowing);
}

std::string PrizeCountdown::FormatTime(float seconds) {
    // Rounding up keeps the last fraction of a second on screen: 0.2 shows as 00:01, and 75.3
    // becomes 76 and shows as 01:16. Negative input is held at 00:00. Minutes don't roll over into
    // hours, so 3600 gives 60:00.
    const int whole = std::max(0, static_cast<int>(std::ceil(seconds)));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void PrizeCountdown::StartHidden() {
    _isOpen = false;
    GetObject().SetActive(false);
}

bool PrizeCountdown::Open() {
    if (_isOpen)
        return false;
    _isOpen = true;
    Object& self = GetObject();
    self.SetActive(true);
    // A closing shrink may still be running here; left alive, its completion would switch off the
    // widget that has just been reopened.
    Tweens::Kill(self);
    self.SetLocalScale(0);
    Tweens::Scale(self, 1, kScaleSeconds);
    return true;
}

void PrizeCountdown::Close() {
    if (!_isOpen)
        return;
    // The flag drops at once while the object stays active for the shrink, so a new effect can
    // reopen the widget before it has vanished.
    _isOpen = false;
    Object& self = GetObject();
    Tweens::Kill(self);
    Tweens::Scale(self, 0, kScaleSeconds).OnComplete(this, [this] {
        GetObject().SetActive(false);
        if (_fillImage) {
            Tweens::Kill(*_fillImage);
            // Refilled only after the widget is hidden, so the player doesn't see the ring jump
            // back to full.
            _fillImage->fillAmount = 1;
        }
    });
}

void PrizeCountdown::Show(float left, float max) {
    // The test on `max` avoids a division by zero and gives an empty fill instead. With 15 left of
    // 60 the fill is 0.25.
    if (_fillImage)
        _fillImage->fillAmount = max > 0 ? std::clamp(left / max, 0.0f, 1.0f) : 0;
    if (_leftTimeText)
        _leftTimeText->SetText(FormatTime(left));
}

void PrizeCountdown::ShowOnCamera(Object* target) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (_isShowing || !camera || !target)
        return;
    // Raised before the camera call, so that a callback run straight away would still leave it
    // lowered.
    _isShowing = true;
    camera->ShowObject(target, kShowSeconds, [this] { _isShowing = false; });
}

// ---- Duck ride ----

Ref<RewardedCooldown>& RewardedCooldown::Current() {
    static Ref<RewardedCooldown> current;
    return current;
}

void RewardedCooldown::OnCreate() {
    // The first widget created becomes the shared one, and later ones leave it in place as long as
    // the reference holds.
    if (!Current())
        Current() = *this;
    StartHidden();
}

void RewardedCooldown::Initialize() {
    if (const Ref<LandSystemContainer> land = LandSystemContainer::Instance())
        _player = land->player;
    StartHidden();
}

void RewardedCooldown::StartRewardedTimer() {
    if (!Open())
        return;
    Start(Count());
}

Routine RewardedCooldown::Count() {
    if (!_player)
        co_return;
    const PlayerRewardedBoostHandler& ride = _player->playerRewardedBoostHandler;
    float left = ride.LeftRewardedTime();
    // Read once, so the full mark of the ring stays fixed for this run.
    const float max = ride.MaxRewardedTime();
    // `ride` refers into the player, so the player is checked again after each wait before the
    // handler is read. The value is refreshed inside the loop, which means the pass that reads
    // zero still draws 00:00 before the widget closes.
    while (left > 0 && _player) {
        left = ride.LeftRewardedTime();
        Show(left, max);
        co_await NextFrame();
    }
    StopRewardedTimer();
}

// ---- Super worker ----

void WorkerCooldown::Describe(Fields& fields) {
    PrizeCountdown::Describe(fields);
    fields("showWorkerButton", _showWorkerButton);
}

void WorkerCooldown::OnCreate() {
    // Subscribed while hidden, because this event is what opens the widget; the subscription lasts
    // until `OnDestroy`.
    WorkerReward::onSuperWorkerBought().Subscribe(this, [this](WorkerReward& prize) { StartTimer(prize); });
    StartHidden();
}

void WorkerCooldown::OnDestroy() {
    WorkerReward::onSuperWorkerBought().Unsubscribe(this);
}

void WorkerCooldown::StartTimer(WorkerReward& prize) {
    // A worker bought while the widget is open is ignored here, and the countdown stays with the
    // prize it started on.
    if (!Open())
        return;
    _workerReward = prize;
    if (_showWorkerButton) {
        // Dropping any earlier subscription first means one tap runs the handler once.
        _showWorkerButton->onClick.Unsubscribe(this);
        _showWorkerButton->onClick.Subscribe(this, [this] { ShowWorker(); });
    }
    Start(Count());
}

void WorkerCooldown::ShowWorker() {
    if (_workerReward && _workerReward->Worker())
        ShowOnCamera(&_workerReward->Worker()->GetObject());
}

Routine WorkerCooldown::Count() {
    // Ends when the time is up and also when the prize itself is gone. `leftTime` is lowered by
    // the prize in half-second steps, so several frames in a row draw the same value.
    while (_workerReward && _workerReward->leftTime > 0) {
        Show(_workerReward->leftTime, _workerReward->rewardTime);
        co_await NextFrame();
    }
    if (_showWorkerButton)
        _showWorkerButton->onClick.Unsubscribe(this);
    Close();
}

// ---- Cleaning robot ----

void CleanerDurationTimer::Describe(Fields& fields) {
    PrizeCountdown::Describe(fields);
    fields("showCustomerButton", _showCustomerButton);
}

void CleanerDurationTimer::OnCreate() {
    AutoCleaner::onAutoCleanerReady().Subscribe(this, [this](AutoCleaner& robot) { TakeRobot(robot); });
    StartHidden();
}

void CleanerDurationTimer::OnDestroy() {
    AutoCleaner::onAutoCleanerReady().Unsubscribe(this);
    if (_autoCleaner) {
        _autoCleaner->onAutoCleanerActivated.Unsubscribe(this);
        _autoCleaner->onAutoCleanerDurationCompleted.Unsubscribe(this);
    }
}

// The widget outlives the lands: each land's robot replaces the last, and one whose run was carried over opens it.
void CleanerDurationTimer::TakeRobot(AutoCleaner& robot) {
    // The previous robot's events are let go, or the end of its run would close a countdown that
    // now belongs to another robot.
    if (_autoCleaner && _autoCleaner.Get() != &robot) {
        _autoCleaner->onAutoCleanerActivated.Unsubscribe(this);
        _autoCleaner->onAutoCleanerDurationCompleted.Unsubscribe(this);
    }
    _autoCleaner = robot;
    // The same robot may announce itself more than once; unsubscribing first keeps a single
    // handler.
    robot.onAutoCleanerActivated.Unsubscribe(this);
    robot.onAutoCleanerActivated.Subscribe(this, &CleanerDurationTimer::OnAutoCleanerActivated);
    // A robot already at work fired its activation event before this subscription, so the handler
    // is called by hand. An idle robot instead closes a countdown left open by the one before.
    if (robot.isActivated)
        OnAutoCleanerActivated();
    else if (_isOpen)
        StopRewardedTimer();
}

void CleanerDurationTimer::OnAutoCleanerActivated() {
    if (!_autoCleaner)
        return;
    _rewardedTransform = _autoCleaner->GetObject();
    if (_showCustomerButton) {
        _showCustomerButton->onClick.Unsubscribe(this);
        _showCustomerButton->onClick.Subscribe(this, [this] { ShowCustomer(); });
    }
    StartRewardedTimer();
    _autoCleaner->onAutoCleanerDurationCompleted.Unsubscribe(this);
    _autoCleaner->onAutoCleanerDurationCompleted.Subscribe(this, &CleanerDurationTimer::StopRewardedTimer);
}

void CleanerDurationTimer::StartRewardedTimer() {
    if (!Open())
        return;
    Start(Count());
}

Routine CleanerDurationTimer::Count() {
    const float total = _autoCleaner ? _autoCleaner->maxDuration : 0;
    float remaining = _autoCleaner ? _autoCleaner->leftTime : 0;
    for (;;) {
        // Tests the value read on the previous pass: a reading of zero is drawn first, and the
        // widget closes one tick later unless the robot's completion event has closed it already.
        if (remaining <= 0 || !_autoCleaner) {
            StopRewardedTimer();
            co_return;
        }
        remaining = _autoCleaner->leftTime;
        // A run carried over from the last visit is a share of a full one.
        Show(remaining, std::max(total, remaining));
        co_await Seconds(kTickSeconds);
    }
}

void CleanerDurationTimer::ShowCustomer() {
    ShowOnCamera(_rewardedTransform.Get());
}

void CleanerDurationTimer::StopRewardedTimer() {
    // Both the counting routine and the robot's completion event lead here, so whichever comes
    // second finds the widget closed and does nothing.
    if (!_isOpen)
        return;
    if (_showCustomerButton)
        _showCustomerButton->onClick.Unsubscribe(this);
    if (_autoCleaner)
        _autoCleaner->onAutoCleanerDurationCompleted.Unsubscribe(this);
    Close();
}

} // namespace Game
