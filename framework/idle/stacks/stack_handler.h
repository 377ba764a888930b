// Owns a carrier's stacks, one for each place, and offers items and piles to them in the designer's order.
// Customers and workers call it from their own logic; the player's subclass trades by touch.
#pragma once

#include "framework/idle/stacks/base_stack.h"

namespace VornikStudio {

class StackHandler : public Component {
public:
    void Describe(Fields& fields) override;

    // The character calls these, in this order.
    virtual void SetReferences(Character& character);
    virtual void Initialize();

    Character& GetCharacter() const { return *_character; }
    const Ref<Currency>& EconomyCurrency() const { return _economyCurrency; }
    // Read from the saved record each time, so that upgrades apply at once.
    virtual int FrontCollectCapacity() const;
    virtual int BackCollectCapacity() const;
    float CollectDuration() const { return _collectDuration; }
    float DropDuration() const { return _dropDuration; }

    // Finding a stack
    const std::vector<std::unique_ptr<BaseStack>>& Stacks() const { return _stacks; }
    BaseStack* FindStack(StackPlaces place) const;
    BaseStack& GetStackByType(StackPlaces place) const; // Throws if the carrier has none there.
    bool IsCarryingAt(StackPlaces place) const;         // A place without a stack holds nothing.
    BaseStack* GetTargetStack(const Ref<Currency>& currency) const;
    BaseStack* GetTargetStack(const ResourceItem& item) const { return GetTargetStack(item.currency); }

    // Trading
    virtual void SearchPickableItems(Collider& collider);
    virtual void SearchZones(Collider& collider);
    bool TryCollectResourceItem(Storage& storage);
    ResourceItem* CollectResourceItem(Storage& storage); // Hands out what it took.
    bool TryDropResourceItem(Storage& storage);
    bool ForceDropResourceItem(Storage& storage);
    void ClearStacks();

    virtual void PlayFeedbacks(int /*itemCount*/, float /*collectCapacity*/, bool /*isPlayingHaptic*/) {}
    virtual void PlayGarbageFeedback() {}

protected:
    void OnDestroy() override;
    bool TradeWith(Storage& storage); // Takes from an output pile, drops into an input pile.

private:
    void OnLateUpdate() override;

    Ref<Character> _character;
    Ref<Currency> _economyCurrency;
    std::vector<StackGenerator> _stackGenerators;
    std::vector<std::unique_ptr<BaseStack>> _stacks; // In the order of their generators.
    float _collectDuration = 0;
    float _dropDuration = 0;
};

} // namespace VornikStudio
