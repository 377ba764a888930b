// What carried stacks need of the game's money piles, table garbage and recyclers, which implement these.
#pragma once

#include "framework/idle/items/resource_item.h"

namespace VornikStudio {

class IMoneyPile {
public:
    virtual ~IMoneyPile() = default;

    // Starts the pile's own collection, which flies every bill to `newParent` and credits it.
    virtual void TakeMoney(Object& newParent, float jumpPower, float duration) = 0;
};

class IGarbagePile {
public:
    virtual ~IGarbagePile() = default;

    virtual ResourceItem* TakeLastItem(Object* newParent, float jumpPower, float duration, bool isPlayerCleaned) = 0;
};

// Sits on the same object as a bin, and hears how much the player tips into it.
class IRecycler {
public:
    virtual ~IRecycler() = default;

    virtual void IncreaseRecycledTrash(int count) = 0;
};

} // namespace VornikStudio
