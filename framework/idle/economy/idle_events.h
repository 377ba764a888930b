// The event assets through which the inventory tells scene objects of its changes. Each is optional.
// It sits beside the inventory.
#pragma once

#include "engine/content/fields.h"
#include "framework/core/events/game_events.h"

namespace VornikStudio {

class IdleEvents : public Component {
public:
    Ref<ObjectEvent> onCurrencyChange;        // Currency*
    Ref<ObjectEvent> onBuildingLevelUpgrade;  // Building* or BuildingItem*
    Ref<ObjectEvent> onBuildingUnlock;        // Building*
    Ref<ObjectEvent> onCharacterBuy;          // CharacterItem*
    Ref<ObjectEvent> onCharacterLevelUpgrade; // CharacterItem*
    Event<> onInventoryReady;                 // Totals and records are valid from here on.

    void Describe(Fields& fields) override {
        fields("onCurrencyChange", onCurrencyChange)("onBuildingLevelUpgrade", onBuildingLevelUpgrade);
        fields("onBuildingUnlock", onBuildingUnlock)("onCharacterBuy", onCharacterBuy);
        fields("onCharacterLevelUpgrade", onCharacterLevelUpgrade);
    }

    virtual void InvokeInventoryReady() { onInventoryReady(); }

    static void Raise(const Ref<ObjectEvent>& channel, const std::any& payload) {
        if (channel)
            channel->Raise(payload);
    }
};

} // namespace VornikStudio
