#include "game/features/prizes/money_burst.h"

#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "engine/tweens/tweens.h"
#include "framework/core/settings/game_settings.h"
#include "framework/core/utilities/vector_extensions.h"
#include "framework/idle/economy/currency_in_flight.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/items/resource_item.h"
#include "framework/idle/stacks/money_earned.h"

namespace Game {

namespace {

struct ThrownBill {
    Ref<ResourceItem> bill;
    int value = 0;
    CurrencyInFlight::Share share = 0;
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
    const CurrencyInFlight::Share share = CurrencyInFlight::Add([value] { IdleInventory::EarnMoney(value); });
    return {Ref<ResourceItem>(bill), value, share};
}

} // namespace

Routine MoneyBurst::Pay(Ref<Object> center, Ref<Object> player, int amount) const {
    if (!GameSettings::Current().rewardedMoneyPoolObject)
        co_return;
    const auto [share, rest] = Shares(amount);
    std::vector<ThrownBill> thrown;
    for (int row = 0; row < kBills / kRow; ++row) {
        for (int i = 0; i < kRow; ++i) {
            if (!center)
                co_return;
            thrown.push_back(Throw(*center, share, innerRadius, outerRadius, kSpinSeconds));
            co_await NextFrame();
        }
        co_await NextFrame();
    }
    if (!center)
        co_return;
    thrown.push_back(Throw(*center, rest, kLastInner, kLastOuter, kLastSpinSeconds));
    co_await Seconds(kThrowSeconds);
    for (auto bill = thrown.rbegin(); bill != thrown.rend(); ++bill) {
        if (!bill->bill || !player)
            continue;
        Object& object = bill->bill->GetObject();
        Tweens::Kill(object);
        object.SetParent(player.Get());
        Tweens::LocalMove(object, Vec3(0, kHandHeight, 0), kFlySeconds)
            .OnComplete(nullptr, [item = bill->bill, value = bill->value, paid = bill->share] {
                if (CurrencyInFlight::Land(paid))
                    onMoneyEarned()(value);
                if (item) {
                    Tweens::Kill(item->GetObject());
                    Pool::Despawn(*item);
                }
            });
        co_await NextFrame();
    }
}

} // namespace Game
