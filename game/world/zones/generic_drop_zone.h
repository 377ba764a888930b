// The base of the game's floor zones. It adds to the framework's zone an id, markings, and an availability that is
// saved. A zone that is not available deactivates itself when it starts, so content places zones active.
#pragma once

#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/buildings/unlockable.h"
#include "framework/idle/economy/cost.h"
#include "framework/idle/economy/zone_records.h"
#include "framework/idle/zones/zone.h"
#include "framework/idle/zones/zone_ui.h"
#include "game/prelude.h"

namespace Game {

class GenericDropZone : public Zone, public ISavableExtraData, public IUnlockable {
public:
    Event<> onZoneMadeAvailable;
    Event<> onZoneActionReady;

    Ref<ZoneData> zoneData;

    void Describe(Fields& fields) override;
    virtual void Initialize();

    const std::string& ZoneID() const { return zoneData->zoneID; }
    bool IsAvailable() const { return _isAvailable; }
    bool IsUnlocked() const override { return false; }

    virtual void MakeAvailable(bool isCameraShowTarget, bool isSphereCasting);
    void MarkAvailable(); // In the records only: the zone appears at `MakeAvailable` or at the next load.
    using Zone::HideZone;
    void HideZone(float duration, std::function<void()> onComplete) { Dismiss(duration, std::move(onComplete)); }

    void SaveExtraData() override;
    void LoadExtraData() override;

protected:
    static constexpr float kCameraShowSeconds = 0.7f;
    static constexpr float kAppearingScale = 0.1f;
    static constexpr float kContentHideSeconds = 0.5f;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnZoneAction(const ZoneAction& action);

    ZonePersistData& PersistData() const;   // Its entry in the inventory's zone table.
    void Announce(bool isCameraShowTarget); // Marks it available, activates it and says so.
    // The record of a zone that is paid for, kept under its id: `record` takes the paid amount and the availability.
    void SaveZoneRecord(MoneyDropZoneData& record, int paidAmount) const;
    std::optional<MoneyDropZoneData> LoadZoneRecord() const;

    ZoneUI _zoneUI;
    CostType _zoneType = CostType::Currency;
    bool _isAvailable = false;

private:
    SubscriptionId _actionSubscription = SubscriptionId::None;
};

} // namespace Game
