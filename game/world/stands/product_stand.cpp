/*
 * Serves waiting customers from a shelf, one stand place at a time. Enabling the shelf starts the
 * `Serve` routine, which goes round `_customerStandPlaces`; the same occupancy flags answer how
 * many people wait and which place is free. The storage's trigger is off while the opening
 * animation plays and on again after it.
 */
#include "game/world/stands/product_stand.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Game {

void ProductStand::Describe(Fields& fields) {
    Building::Describe(fields);
    fields("debugDescription", debugDescription)("soldItemType", soldItemType);
    fields.Required("inputGridStorage", inputGridStorage)("customerStandPlaces", _customerStandPlaces);
    fields.Status("peopleWaiting", PeopleCountOnStandPlace());
}

void ProductStand::SetReferences() {
    Building::SetReferences();
    for (CustomerStandPlace& place : _customerStandPlaces)
        place.SetReferences(*this);
}

int ProductStand::PeopleCountOnStandPlace() const {
    return static_cast<int>(std::ranges::count_if(_customerStandPlaces, &CustomerStandPlace::isOccupied));
}

bool ProductStand::IsAnyStandPlaceAvailable() const {
    return std::ranges::any_of(_customerStandPlaces, [](const CustomerStandPlace& place) { return !place.isOccupied; });
}

// Finding a place doesn't reserve it. Until the caller marks it with `SetOccupied`, the next call
// returns the same one.
CustomerStandPlace* ProductStand::TryGetEmptyStandPlace() {
    for (CustomerStandPlace& place : _customerStandPlaces)
        if (!place.isOccupied)
            return &place;
    return nullptr;
}

void ProductStand::OnEnable() {
    Building::OnEnable();
    Start(Serve());
}

// Nothing is laid on a shelf that is still appearing.
void ProductStand::OnOpeningAnimationStarted() {
    Building::OnOpeningAnimationStarted();
    SetShelfTrigger(false);
}

void ProductStand::OnOpeningAnimationFinished() {
    Building::OnOpeningAnimationFinished();
    SetShelfTrigger(true);
}

void ProductStand::SetShelfTrigger(bool isEnabled) {
    if (inputGridStorage && inputGridStorage->trigger)
        inputGridStorage->trigger->SetEnabled(isEnabled);
}

// One place a visit, in turn; an empty shelf keeps its turn for when it is refilled.
Routine ProductStand::Serve() {
    std::size_t turn = 0;
    while (true) {
        co_await Seconds(kServeInterval);
        if (inputGridStorage->ItemCount() == 0 || _customerStandPlaces.empty())
            continue;
        // With three places the turn runs 0, 1, 2, and the 3 that follows wraps to 0 before it is
        // used as an index.
        if (turn >= _customerStandPlaces.size())
            turn = 0;
        const CustomerStandPlace& place = _customerStandPlaces[turn];
        if (place.isOccupied && place.occupyingCustomer)
            place.occupyingCustomer->GetItemFromProductStand();
        // A free place uses up its turn too, so with three places and a stocked shelf each is
        // visited every 0.9 s, however many are taken.
        ++turn;
    }
}

} // namespace Game
