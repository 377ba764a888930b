// The zone beside an open building that sells the next level of one of its upgrade lines, and goes at the last level.
// It does not initialise itself: its building calls `SetReferences`, then `Initialize`, and decides when it is
// available.
#pragma once

#include "framework/idle/economy/items.h"
#include "framework/idle/zones/zone_swapper.h"
#include "game/world/zones/generic_drop_zone.h"

namespace Engine {
class ParticleSystem;
}

namespace VornikStudio {
class Building;
}

namespace Game {

class UpgradeZone : public GenericDropZone, public IZoneSwapper {
public:
    // Null when the building has none, or no longer has.
    static UpgradeZone* Of(const Building& building);
    // What an owning building calls from its own wiring passes, after its base's; nothing when it has no zone.
    static void SetReferencesOf(Building& building);
    static void InitializeOf(const Building& building);

    void Describe(Fields& fields) override;
    void SetReferences(Building& building);
    void Initialize() override;
    void ChangeZonePayMode(ZonePayMode mode) override;

    void UpdateFields();
    void CheckMaxLevel(bool instantDestroy);

protected:
    void OnStart() override { Zone::OnStart(); }
    void OnZoneUpdate(const ZoneAction& action) override;
    virtual void Upgrade(CostType costType);
    virtual void UpgradeExtras() {}

private:
    IdleLevelUpgrade* Line() const;
    void BuyWithMoney();
    Routine SpendMoney();
    void OnAnyBuildingUpgraded();

    Ref<Building> _building;
    BuildingUpgradeType _upgradeType = BuildingUpgradeType::ProduceDuration;
    Ref<ParticleSystem> _upgradeParticleSystem;
    RoutineHandle _payIn;
    bool _isLeaving = false;
};

struct ExtraUpgrade {
    Ref<BuildingItem> buildingItem;
    BuildingUpgradeType buildingUpgradeType = BuildingUpgradeType::ProduceDuration;

    void Describe(Fields& fields);
};

// Raises lines of other buildings together with its own, for the one price.
class UpgradeZoneWithExtras : public UpgradeZone {
public:
    void Describe(Fields& fields) override;

private:
    void UpgradeExtras() override;

    std::vector<ExtraUpgrade> _extraUpgradeTypes;
};

// Puts every zone that has a pay mode in money mode. The land runs it while it is wired.
struct ZoneSwapperController {
    static void Initialize();
};

} // namespace Game
