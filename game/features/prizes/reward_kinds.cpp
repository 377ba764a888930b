/*
 * Plays out the individual prizes: how each one arrives, what it hands over and how it leaves. An
 * `Activate` starts with the shared setup, then shuts the zone again until the entrance is over,
 * so the prize can't be claimed on its way in. `GrantReward` lets only an active prize through,
 * reports the grant and starts the payout, in a coroutine or in the player's ride handler. The
 * objects are pooled, so `Activate` has to undo what an earlier run did to them, and `Release` has
 * to come after the last step that still needs the prize.
 */
#include "game/features/prizes/reward_kinds.h"

#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "engine/tweens/tweens.h"
#include "framework/core/settings/game_settings.h"
#include "framework/core/utilities/vector_extensions.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/items/resource_item.h"
#include "framework/idle/stacks/base_stack.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/features/prizes/rewarded_spawner.h"
#include "game/lands/map_controller.h"
#include "game/workers/super/super_worker.h"
#include "game/workers/worker_manager.h"
#include "game/world/player/player.h"

#include <cmath>

namespace Game {

namespace {

constexpr float kSpinDegrees = 360;

void Spin(Object& object, float seconds) {
    // Each loop adds the same random turn to the last one, so the object keeps turning without
    // snapping back. The spin is endless and stops only when the object's tweens are killed.
    Tweens::Rotate(object, Random::InsideUnitSphere() * kSpinDegrees, seconds, Turn::Add)
        .Ease(Ease::Linear)
        .Loops(Tween::kEndless, Loop::Incremental);
}

Vec3 RingPoint(const Object& center, float inner, float outer) {
    return VectorExtensions::GetRandomPointAroundSphere(center, inner, outer) + Vec3(0, 1, 0);
}

} // namespace

// ---- Sack and pack ----

void FloatingReward::Describe(Fields& fields) {
    RewardObject::Describe(fields);
    fields("explosionGlitter", _explosionGlitter);
}

void FloatingReward::Enter(RewardedPoint& point) {
    const Quat rotation = point.GetTargetRotation(Family());
    GetObject().SetRotation(rotation);
    Root().SetLocalScale(0);
    Tweens::Scale(Root(), 1, kGrowSeconds);
    if (_shineParticle)
        _shineParticle->Play();
    // The shared setup has already opened the zone; it's shut here until the jump lands.
    _rewardZone->SetZoneUnavailableOnInstant();
    Tweens::LocalJump(GetObject(), Vec3(0), kJumpHeight, 1, kJumpSeconds).OnComplete(this, [this, rotation] {
        // A prize that is no longer active on landing keeps its zone shut and doesn't begin to
        // float.
        if (!_isActive)
            return;
        _rewardZone->SetZoneAvailable(0);
        StartIdleFloat(rotation);
    });
}

bool FloatingReward::BeginGrant() {
    if (!_isActive)
        return false;
    // Lowered before the events fire, so a listener that tries to grant again gets false. It also
    // stops the lifetime clock, which could otherwise take the prize away in the middle of its
    // burst.
    _isActive = false;
    MarkTrialUsed();
    _rewardZone->SetZoneUnavailableOnInstant();
    onRewardTypeGranted()(rewardedContainer.type);
    onRewardGranted();
    SendEvents(EventOutcome::No_Level);
    return true;
}

void FloatingReward::Shake() {
    if (_explosionGlitter)
        _explosionGlitter->Play();
    // The idle swing turns the same object without end and would fight the shake for its rotation.
    StopTweens();
    Tweens::ShakeRotation(GetObject(), Vec3(kShakeStrength), kShakeSeconds, 10, 90).Ease(Ease::InBack);
}

void FloatingReward::ReleaseAfterBurst() {
    if (_explosionGlitter)
        _explosionGlitter->Stop();
    Shrink([this] { Release(); });
}

void CurrencyReward::Activate(RewardedManager& manager, RewardedPoint& point) {
    ActivateCommon(manager, point);
    Enter(point);
}

void CurrencyReward::GrantReward() {
    if (!BeginGrant())
        return;
    // Fractions are dropped, so a value of 150.9 pays 150.
    Start(Burst(static_cast<int>(std::trunc(rewardedContainer.rewardedData.rewardValue))));
}

Routine CurrencyReward::Burst(int amount) {
    Shake();
    Ref<Object> player;
    if (_rewardedManager && _rewardedManager->player)
        player = _rewardedManager->player->GetObject();
    // Waits for the whole payout. Shrinking earlier would return the object the money bursts from
    // to the pool while the payout is still running.
    co_await Start(_burst.Pay(GetObject(), player, amount));
    ReleaseAfterBurst();
}

// ---- Golden pack ----

void GoldenCollectableReward::Describe(Fields& fields) {
    FloatingReward::Describe(fields);
    fields("goldenChocolateTemplate", _goldenChocolateTemplate)("modelChilds", _modelChilds);
}

void GoldenCollectableReward::OnCreate() {
    FloatingReward::OnCreate();
    for (const Ref<Object>& piece : _modelChilds) {
        // Empty slots get neutral values so that the three lists stay in step with `_modelChilds`
        // and one index fits all four. The poses are recorded once, before a burst can move or
        // shrink the pieces.
        _localPositions.push_back(piece ? piece->LocalPosition() : Vec3(0));
        _localRotations.push_back(piece ? piece->LocalRotation() : Quat(1, 0, 0, 0));
        _localScales.push_back(piece ? piece->LocalScale() : Vec3(1));
    }
}

void GoldenCollectableReward::Activate(RewardedManager& manager, RewardedPoint& point) {
    ActivateCommon(manager, point);
    for (std::size_t i = 0; i < _modelChilds.size(); ++i) {
        if (!_modelChilds[i])
            continue;
        Object& piece = *_modelChilds[i];
        // Tweens left from the last burst go first, or they would carry on moving the piece away
        // from the pose restored below.
        Tweens::Kill(piece);
        piece.SetActive(true);
        piece.SetLocalPosition(_localPositions[i]);
        piece.SetLocalRotation(_localRotations[i]);
        piece.SetLocalScale(_localScales[i]);
    }
    // Goods still held from an earlier activation go back to the pool first; otherwise the list
    // would carry two sets and pay out both.
    ReturnItems();
    // Rounded up, unlike the money sack: a value of 4.2 prepares 5 goods. Zero, or a missing
    // template, prepares none.
    const int count = static_cast<int>(std::ceil(rewardedContainer.rewardedData.rewardValue));
    for (int i = 0; _goldenChocolateTemplate && i < count; ++i) {
        ResourceItem& item = Pool::Spawn(_goldenChocolateTemplate, &GetObject());
        item.SetCurrentState(ResourceItem::State::Idle);
        Object& object = item.GetObject();
        object.SetLocalScale(1);
        // Goods are piled upwards by their own height: at a height of 0.3 the third one sits at
        // 0.6. They stay hidden until the burst swaps them in for the model's pieces.
        object.SetLocalPosition(Vec3(0, item.Height() * static_cast<float>(i), 0));
        object.SetActive(false);
        _spawnedMoney.emplace_back(item);
    }
    Enter(point);
}

void GoldenCollectableReward::ReturnItems() {
    for (const Ref<ResourceItem>& item : _spawnedMoney)
        if (item) {
            Tweens::Kill(item->GetObject());
            // Undoes the hiding from `Activate`, so that the item doesn't go back to the pool
            // switched off.
            item->GetObject().SetActive(true);
            Pool::Despawn(*item);
        }
    _spawnedMoney.clear();
}

void GoldenCollectableReward::Deactivate() {
    // `TakeAway` refuses while the player is in the zone or after a grant. The goods are then
    // kept, since a grant may still need them or be handing them out.
    if (TakeAway([this] { Release(); }))
        ReturnItems();
}

void GoldenCollectableReward::GrantReward() {
    // `BeginGrant` makes the same test, but it comes after the garbage stack is erased; without
    // this one a repeated call would empty that stack again.
    if (!_isActive)
        return;
    if (_rewardedManager && _rewardedManager->player && _rewardedManager->player->stackHandler)
        if (BaseStack* garbage =
                _rewardedManager->player->stackHandler->GetTargetStack(GameSettings::Current().garbageCurrency))
            garbage->EraseStacks();
    if (!BeginGrant())
        return;
    Start(Burst());
}

Routine GoldenCollectableReward::Burst() {
    Shake();
    Object& self = GetObject();
    auto popOut = [&self](Object& object, float seconds) {
        object.SetActive(true);
        object.SetLocalScale(0);
        Tweens::Scale(object, 1, kPopSeconds);
        Tweens::Move(object, RingPoint(self, kRingInner, kRingOuter), seconds);
    };
    std::size_t next = 0;
    // Opens one slot per frame. A piece with a prepared good at its index is swapped for it, and a
    // piece without one flies out and shrinks. With 6 pieces and 4 goods, four are swapped and two
    // shrink; with 8 goods, the next loop pops out the last two.
    for (; next < _modelChilds.size(); ++next) {
        if (_modelChilds[next]) {
            Object& piece = *_modelChilds[next];
            if (next < _spawnedMoney.size() && _spawnedMoney[next]) {
                Object& item = _spawnedMoney[next]->GetObject();
                popOut(item, kPieceSeconds);
                Spin(item, MoneyBurst::kSpinSeconds);
                piece.SetActive(false);
            } else {
                Tweens::Move(piece, RingPoint(self, kRingInner, kRingOuter), kPieceSeconds);
                Tweens::Scale(piece, 0, kPieceSeconds);
            }
        }
        co_await NextFrame();
    }
    for (; next < _spawnedMoney.size(); ++next) {
        if (_spawnedMoney[next])
            popOut(_spawnedMoney[next]->GetObject(), kPopSeconds);
        co_await NextFrame();
    }
    // Lets the goods popped out last finish growing before they are collected.
    co_await Seconds(kPopSeconds);
    Player* player = _rewardedManager ? _rewardedManager->player.Get() : nullptr;
    BaseStack* stack = nullptr;
    // One good picks the stack for all of them, as they were spawned from the same template. This
    // has to be done before the loop below empties the list.
    if (player && player->stackHandler && !_spawnedMoney.empty() && _spawnedMoney.front())
        stack = player->stackHandler->GetTargetStack(*_spawnedMoney.front());
    while (!_spawnedMoney.empty()) {
        const Ref<ResourceItem> item = _spawnedMoney.back();
        // Taken off the list before it's handed over, so a later `ReturnItems` can't return to the
        // pool an item that now lies on the player's stack.
        _spawnedMoney.pop_back();
        if (item) {
            Object& object = item->GetObject();
            // A good whose model slot was empty was passed over by the first loop and is still
            // hidden at this point.
            object.SetActive(true);
            // Ends the endless spin and any flight still running, which would otherwise keep
            // moving the item on the stack.
            Tweens::Kill(object);
            if (player && stack) {
                object.SetParent(&player->GetObject());
                stack->ForceAddItem(*item);
            } else {
                // With no player or no matching stack the good goes back to the pool, so the list
                // still empties and the prize can be released.
                Pool::Despawn(*item);
            }
        }
        co_await NextFrame();
    }
    ReleaseAfterBurst();
}

// ---- Duck ----

void RideableReward::Describe(Fields& fields) {
    RewardObject::Describe(fields);
    fields("trails", _trails);
}

void RideableReward::SetTrails(bool visible) {
    if (_trails)
        _trails->SetActive(visible);
}

void RideableReward::Activate(RewardedManager& manager, RewardedPoint& point) {
    ActivateCommon(manager, point);
    const Quat rotation = point.GetTargetRotation(Family());
    _rewardZone->SetZoneUnavailableOnInstant();
    Object& self = GetObject();
    self.SetRotation(rotation);
    // The dive has two legs. For a point at (2, 0, 5) the duck starts at (2, 6, 14), comes down to
    // (2, 0, 8) in half a second, then glides along Z to 5 in the next half.
    self.SetPosition(point.position + kDiveFrom);
    SetTrails(true);
    // Read before `LookAt` tilts the duck, so the later half turn is measured from the resting
    // pose and not from the dive.
    const Vec3 euler = ToEuler(self.LocalRotation());
    Tweens::LookAt(self, point.position + kDiveAim, 0.1f).Ease(Ease::Linear);
    Tweens::Move(self, point.position + kDiveAim, 0.5f).Ease(Ease::Linear);
    Tweens::LocalRotate(self, euler + Vec3(0, 180, 0), 0.5f).Delay(0.4f).Ease(Ease::Linear);
    // The delay equals the length of the first leg; starting sooner would set two tweens on the Z
    // position at once.
    Tweens::Move(self, Axis::Z, point.position.z, 0.5f)
        .Delay(0.5f)
        .Ease(Ease::OutSine)
        .OnComplete(this, [this, rotation] {
            if (!_isActive)
                return;
            if (_shineParticle)
                _shineParticle->Play();
            StartIdleFloat(rotation);
            _rewardZone->SetZoneAvailable(kZoneOpenSeconds);
            SetTrails(false);
        });
}

void RideableReward::GrantReward() {
    if (!_isActive || !_rewardedManager || !_rewardedManager->player)
        return;
    _isActive = false;
    // The ride goes on after the duck has been released, so the callback holds its own reference
    // to the manager and doesn't touch `this`.
    const Ref<RewardedManager> manager = *_rewardedManager;
    auto onRideEnded = [manager] {
        if (manager)
            manager->rewardedSpawner.DecreaseActiveRewardedFamilyCount(RewardedFamily::Rideable);
    };
    PlayerRewardedBoostHandler& rides = _rewardedManager->player->playerRewardedBoostHandler;
    if (requestedTrial.isSuccessful) {
        // Copied first, because `MarkTrialUsed` clears `requestedTrial` and the ride still needs
        // its duration and value.
        const RequestedTrial trial = requestedTrial;
        MarkTrialUsed();
        rides.StartRideable(trial.rewardDuration, trial.rewardValue, onRideEnded);
    } else {
        const RewardedData& data = rewardedContainer.rewardedData;
        rides.StartRideable(data.rewardDuration, data.rewardValue, onRideEnded);
        SendEvents(EventOutcome::No_Level);
    }
    onRewardGranted();
    onRewardTypeGranted()(rewardedContainer.type);
    _rewardZone->SetZoneUnavailableOnInstant();
    StopTweens();
    // The family count isn't lowered here: `onRideEnded` does it, so the ride keeps its place in
    // the count until it's over.
    Shrink([this] { Release(false); });
}

// ---- Super worker ----

Event<WorkerReward&>& WorkerReward::onSuperWorkerBought() {
    static Event<WorkerReward&> event;
    return event;
}

void WorkerReward::MakeWorker(RewardedManager& manager) {
    // Without a worker the prize still arrives and can be granted, since the other methods check
    // the reference before using it.
    if (_superWorker || !manager.workerManager)
        return;
    const GameSettings& settings = GameSettings::Current();
    const Ref<MapController> map = MapController::Instance();
    // The map's current land comes first and the manager's is the fallback. A land other than
    // `MelvraLand` gets the Plommi worker.
    const GameScenes land = map ? map->CurrentGameScene() : manager.land;
    const Template<>& source = land == GameScenes::MelvraLand ? settings.melvraSuperWorker : settings.plommiSuperWorker;
    if (!source)
        return;
    SuperWorker& worker = Pool::Spawn(Template<SuperWorker>(source), Root().Position());
    worker.SetWorkerManagerReference(*manager.workerManager);
    worker.GetObject().SetActive(false);
    _superWorker = worker;
}

void WorkerReward::Activate(RewardedManager& manager, RewardedPoint& point) {
    ActivateCommon(manager, point);
    MakeWorker(manager);
    const Quat rotation = point.GetTargetRotation(Family());
    GetObject().SetRotation(rotation);
    Root().SetLocalScale(0);
    Tweens::Scale(Root(), 1, FloatingReward::kGrowSeconds);
    if (_shineParticle)
        _shineParticle->Play();
    _rewardZone->SetZoneUnavailableOnInstant();
    const RewardedData& data = rewardedContainer.rewardedData;
    rewardedDurationContainer.Initialize(*this, static_cast<float>(data.activeDuration), data.relocationDuration);
    Start(Arrive(rotation));
}

Routine WorkerReward::Arrive(Quat rotation) {
    if (_superWorker)
        co_await _superWorker->DiveInToZone(GetObject(), ToEuler(rotation));
    // The prize can be taken away during the dive; its zone must then stay shut.
    if (!_isActive)
        co_return;
    GetObject().SetRotation(rotation);
    _rewardZone->SetZoneAvailable(kZoneOpenSeconds);
}

void WorkerReward::OnTeleportation() {
    // The worker was spawned without the prize as its parent, so it doesn't move along with the
    // root and has to be sent after it.
    if (_superWorker)
        Tweens::Move(_superWorker->GetObject(), GetObject().Position(), kFollowSeconds);
}

void WorkerReward::GrantReward() {
    if (!_isActive)
        return;
    if (_superWorker)
        _superWorker->Activate(GetObject().Position());
    CloseAsGranted();
    StopTweens();
    // Only the point is given up here. The prize itself stays out of the pool, shrunk to nothing,
    // because its `Work` routine still has to run the worker's time.
    Tweens::Scale(Root(), 0, kShrinkSeconds).Ease(Ease::InBack).OnComplete(this, [this] { FreePoint(); });
    if (_superWorker)
        _superWorker->RequestTask();
    SendEvents(EventOutcome::No_Level);
    Start(Work());
}

Routine WorkerReward::Work() {
    rewardTime = static_cast<float>(rewardedContainer.rewardedData.rewardDuration);
    // Set before the event fires: the countdown it opens reads `leftTime` and would close at once
    // on a zero.
    leftTime = rewardTime;
    onSuperWorkerBought()(*this);
    while (leftTime > 0) {
        // Time is taken off in half-second steps, so a reward of 60 seconds takes 120 of them. A
        // duration of zero skips the loop and ends the work straight after the event.
        co_await Seconds(kStepSeconds);
        leftTime -= kStepSeconds;
    }
    DeactivateRewarded();
}

void WorkerReward::DeactivateRewarded() {
    _isCharacterInside = false;
    StopTweens();
    if (_superWorker)
        _superWorker->Deactivate();
    // The point was freed at the grant and may belong to another prize by now, so `Release` is
    // told to leave it alone.
    Tweens::Scale(Root(), 0, kShrinkSeconds).OnComplete(this, [this] { Release(true, false); });
}

void WorkerReward::Deactivate() {
    // The worker leaves only once the shrink is done. If `TakeAway` refuses, the callback isn't
    // run and the worker stays.
    TakeAway([this] {
        if (_superWorker)
            _superWorker->Despawn();
        Release();
    });
}

void WorkerReward::OnPoolDestroy() {
    if (_superWorker)
        _superWorker->Despawn();
}

} // namespace Game
