/*
 * Takes bills in, merges those that find no place of their own, and pays them out to whoever
 * collects. A bill joins `_items` before its flight, so it already counts in `TotalValue` and can
 * be collected in the air; `AddItem` therefore looks again after its wait. Collecting takes bills
 * from the back of the list, and `SendBill` credits each one before its flight, so the money does
 * not hang on the animation.
 */
#include "game/world/storages/money_storage.h"

#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/stacks/money_earned.h"
#include "game/world/feedback/one_shot.h"

#include <algorithm>

namespace Game {
namespace {

constexpr float kReArrangeSeconds = 0.1f;

} // namespace

void MoneyStorage::Describe(Fields& fields) {
    OutputStorage::Describe(fields);
    fields("gridPlaces", _gridPlaces);
    fields.Status("isCollecting", _isMoneyCollectRoutineRunning).Status("totalValue", TotalValue());
}

int MoneyStorage::TotalValue() const {
    int total = 0;
    for (const Ref<ResourceItem>& bill : _items)
        total += bill ? bill->value : 0;
    return total;
}

// Bills sent together take consecutive places; those past the last place merge where they land.
Routine MoneyStorage::AddItem(Ref<ResourceItem> bill, float duration, ProduceMethod produceMethod) {
    if (CurrentState() == State::Full)
        co_return;
    // Taken before the bill joins the list: with 10 places and 10 bills listed, the next one heads
    // for place 0. `PlaceCount` is at least 1, so the remainder is defined even without places.
    const int target = ItemCount() % PlaceCount();
    bill->GetObject().SetParent(&FirstSlot());
    _items.push_back(bill);
    co_await ItemAnimation::ApplyProduceMethod(*bill, PlaceOf(target), duration, produceMethod, false);

    if (!bill || std::ranges::find(_items, bill) == _items.end())
        co_return; // Collected on its way in.
    // The second test keeps a bill from merging into itself. If bill 3 of a 10-place pile lands
    // when 12 are listed, it is its own `_items[3]` and stays; the bill at index 10 finds another
    // at `_items[0]` and adds its value there.
    if (ItemCount() > PlaceCount() && _items[target] != bill) {
        _items[target]->value += bill->value;
        _items[target]->Squash(); // The bill it merged into takes the landing.
        std::erase(_items, bill);
        Pool::Despawn(bill->GetObject());
    } else {
        bill->Squash();
        ++_lastSlotIndex;
        onAddItem(*bill);
    }
    // One re-arrangement for each round of the places is enough, not one for every landing.
    if (target == 0 && ItemCount() > 0)
        ReArrangeSlots();
    // A merge has shortened the list, so the state is worked out from what is left.
    _currentState = ItemCount() < Capacity() ? State::Idle : State::Full;
}

void MoneyStorage::ReArrangeSlots() {
    for (int index = 0; index < ItemCount(); ++index) {
        Object& bill = _items[index]->GetObject();
        const Vec3 place = PlaceOf(index);
        if (SquaredDistance(bill.LocalPosition(), place) >= kInPlaceSquared)
            Tweens::LocalMove(bill, place, kReArrangeSeconds);
    }
}

void MoneyStorage::TakeMoney(Object& newParent, float jumpPower, float duration) {
    // A further call while bills are still leaving is ignored.
    if (ItemCount() > 0 && !_isMoneyCollectRoutineRunning)
        Start(StartCollecting(newParent, jumpPower, duration));
}

// Evens the count out to a multiple of six in the first frame, then sends six a frame.
Routine MoneyStorage::StartCollecting(Ref<Object> newParent, float jumpPower, float duration) {
    if (_items.empty()) {
        _isMoneyCollectRoutineRunning = false;
        co_return;
    }
    _isMoneyCollectRoutineRunning = true;
    PlayOneShot("register_cash");
    while (!_items.empty()) {
        // The limit is read again after each bill, as the count falls: 14 bills leave as 3, 6 and
        // 5 over three frames.
        for (int sent = 0; sent < kBillsPerFrame - ItemCount() % kBillsPerFrame && !_items.empty(); ++sent) {
            const Ref<ResourceItem> bill = _items.back();
            _items.pop_back();
            --_lastSlotIndex;
            // Set before the listeners run; it also opens a full pile to `AddItem` again.
            _currentState = _items.empty() ? State::Empty : State::Idle;
            SendBill(*bill, *newParent, jumpPower, duration);
            onTakeItem(*bill);
            ReArrangeSlots();
        }
        // Bills added during this wait are collected too, since the loop runs until the list is
        // empty.
        co_await NextFrame();
    }
    _isMoneyCollectRoutineRunning = false;
}

void MoneyStorage::SendBill(ResourceItem& bill, Object& newParent, float jumpPower, float duration) {
    IdleInventory::EarnMoney(bill.value);
    onMoneyEarned()(bill.value);
    Object& object = bill.GetObject();
    object.SetParent(&newParent);
    // A bill taken in the air still has its landing flight, which would pull against the new jump.
    Tweens::Kill(object);
    Tweens::LocalJump(object, Vec3(0), jumpPower, 1, duration).Ease(Ease::Linear).OnComplete(&object, [&object] {
        Pool::Despawn(object);
    });
}

} // namespace Game
