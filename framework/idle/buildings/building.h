// Something the player buys by paying its price into a floor zone, after which an opener reveals its objects.
// Every stand, table, field and machine derives from it. The land wires all of them in three passes: `SetReferences`,
// `LoadData`, `Initialize`.
#pragma once

#include "framework/core/saves/saves.h"
#include "framework/idle/buildings/unlockable.h"
#include "framework/idle/economy/records.h"
#include "framework/idle/zones/drop_zone.h"

namespace Engine {
class NavObstacle;
}

namespace VornikStudio {

class BaseOpener;

// What quests tell buildings apart by.
enum class BuildingKind { Grassfield, Cornfield, Table, Other };
ENGINE_ENUM_NAMES(BuildingKind, Grassfield, Cornfield, Table, Other)

struct BuildingObjects {
    std::vector<Ref<Object>> openObjects;
    std::vector<Ref<Object>> hideObjects;
    std::vector<Ref<Object>> notAnimOpenObjs;

    void Describe(Fields& fields);
};

class Building : public Component, public ISaveData, public IDropZone, public IUnlockable {
public:
    enum class State { UnderConstruction, OpenAnimating, Idle, Started, Working, Finished };

    Event<> onBought; // For tutorials; just before `onUnlocked`.
    Event<Building&> onUnlocked;

    Ref<BuildingItem> buildingItem;
    BuildingKind buildingType = BuildingKind::Other;
    Ref<DropZone> dropZone;
    Ref<Zone> upgradeZone; // Optional; subclasses wire it.

    static Event<int>& onBuildingSetToAvailable(); // With the building's `Id()`.
    // The land connects these two to its camera and to analytics.
    static Event<Object&, float>& onCameraShowRequested(); // What to show, and for how many seconds.
    static Event<Building&, CostType>& onOpeningEvent();

    void Describe(Fields& fields) override;

    // Wiring
    virtual void SetReferences();
    void LoadData() override;
    virtual void Initialize();
    virtual void LoadRemoteConfig() {}
    void SaveData() override; // Files the record in the inventory; nothing is written to disk.
    std::string DataKey() const override { return _dataKey; }

    // State
    BuildingPersistData& PersistData() const; // Throws before `LoadData`.
    bool IsAvailable() const { return _isAvailable; }
    bool IsUnlocked() const override { return _isUnlocked; }
    bool IsOpen() const { return _currentState > State::OpenAnimating; }
    State CurrentState() const { return _currentState; }

    // Buying
    void MakeAvailable(bool isCameraShowTarget);
    void MarkAvailable(); // In the record only: the zone appears at `MakeAvailable` or at the next load.
    Building& ZoneBuilding() override { return *this; }
    void DropZoneHandle(DropZone& zone) override;
    virtual void OpenBuilding(CostType costType);
    void UpdateDropZone(std::function<void()> callback = {});

    // Upgrading
    void UpgradeLevel(BuildingUpgradeType upgradeType, const std::function<void()>& complete = {});
    // Runs after a level of any building is bought, once this one is initialised.
    virtual void OnBuildingLevelUpgrade() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnOpeningAnimationStarted();
    virtual void OnOpeningAnimationFinished();
    virtual void SendOpeningEvent(CostType costType);
    void SetCurrentState(State state) { _currentState = state; }

    std::vector<BuildingObjects> _buildingObjects;
    Ref<BaseOpener> _opener;

private:
    bool IsZoneClosed() const;
    Routine SpendMoney();
    void OpenBuildingObjects();
    Routine RecutNavigation();

    std::shared_ptr<BuildingPersistData> _persistData;
    std::vector<Ref<NavObstacle>> _obstacles; // Below the building, inactive ones included.
    std::string _dataKey;
    State _currentState = State::UnderConstruction;
    RoutineHandle _payIn;
    SubscriptionId _levelSubscription = SubscriptionId::None;
    bool _isAvailable = false;
    bool _isUnlocked = false;
    bool _isAvailableMark = false;
};

ENGINE_ENUM_NAMES(Building::State, UnderConstruction, OpenAnimating, Idle, Started, Working, Finished)

} // namespace VornikStudio
