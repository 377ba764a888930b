// The hint bubble over a pile that an owner needs filled: open while the pile is empty, closed otherwise. The land's
// indicator system listens to `onChanged`, which is raised only when the hint opens or closes.
#pragma once

#include "framework/idle/storages/storage.h"
#include "game/prelude.h"

namespace Game {

class InputHint {
public:
    Event<bool> onChanged; // True when it opens.

    void Check(const Storage& pile) {
        const bool isEmpty = pile.CurrentState() == Storage::State::Empty;
        if (isEmpty == _isOpen)
            return;
        _isOpen = isEmpty;
        onChanged(isEmpty);
    }
    // Checks at every add and take, for as long as `owner` listens.
    void Follow(Tracked& owner, Storage& pile) {
        pile.onAddItem.Subscribe(&owner, [this, &pile] { Check(pile); });
        pile.onTakeItem.Subscribe(&owner, [this, &pile] { Check(pile); });
    }
    static void Unfollow(const Tracked& owner, Storage& pile) {
        pile.onAddItem.Unsubscribe(&owner);
        pile.onTakeItem.Unsubscribe(&owner);
    }
    bool IsOpen() const { return _isOpen; }

private:
    bool _isOpen = false;
};

} // namespace Game
