#include "game/customers/vip/vip_money_thrower.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "framework/core/settings/game_settings.h"
#include "framework/core/utilities/vector_extensions.h"
#include "framework/idle/items/resource_item.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

constexpr float kSwing = 0.7f;         // Metres to either side at the most.
constexpr float kSwingStep = 30;       // Radians of the swing from one bill to the next.
constexpr float kScatterInner = 0.05f; // Metres around the point behind the VIP.
constexpr float kScatterOuter = 0.25f;
constexpr float kLowestRest = 0.05f; // Metres above the floor, and what the swing adds on top, up to twice this.
constexpr float kRestSwing = 0.15f;
constexpr float kJumpPower = 0.8f;
constexpr float kSpinSeconds = 2.2f; // For a quarter turn.

const Template<>& BillTemplate() {
    const GameSettings& settings = GameSettings::Current();
    return settings.rewardedMoneyPoolObject ? settings.rewardedMoneyPoolObject : settings.moneyPoolObject;
}

} // namespace

void VipMoneyThrower::SetLeftMoneyAmount(float rewardValue) {
    ForgetBills(); // Those of the pooled VIP's last visit.
    leftMoneyAmount = std::max(0, static_cast<int>(rewardValue));
    droppedMoneyPerThrow = std::max(1, leftMoneyAmount / kBillShares);
    _moneyDropIndex = 0;
}

void VipMoneyThrower::DropMoney(Object& vip, NavAgent& agent) {
    if (leftMoneyAmount <= 0) {
        agent.speed = kSpeedWhenSpent;
        return;
    }
    const Template<>& source = BillTemplate();
    if (!source)
        return;
    Object& object = Pool::Spawn(source.Source(), vip.Position(), kNoRotation, nullptr);
    ResourceItem& bill = object.Require<ResourceItem>();
    bill.pickable = false;
    spawnedMoneys.emplace_back(bill);
    bill.onPickedUp.Subscribe(this, &VipMoneyThrower::OnPickedUp);

    droppedMoneyPerThrow = std::min(droppedMoneyPerThrow, leftMoneyAmount);
    bill.value = droppedMoneyPerThrow;
    leftMoneyAmount -= droppedMoneyPerThrow;

    const float swing = std::sin(kSwingStep * static_cast<float>(_moneyDropIndex)) * kSwing;
    const Vec3 candidate = VectorExtensions::GetRandomPointAroundSphere(object, kScatterInner, kScatterOuter) -
                           vip.Forward() - vip.Right() * swing;
    ++_moneyDropIndex;
    // Where no floor lies near the point behind, the bill drops at the VIP's feet, which stand on the floor.
    const Vec3 floor = Navigation::Sample(candidate, kSearchRadius).value_or(vip.Position());

    Tweens::Rotate(object, Vec3(0, -90, 0), kSpinSeconds, Turn::Beyond360)
        .Loops(Tween::kEndless, Loop::Incremental)
        .Ease(Ease::InOutSine);
    const float rest = kLowestRest + kRestSwing * (1 + std::sin(kSwingStep * static_cast<float>(_moneyDropIndex)));
    const Ref<ResourceItem> landed = bill;
    Tweens::Jump(object, floor + kUp * rest, kJumpPower, 1, kFlightSeconds).OnComplete(&bill, [landed] {
        if (!landed)
            return;
        landed->SetCurrentState(ResourceItem::State::Idle);
        landed->pickable = true;
        if (landed->modelCollider)
            landed->modelCollider->SetEnabled(true);
    });
}

void VipMoneyThrower::OnPickedUp(ResourceItem& bill) {
    bill.onPickedUp.Unsubscribe(this);
    std::erase_if(spawnedMoneys, [&bill](const Ref<ResourceItem>& spawned) { return spawned.Get() == &bill; });
}

void VipMoneyThrower::ForgetBills() {
    for (const Ref<ResourceItem>& bill : spawnedMoneys)
        if (bill)
            bill->onPickedUp.Unsubscribe(this);
    spawnedMoneys.clear();
}

} // namespace Game
