/*
 * Runs a counter from its wiring to each single sale. `SetReferences` finds the operator spot and
 * the customer spawner, an unlocked stand starts its customers, and buyers then call `ServeOne`
 * frame by frame to take goods. Each sale needs the operator spot's consent, whether the player or
 * a hired cashier holds it. The input hint follows the product pile while the stand is enabled,
 * and disabling the stand also removes its customers.
 */
#include "game/world/stands/selling_stand.h"

#include "engine/content/fields.h"
#include "engine/scene/time.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/world/stands/customer_spawner.h"
#include "game/world/zones/upgrade_zone.h"
#include "game/world/zones/zone_reports.h"

namespace Game {

void SellingStand::Describe(Fields& fields) {
    Building::Describe(fields);
    fields("soldItemType", soldItemType).Required("chocolateStorage", chocolateStorage);
    fields.Required("moneyOutputStorage", moneyOutputStorage)("isUpgradeZoneSetToAvailable",
                                                              _isUpgradeZoneSetToAvailable);
    fields("circleOffset", _circleOffset);
    fields.Status("isInputHintOpen", inputHint.IsOpen()).Status("hasCashier", _onStandPlace.HasWorker());
}

void SellingStand::SetReferences() {
    Building::SetReferences();
    _onStandPlace.SetReferences(GetObject());
    _customerSpawner = GetObject().GetInChildren<ICustomerSpawner>(Search::IncludeInactive);
    UpgradeZone::SetReferencesOf(*this);
}

void SellingStand::Initialize() {
    Building::Initialize();
    UpgradeZone::InitializeOf(*this);
    // Once the whole land is wired and switched on: a spawner asked while the land is still being put together
    // refuses, and an open stand would then wait for guests for good.
    if (IsUnlocked())
        World::Current().Post(this, [this] { StartSpawn(); });
    // `Follow` reacts only to adds and takes, so a pile that starts out empty needs this first
    // check to open the hint.
    inputHint.Check(*chocolateStorage);
}

// Until the tutorials start a counter's customers themselves, a counter starts them once it is open.
void SellingStand::OnOpeningAnimationFinished() {
    Building::OnOpeningAnimationFinished();
    StartSpawn();
}

void SellingStand::StartSpawn() {
    if (_customerSpawner)
        _customerSpawner->StartSpawn();
}

void SellingStand::OnEnable() {
    Building::OnEnable();
    inputHint.Follow(*this, *chocolateStorage);
}

void SellingStand::OnDisable() {
    Building::OnDisable();
    if (_customerSpawner)
        _customerSpawner->DestroyCustomers();
    if (chocolateStorage)
        InputHint::Unfollow(*this, *chocolateStorage);
}

void SellingStand::SendOpeningEvent(CostType costType) {
    Building::SendOpeningEvent(costType);
    ReportOpeningLevel(*this);
}

void HandOverToCashier(Building& stand, const IDurationGetter& duration, OperatorSpot& spot,
                       CharacterModelHandler& cashier, Vec3 circleOffset, bool isUpgradeZoneSetToAvailable) {
    spot.HandOver(duration, cashier, circleOffset);
    UpgradeZone* zone = UpgradeZone::Of(stand);
    // A stand may have no upgrade zone, and one already on offer is left as it is.
    if (isUpgradeZoneSetToAvailable && zone && !zone->IsAvailable())
        zone->MakeAvailable(false, true);
}

void SellingStand::WorkerArrived(CharacterModelHandler& characterModelHandler) {
    // Turns the offset from the stand's axes into the world's, so a timer set beside a booth stays
    // beside it when the stand is rotated.
    HandOverToCashier(*this, *this, _onStandPlace, characterModelHandler, GetObject().Rotation() * _circleOffset,
                      _isUpgradeZoneSetToAvailable);
}

ResourceItem* SellingStand::ServeOne(CharacterType buyer, StackHandler& stacks, InputStorage& pile, float& cooldown) {
    IWorkerPlace* spot = OnStandPlace();
    // The pile is checked before the spot is asked, because asking a hired cashier starts their
    // circle, and there would be nothing to sell at its end. The spot writes the operator's type
    // into `buyer`, which is a local copy, so the caller's value stays as it was.
    if (chocolateStorage->ItemCount() == 0 || !spot ||
        !spot->RequestWorkerAction(buyer, AnimationActionType::SellingStand))
        return nullptr;
    // The cooldown runs only on frames when the spot grants the request. With 0.1 s left and
    // frames of 0.04 s it falls to 0.06, 0.02 and -0.02, and the fourth frame serves. Setting it
    // again is up to the caller.
    if (cooldown > 0) {
        cooldown -= Time::Delta();
        return nullptr;
    }
    // Puts a hired cashier back to inactive, so the next request starts a new circle.
    spot->UseAction();
    return stacks.CollectResourceItem(pile);
}

} // namespace Game
