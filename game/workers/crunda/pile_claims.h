// How the third land's workers share piles: a worker claims the items it means to fetch before it walks, so that no
// other worker walks for them too, and at the pile takes only what it claimed. Whatever it claimed and did not fetch
// is released when it gives the errand up, or those items would stay claimed and nobody would fetch them.
#pragma once

#include "framework/idle/stacks/base_stack.h"
#include "framework/idle/storages/storage.h"
#include "game/prelude.h"

namespace Game {

// Whether the pile is bought (active in the scene), has room and takes `currency`.
bool CanReceive(const Storage& pile, const Ref<Currency>& currency);
bool AnyCanReceive(const std::vector<Ref<Storage>>& piles, const Ref<Currency>& currency);
int UnclaimedCount(const Storage& pile);
// Of the output piles whose first kind some input pile can receive, the one with the most unclaimed items, the
// first in the list on a tie; null when none qualifies.
Storage* ChooseOutputPile(const std::vector<Ref<Storage>>& outputs, const std::vector<Ref<Storage>>& inputs);

class PileClaims {
public:
    // Claims unclaimed items from the bottom of the pile up, as many as `stack` has free places.
    void Claim(Storage& pile, const BaseStack& stack, Character& worker);
    // Moves the claimed items still in the pile onto the stack, the last claimed first, while the stack has room;
    // forgets those that someone else took meanwhile.
    void Collect(Storage& pile, BaseStack& stack, Character& worker);
    // Forgets the claimed items that are no longer in the pile.
    void ForgetTaken(const Storage& pile, Character& worker);
    // Lets go of every claim still held.
    void Release(Character& worker);

    bool IsEmpty() const { return _items.empty(); }
    const std::vector<Ref<ResourceItem>>& Items() const { return _items; }

private:
    std::vector<Ref<ResourceItem>> _items;
};

} // namespace Game
