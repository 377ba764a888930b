/*
 * Shows one VIP's wait at a time, from the arrival event until the time runs out or the prize ends
 * the wait. StartTimer binds the prize and starts a routine that polls it every half second;
 * StopTimer undoes the bindings and shrinks the widget away. The _isOpen flag ties them together
 * and makes a repeated start or stop harmless.
 */
#include "game/customers/vip/vip_duration_timer.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/world/camera/camera_manager.h"

#include <cmath>
#include <fmt/format.h>

namespace Game {

void VipDurationTimer::Describe(Fields& fields) {
    fields.Required("fillImage", fillImage).Required("leftTimeText", leftTimeText);
    fields("targetImage", targetImage)("showCustomerButton", showCustomerButton)("customerSprite", customerSprite);
    fields.Status("isOpen", _isOpen);
}

void VipDurationTimer::OnCreate() {
    VipPrize::onVipArrived().Subscribe(this, [this](VipPrize& prize) { StartTimer(prize); });
    _isOpen = false;
    GetObject().SetActive(false);
}

std::string VipDurationTimer::FormatLeftTime(float seconds) {
    // 61.5 seconds becomes 62 and reads 01:02; a negative rest is held at 00:00.
    const int whole = std::max(0, static_cast<int>(std::ceil(seconds)));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void VipDurationTimer::StartTimer(VipPrize& prize) {
    // While one wait is on show, a second VIP's arrival is ignored.
    if (_isOpen)
        return;
    _isOpen = true;
    _rewardObject = &prize;
    if (targetImage)
        for (const CustomerTimerSpriteContainer& entry : customerSprite)
            if (entry.customerType == prize.RewardType())
                targetImage->picture = entry.targetSprite; // The last that matches.
    if (showCustomerButton)
        showCustomerButton->onClick.Subscribe(this, &VipDurationTimer::ShowCustomer);
    prize.onWaitEnded.Subscribe(this, &VipDurationTimer::StopTimer);
    Object& widget = GetObject();
    Tweens::Kill(widget);
    widget.SetActive(true);
    Tweens::Scale(widget, 1, kPopSeconds).From(0);
    Start(CountDown());
}

Routine VipDurationTimer::CountDown() {
    while (_isOpen && _rewardObject) {
        const float left = _rewardObject->LeftDurationTime();
        const float duration = _rewardObject->Duration();
        // With 15 of 60 seconds left the ring is a quarter full; a duration of zero gives an empty
        // ring instead of a division by zero.
        fillImage->fillAmount = duration > 0 ? std::clamp(left / duration, 0.0f, 1.0f) : 0.0f;
        leftTimeText->SetText(FormatLeftTime(left));
        if (left <= 0)
            break;
        co_await Seconds(kStep);
    }
    // Reached at zero, or when the widget was closed or the prize's reference is gone. If
    // onWaitEnded has already stopped the timer, this call returns at once.
    StopTimer();
}

void VipDurationTimer::StopTimer() {
    if (!_isOpen)
        return;
    _isOpen = false;
    if (showCustomerButton)
        showCustomerButton->onClick.Unsubscribe(this);
    if (_rewardObject)
        _rewardObject->onWaitEnded.Unsubscribe(this);
    _rewardObject = nullptr;
    Object& widget = GetObject();
    Tweens::Kill(widget);
    const Ref<Image> fill = fillImage;
    Tweens::Scale(widget, 0, kPopSeconds).OnComplete(this, [this, fill] {
        // A timer opened again during the shrink must not be hidden by the old tween's end.
        if (_isOpen)
            return;
        GetObject().SetActive(false);
        if (fill) {
            Tweens::Kill(*fill);
            // Refilled while hidden, so the next wait starts from a full ring.
            fill->fillAmount = 1;
        }
    });
}

void VipDurationTimer::ShowCustomer() {
    const Ref<CameraManager> camera = CameraManager::Instance();
    // Further taps are ignored until the camera's callback clears _isShowing.
    if (_isShowing || !_rewardObject || !camera)
        return;
    _isShowing = true;
    camera->ShowObject(&_rewardObject->PrizeObject(), kShowSeconds, [this] { _isShowing = false; });
}

} // namespace Game
