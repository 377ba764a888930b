// The kinds of stack that keep nothing: what they are given flies in, is credited if it is worth anything, and is gone.
#pragma once

#include "framework/idle/stacks/base_stack.h"

namespace VornikStudio {

// Implemented by the items that a diamond stack credits.
class IProgressToken {
public:
    enum class Kind { Star, Diamond, Key };

    virtual ~IProgressToken() = default;

    virtual Kind TokenKind() const = 0;
    virtual void PlayCollectEffect() {} // Where a star or a diamond lay.
};

class MoneyStack : public BaseStack {
public:
    using BaseStack::BaseStack;

    StackPlaces StackPlace() const override { return StackPlaces::Money; }
    void AddItem(ResourceItem& item) override;
    // Sets a money pile's own collection going. Always false, since no bill is handed over.
    bool TryGettingItemFromStorage(Storage& storage) override;
};

// Stars and diamonds fly up to their counters on the HUD; keys go into the carrier's pocket.
class DiamondStack : public BaseStack {
public:
    // For stars too, once each is credited. The kind keeps a star from uncounting a promised diamond, and back.
    Event<IProgressToken::Kind> onDiamondCollected;

    using BaseStack::BaseStack;

    StackPlaces StackPlace() const override { return StackPlaces::Diamond; }
    void AddItem(ResourceItem& item) override;

private:
    Routine FlyToHud(Ref<ResourceItem> item, Ref<Object> hudPoint, IProgressToken::Kind kind);
    Routine PocketKey(Ref<ResourceItem> key);
};

// What a car is handed slides in through its window.
class CarStack : public BaseStack {
public:
    using BaseStack::BaseStack;

    void AddItem(ResourceItem& item) override;
};

} // namespace VornikStudio
