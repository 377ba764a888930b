// What has been promised to the player and not yet credited: every star or diamond spawned in the world, or on its
// way to the HUD, counts here until it arrives, so that one left lying, or cut short by a change of land or the end
// of the game, is credited later instead of being lost. The count lives in the run's extra-data dictionary under its
// own key, and reaches the disk with the next economy save.
#pragma once

#include "game/prelude.h"

#include <functional>
#include <string_view>

namespace Game {

class PromisedCount {
public:
    explicit PromisedCount(std::string_view saveKey) : _saveKey(saveKey) {}

    void Load();
    void Save() const;

    int Count() const { return _count; }

protected:
    // `earn` credits the player; its owner passes its own.
    void SetEarn(std::function<void(int)> earn) { _earn = std::move(earn); }
    void Promise(); // One more on its way.
    void Settle();  // One has arrived and was credited.
    // Credits every promise at once. A count driven below zero is passed on as it is: the inventory never lets a
    // total fall under zero.
    void Checkout();

private:
    std::string_view _saveKey;
    std::function<void(int)> _earn;
    int _count = 0;
};

} // namespace Game
