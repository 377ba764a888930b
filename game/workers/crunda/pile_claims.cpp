/*
 * Judges which piles can give or take goods, and holds one worker's claims on the items of a pile.
 * The order of use is `Claim` before the walk, `ForgetTaken` during it, `Collect` on arrival and
 * `Release` at the end. Items can leave the pile in between, so `Collect` checks each one again.
 */
#include "game/workers/crunda/pile_claims.h"

#include "framework/idle/characters/character.h"

namespace Game {
namespace {

// Compares by identity: another item of the same currency does not count.
bool Holds(const Storage& pile, const ResourceItem& item) {
    return std::ranges::any_of(pile.Items(), [&item](const Ref<ResourceItem>& held) { return held.Get() == &item; });
}

} // namespace

bool CanReceive(const Storage& pile, const Ref<Currency>& currency) {
    return pile.GetObject().IsActive() && !pile.IsFull() && pile.HasCurrency(currency);
}

bool AnyCanReceive(const std::vector<Ref<Storage>>& piles, const Ref<Currency>& currency) {
    return std::ranges::any_of(piles, [&](const Ref<Storage>& pile) { return pile && CanReceive(*pile, currency); });
}

int UnclaimedCount(const Storage& pile) {
    return static_cast<int>(
        std::ranges::count_if(pile.Items(), [](const Ref<ResourceItem>& item) { return item && !item->IsClaimed(); }));
}

Storage* ChooseOutputPile(const std::vector<Ref<Storage>>& outputs, const std::vector<Ref<Storage>>& inputs) {
    Storage* chosen = nullptr;
    // Starting below zero lets a pile with nothing unclaimed be chosen when there is no better
    // one. Ties keep the earlier pile: counts of 0, 4 and 4 give the second.
    int most = -1;
    for (const Ref<Storage>& pile : outputs) {
        if (!pile || pile->currencies.empty() || !AnyCanReceive(inputs, pile->currencies.front()))
            continue;
        if (const int unclaimed = UnclaimedCount(*pile); unclaimed > most) {
            chosen = pile.Get();
            most = unclaimed;
        }
    }
    return chosen;
}

void PileClaims::Claim(Storage& pile, const BaseStack& stack, Character& worker) {
    // Old claims go first, as they would count against the stack's room below.
    Release(worker);
    for (const Ref<ResourceItem>& item : pile.Items()) {
        if (static_cast<int>(_items.size()) >= stack.GetLeftStackSpace())
            return;
        if (item && item->Claim(worker))
            _items.push_back(item);
    }
}

void PileClaims::Collect(Storage& pile, BaseStack& stack, Character& worker) {
    while (!_items.empty() && stack.GetLeftStackSpace() > 0) {
        const Ref<ResourceItem> item = _items.back();
        _items.pop_back();
        if (!item || !Holds(pile, *item))
            continue;
        pile.TakeItem(*item);
        item->GetObject().SetParent(&stack.StackTransform());
        // A plain add announces no pick-up, which is what would clear the claim.
        stack.AddItem(*item);
        item->CompleteClaim(worker);
        pile.UpdateItems();
    }
}

void PileClaims::ForgetTaken(const Storage& pile, Character& worker) {
    std::erase_if(_items, [&](const Ref<ResourceItem>& item) {
        if (item && Holds(pile, *item))
            return false;
        // An item that still exists but has left the pile is also freed of this worker's claim.
        if (item)
            item->CompleteClaim(worker);
        return true;
    });
}

void PileClaims::Release(Character& worker) {
    // The list is emptied before the claims are completed, so a repeated release finds nothing to
    // do.
    for (const Ref<ResourceItem>& item : std::exchange(_items, {}))
        if (item)
            item->CompleteClaim(worker);
}

} // namespace Game
