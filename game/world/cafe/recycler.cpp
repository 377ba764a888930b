/*
 * Counts garbage pieces and, once a batch is full, runs one timed routine that shows the dial,
 * waits and pays. IncreaseRecycledTrash starts the routine, and _isProcessing keeps it to one run
 * at a time. Pieces that arrive meanwhile only raise the shared count, which is settled when the
 * run ends.
 */
#include "game/world/cafe/recycler.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "framework/core/progress/progress_circle_handler.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/storages/storage.h"
#include "game/world/feedback/one_shot.h"
#include "game/world/feedback/screen_marks.h"
#include "game/world/items/sellable_item_type.h"
#include "game/world/storages/bills.h"
#include "game/world/storages/money_storage.h"

namespace Game {

void Recycler::Describe(Fields& fields) {
    fields.Required("moneyStorage", moneyStorage).Required("spawnTransform", _spawnTransform);
    fields("binAnimator", _binAnimator)("recyclerAnimator", _recyclerAnimator);
    fields("workingSound", _workingSound)("workingVolume", _workingVolume);
    fields("animationFadeSeconds", _animationFadeSeconds);
    fields.Status("inputTrashCount", _inputTrashCount).Status("isProcessing", _isProcessing);
}

void Recycler::OnStart() {
    _interactionCircle = ProgressCircleHandler::Instance()->GetRecycleCircle();
    _interactionCircle->GetObject().SetActive(false);
    _recyclerRemoteData = RemoteConfigData::Configs().recyclerRemoteData;
    _processDuration = _recyclerRemoteData.generationTime;
    if (auto* bin = GetObject().Get<TrashStorage>(); bin && _binAnimator)
        bin->onAddItem.Subscribe(this, [this] { _binAnimator->Play("drop"); });
}

// A remote batch size below one would divide by zero; one piece a batch is the nearest sense.
int Recycler::BatchSize() const {
    return std::max(_recyclerRemoteData.requiredTrashForMoney, 1);
}

void Recycler::IncreaseRecycledTrash(int count) {
    // While the remote switch is off, pieces are dropped from the count, not saved for later.
    if (!_recyclerRemoteData.isActive)
        return;
    _inputTrashCount += count;
    if (_inputTrashCount >= BatchSize() && !_isProcessing)
        Start(ProcessTrash());
}

Vec3 Recycler::ScreenPlace() const {
    return ScreenPointOf(_interactionCircle->GetObject(), _spawnTransform->Position());
}

Routine Recycler::ProcessTrash() {
    if (_isProcessing)
        co_return;
    _isProcessing = true;
    if (_recyclerAnimator)
        _recyclerAnimator->CrossFade("work", _animationFadeSeconds);
    PlayOneShot(_workingSound, _workingVolume);

    const Ref<InteractionCircle> circle = _interactionCircle;
    Object& dial = circle->GetObject();
    dial.SetActive(true);
    // The last run's dial may still be shrinking, and the end of that tween hides the dial. Both
    // the scale and the fill tweens are stopped so that they can't act on the new run.
    Tweens::Kill(dial);
    Tweens::Kill(circle);
    dial.SetLocalScale(0);
    circle->SetFillAmount(0);
    Tweens::Scale(dial, 1, kCircleScaleSeconds);
    Tweens::Value(circle, 0, 1, _processDuration, [circle](float fill) {
        circle->SetFillAmount(fill);
    }).OnComplete(this, [this] {
        Object& shown = _interactionCircle->GetObject();
        Tweens::Scale(shown, 0, kCircleScaleSeconds).OnComplete(this, [this] {
            _interactionCircle->GetObject().SetActive(false);
        });
    });

    dial.SetPosition(ScreenPlace());
    for (float timer = _processDuration; timer > 0; timer -= Time::Delta()) {
        // At 60 frames a second the share is 20 / 60, a third of the remaining way. Frames of 0.05
        // seconds or longer clamp to 1, so the dial lands on its place and never overshoots.
        const float share = std::clamp(Time::Delta() * kCircleFollowRate, 0.0f, 1.0f);
        dial.SetPosition(glm::mix(dial.Position(), ScreenPlace(), share));
        co_await NextFrame();
    }

    // Payment must come before the remainder is taken below, since it needs the full count. With
    // batches of 5 and 12 pieces it pays for 2 batches and keeps 2 pieces. The rest is always less
    // than a batch, so no further run has to start here.
    GenerateMoney();
    if (_recyclerAnimator)
        _recyclerAnimator->CrossFade("idle", _animationFadeSeconds);
    _isProcessing = false;
    _inputTrashCount %= BatchSize();
}

// Garbage that came while the process ran counts too.
void Recycler::GenerateMoney() {
    const int batches = _inputTrashCount / BatchSize();
    PayBills(*this, *moneyStorage, PayPriceOf(SellableItemType::RecycledGarbage) * batches);
}

} // namespace Game
