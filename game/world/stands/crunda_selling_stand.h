// The third land's one cashier. Shoppers queue at it with the goods they took from the shelves; while someone works
// its spot, each in turn has its goods packed into a box at the box point and pays for them in bills onto the money
// pile. Until a cashier is hired the player must stand on the spot; a cashier then packs one box per circle of the
// stand's produce duration.
#pragma once

#include "framework/idle/buildings/building.h"
#include "game/world/stands/player_place.h"

namespace VornikStudio {
class OutputStorage;
}

namespace Game {

class CrundaSellingStand : public Building, public IDurationGetter, public IOnStandPlace {
public:
    static constexpr float kCircleHeight = 2.1f; // Metres over the spot, where a hired cashier's timer shows.

    Ref<Object> customerBoxPoint; // Where a shopper's box appears, and which way it faces.
    Ref<OutputStorage> moneyOutputStorage;

    void Describe(Fields& fields) override;
    void SetReferences() override;
    void Initialize() override;

    float GetDuration() const override { return PersistData().produceDuration; }
    float WorkerActionDuration() const { return GetDuration(); }
    IWorkerPlace* OnStandPlace() const override { return _onStandPlace.Get(); }
    void WorkerArrived(CharacterModelHandler& characterModelHandler) override;

protected:
    void SendOpeningEvent(CostType costType) override;

private:
    OperatorSpot _onStandPlace;
    bool _isUpgradeZoneSetToAvailable = false;
};

} // namespace Game
