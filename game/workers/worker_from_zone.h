// A worker that waits in the scene behind its hire zone until the player pays the zone or hires its kind from the
// upgrade list. Both ways run the same steps; they differ only in how the first hire is reported.
#pragma once

#include "framework/idle/upgrades/upgrade_panel_button.h"
#include "game/world/zones/hire_zone.h"

namespace Game {

class Worker;

class IWorkerFromZone {
public:
    // After every hire of a zone worker; the hire cards of the upgrade list refresh on it.
    static Event<>& onWorkerBought();

    virtual ~IWorkerFromZone() = default;
    virtual WorkerHireMeGenericDropZone& HireMeDropZone() = 0;
    virtual void MoneyDropZoneBoughtFromPanel() = 0;
};

// The hiring steps that every zone worker shares, whatever its kind.
class ZoneHire {
public:
    // Finds the zone above the worker; says whether the zone was bought in an earlier game.
    bool Bind(Worker& worker, std::function<void()> onZoneBought);
    // From the zone being paid (`isFromPanel` false) or from the upgrade list.
    void Hire(Worker& worker, UpgradePanelTypes panel, bool isFromPanel);

    WorkerHireMeGenericDropZone& Zone() const { return *_zone; }
    Ref<UpgradePanelButton> upgradePanelButton;

private:
    Ref<WorkerHireMeGenericDropZone> _zone;
    SubscriptionId _subscription = SubscriptionId::None;
};

// Reports, once per upgrade line the item has, that a newly hired worker starts at the first level.
void SendInitialEvents(const CharacterItem& item);

} // namespace Game
