// A counter where products meet customers. The player drops products into its pile; queued customers ask the
// operator spot before they take one, and pay bills into the stand's money pile. Until a cashier is hired the player
// must stand behind the counter; a cashier then serves one item per circle of the stand's produce duration.
#pragma once

#include "framework/idle/buildings/building.h"
#include "framework/idle/storages/storage.h"
#include "game/world/stands/input_hint.h"
#include "game/world/stands/player_place.h"
#include "game/world/stands/sold_item_type.h"

namespace VornikStudio {
class StackHandler;
}

namespace Game {

class ICustomerSpawner;

// A cashier takes a stand's spot over for good, its timer `circleOffset` from the spot; the flag offers the stand's
// upgrade zone then, if it is not on offer yet. Both kinds of cashier stand hire this way.
void HandOverToCashier(Building& stand, const IDurationGetter& duration, OperatorSpot& spot,
                       CharacterModelHandler& cashier, Vec3 circleOffset, bool isUpgradeZoneSetToAvailable);

class SellingStand : public Building, public IDurationGetter, public IOnStandPlace {
public:
    SoldItemType soldItemType = SoldItemType::Melvra;
    Ref<InputStorage> chocolateStorage; // The product pile on the counter.
    Ref<OutputStorage> moneyOutputStorage;
    InputHint inputHint; // Open while the product pile is empty.

    void Describe(Fields& fields) override;
    void SetReferences() override;
    void Initialize() override;

    float GetDuration() const override { return PersistData().produceDuration; }
    IWorkerPlace* OnStandPlace() const override { return _onStandPlace.Get(); }
    void WorkerArrived(CharacterModelHandler& characterModelHandler) override;

    ICustomerSpawner* CustomerSpawner() const { return _customerSpawner; }

    // A buyer's turn, asked every frame while it still wants something: once a product lies on the counter, someone
    // serves at its spot and the buyer's `cooldown` has run out, the spot acts and one product moves from `pile` into
    // the buyer's `stacks`. Null on every other frame.
    ResourceItem* ServeOne(CharacterType buyer, StackHandler& stacks, InputStorage& pile, float& cooldown);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnOpeningAnimationFinished() override;
    void SendOpeningEvent(CostType costType) override;

private:
    void StartSpawn();

    OperatorSpot _onStandPlace;
    ICustomerSpawner* _customerSpawner = nullptr; // A component among the stand's children.
    bool _isUpgradeZoneSetToAvailable = false;
    // Metres from the serving spot to the timer over a hired server, in the stand's own axes: over their head unless
    // the stand says where it reads better, such as beside a booth that the timer would hide.
    Vec3 _circleOffset{0, 3, 0};
};

} // namespace Game
