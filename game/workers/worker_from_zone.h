// A worker that waits in the scene behind its hire zone until the player pays the zone or hires its kind from the
// upgrade list. Both ways run the same steps; they differ only in how the first hire is reported.
#pragma once

#include "engine/content/fields.h"
#include "engine/navigation/nav_agent.h"
#include "framework/idle/upgrades/upgrade_panel_button.h"
#include "game/workers/worker.h"
#include "game/world/zones/hire_zone.h"

namespace Game {

class IWorkerFromZone {
public:
    // However the worker is hired, its zone takes this long to hide.
    static constexpr float kZoneHideSeconds = 1;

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
// Reports that the player paid the worker's hire zone.
void SendHireEvent(const CharacterItem& item);
// The models a zone walks its worker in with; a worker without them is a content mistake.
CharacterModelHandler& RequireModelHandler(Worker& worker);

// The variant of a worker kind that stands in the scene behind a hire zone. Bound without a first task, it has none
// until it is hired; hiring it opens the kind's page of the upgrade list. At later starts the manager makes a plain
// worker of the kind in its place.
template <class Kind, UpgradePanelTypes Panel>
class WorkerFromGenericDropZone : public Kind, public IWorkerFromZone, public IDropZoneWorker {
public:
    static constexpr float kWalkInSpeed = 3;

    void Describe(Fields& fields) override {
        Kind::Describe(fields);
        fields("upgradePanelButton", _zoneHire.upgradePanelButton);
    }

    void SetWorkerManagerReference(WorkerManager& manager) override {
        this->Bind(manager);
        _zoneHire.Bind(*this, [this] { _zoneHire.Hire(*this, Panel, false); });
    }

    WorkerHireMeGenericDropZone& HireMeDropZone() override { return _zoneHire.Zone(); }
    void MoneyDropZoneBoughtFromPanel() override { _zoneHire.Hire(*this, Panel, true); }

    Object& Transform() override { return this->GetObject(); }
    // The zone may walk its worker in before the manager has bound it, so the agent is looked up, not the bound one.
    NavAgent& NavMeshAgent() override { return this->GetObject().template Require<NavAgent>(); }
    CharacterModelHandler& GetCharacterModelHandler() override { return RequireModelHandler(*this); }
    void SetToAvailableState() override;
    bool IsReadyToWalk() const override { return this->IsBound(); }
    void SetToAvailableProcessComplete() override { this->workerState = WorkerState::Idle; }
    void GoToTargetWorkerPlace() override {}
    void TeleportToTargetWorkerPlace() override {}
    void SendBuyEvent(const ZoneData& /*zoneData*/) override {
        SendHireEvent(this->CharacterProps().GetCharacterItem());
    }

private:
    ZoneHire _zoneHire;
};

template <class Kind, UpgradePanelTypes Panel>
void WorkerFromGenericDropZone<Kind, Panel>::SetToAvailableState() {
    this->workerState = WorkerState::Inactive;
    NavMeshAgent().speed = kWalkInSpeed;
}

} // namespace Game
