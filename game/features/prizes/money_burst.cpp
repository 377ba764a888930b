/*
 * Throws a sum of money out as bills and pays it share by share as they reach the player. Pay
 * promises the whole sum, then each Throw enters a BillShare in the one list that all bursts use,
 * Outstanding. A bill that lands, or has nowhere to fly, pays its share and takes it off the list;
 * CreditOutstanding pays what the list still holds. Both ways go through PayShare, whose isPaid
 * flag lets a share pay once.
 */
#include "game/features/prizes/money_burst.h"

#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "engine/tweens/tweens.h"
#include "framework/core/settings/game_settings.h"
#include "framework/core/utilities/vector_extensions.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/economy/idle_data.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/idle_references.h"
#include "framework/idle/items/resource_item.h"
#include "framework/idle/stacks/money_earned.h"

namespace Game {

namespace {

// One bill's part of a promised amount, until it is paid.
struct BillShare {
    int value = 0;
    bool isPaid = false;
};

std::vector<std::shared_ptr<BillShare>>& Outstanding() {
    static std::vector<std::shared_ptr<BillShare>> shares;
    return shares;
}

Currency* Money() {
    const IdleData& data = IdleInventory::Data();
    return data.references ? data.references->moneyCurrency.Get() : nullptr;
}

// True when it paid now.
bool PayShare(BillShare& share) {
    // The flag is set before the money is earned, so a call made from within the earning finds the
    // share already paid.
    if (std::exchange(share.isPaid, true))
        return false;
    if (Currency* money = Money())
        IdleInventory::EarnPromisedCurrency(share.value, *money);
    return true;
}

struct ThrownBill {
    Ref<ResourceItem> bill;
    // The list, the burst and the landing callback hold the same share, so a payment through one
    // is seen by the others.
    std::shared_ptr<BillShare> share;
};

ThrownBill Throw(Object& center, int value, float inner, float outer, float spinSeconds) {
    const Template<ResourceItem> source(GameSettings::Current().rewardedMoneyPoolObject);
    ResourceItem& bill = Pool::Spawn(source, center.Position());
    bill.value = value;
    Object& object = bill.GetObject();
    object.SetLocalScale(1);
    const Vec3 target = VectorExtensions::GetRandomPointAroundSphere(center, inner, outer) + Vec3(0, 1, 0);
    Tweens::Move(object, target, MoneyBurst::kThrowSeconds);
    Tweens::Rotate(object, Random::InsideUnitSphere() * 360.0f, spinSeconds, Turn::Add)
        .Ease(Ease::Linear)
        .Loops(Tween::kEndless, Loop::Incremental);
    auto share = std::make_shared<BillShare>(BillShare{.value = value});
    Outstanding().push_back(share);
    return {Ref<ResourceItem>(bill), share};
}

void Forget(const std::shared_ptr<BillShare>& share) {
    std::erase(Outstanding(), share);
}

} // namespace

void MoneyBurst::CreditOutstanding() {
    // The list is emptied before the first payment, so the loop walks its own copy and a Forget
    // meanwhile can't disturb it.
    for (const std::shared_ptr<BillShare>& share : std::exchange(Outstanding(), {}))
        PayShare(*share);
}

int MoneyBurst::OutstandingShares() {
    return static_cast<int>(Outstanding().size());
}

Routine MoneyBurst::Pay(Ref<Object> center, Ref<Object> player, int amount) const {
    if (amount <= 0)
        co_return;
    if (!GameSettings::Current().rewardedMoneyPoolObject) {
        // No bills to throw: the money is paid all the same.
        if (Money())
            IdleInventory::EarnMoney(amount);
        co_return;
    }
    // An amount of 47 gives twenty bills of 2 and a last one of 7; 13 gives twenty bills of
    // nothing and a last one of 13.
    const auto [share, rest] = Shares(amount);
    if (Currency* money = Money())
        IdleInventory::PromiseCurrency(amount, *money);
    std::vector<ThrownBill> thrown;
    for (int row = 0; row < kBills / kRow; ++row) {
        for (int i = 0; i < kRow; ++i) {
            if (!center)
                break;
            thrown.push_back(Throw(*center, share, innerRadius, outerRadius, kSpinSeconds));
            co_await NextFrame();
        }
        co_await NextFrame();
    }
    if (center)
        thrown.push_back(Throw(*center, rest, kLastInner, kLastOuter, kLastSpinSeconds));
    co_await Seconds(kThrowSeconds);
    // Last thrown, first collected: the remainder's bill leads.
    for (auto bill = thrown.rbegin(); bill != thrown.rend(); ++bill) {
        if (!bill->bill || !player) {
            // Nowhere to fly to: the share is paid all the same.
            PayShare(*bill->share);
            Forget(bill->share);
            continue;
        }
        Object& object = bill->bill->GetObject();
        // Ends the endless spin and the throw, which would otherwise work against the flight to
        // the player.
        Tweens::Kill(object);
        object.SetParent(player.Get());
        Tweens::LocalMove(object, Vec3(0, kHandHeight, 0), kFlySeconds)
            .OnComplete(nullptr, [item = bill->bill, share = bill->share] {
                // False when CreditOutstanding got here first: the bill then lands without
                // announcing money, but is still put away.
                if (PayShare(*share)) {
                    IdleInventory::onMoneyEarned()();
                    onMoneyEarned()(share->value);
                }
                Forget(share);
                if (item) {
                    Tweens::Kill(item->GetObject());
                    Pool::Despawn(*item);
                }
            });
        co_await NextFrame();
    }
}

} // namespace Game
