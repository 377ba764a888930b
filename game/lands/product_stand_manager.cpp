/*
 * Keeps a list of the scene's product stands and picks one from it on request. `SetReferences` has
 * to run first, since until then the list is empty and every choice gives null. A choice filters
 * the stands into a scratch list, narrows it by product count or crowd, and picks at random among
 * those left. The scratch lists are members reused from call to call, so each choice clears them
 * before filling.
 */
#include "game/lands/product_stand_manager.h"

#include "engine/content/fields.h"
#include "engine/scene/random.h"
#include "engine/scene/scenes.h"

#include <algorithm>
#include <limits>

namespace Game {

namespace {

bool IsOpenWithRoom(const IProductStand* stand) {
    return stand->IsUnlocked() && stand->IsAnyStandPlaceAvailable();
}

IProductStand* PickOrNone(std::vector<IProductStand*>& stands) {
    return stands.empty() ? nullptr : Random::Pick(stands);
}

} // namespace

void ProductStandManager::Describe(Fields& fields) {
    fields.Status("standCount", static_cast<int>(_productStands.size()));
}

void ProductStandManager::SetReferences() {
    // Inactive stands are collected too. Whether a stand is unlocked is asked at each choice, so
    // one that opens later counts without collecting again.
    _productStands = FindAll<IProductStand>(Search::IncludeInactive);
    for (IProductStand* stand : _productStands)
        stand->SetManager(*this);
}

int ProductStandManager::GetActiveStandCount() const {
    return static_cast<int>(
        std::ranges::count_if(_productStands, [](const IProductStand* stand) { return stand->IsUnlocked(); }));
}

bool ProductStandManager::IsAnyProductStandAvailable() const {
    return std::ranges::any_of(_productStands, IsOpenWithRoom);
}

IProductStand* ProductStandManager::RandomProductStand() {
    _leastFilledProductStands.clear();
    for (IProductStand* stand : _productStands)
        if (IsOpenWithRoom(stand))
            _leastFilledProductStands.push_back(stand);
    return PickOrNone(_leastFilledProductStands);
}

// One pass finds the minimum and its ties: a lower count empties the list before the stand is
// added. Counts of 3, 1, 1 leave the two stands with 1.
void ProductStandManager::CollectLeastFilled(const std::vector<SoldItemType>& excluded) {
    _leastFilledProductStands.clear();
    int fewest = std::numeric_limits<int>::max();
    for (IProductStand* stand : _productStands) {
        if (!IsOpenWithRoom(stand) || std::ranges::find(excluded, stand->SoldItemType()) != excluded.end())
            continue;
        const int count = stand->ProductCountOnStand();
        if (count < fewest) {
            _leastFilledProductStands.clear();
            fewest = count;
        }
        if (count == fewest)
            _leastFilledProductStands.push_back(stand);
    }
}

// Empty here means holding the fewest products, not zero: with counts 2, 2 and 5, one of the two
// stands with 2 is picked.
IProductStand* ProductStandManager::RandomEmptyProductStand() {
    CollectLeastFilled({});
    return PickOrNone(_leastFilledProductStands);
}

IProductStand* ProductStandManager::LeastFilledProductStand() {
    CollectLeastFilled({});
    return LeastFilledWithMostCrowdedTable(_leastFilledProductStands);
}

bool ProductStandManager::GetLeastFilledProductStandExcluding(const std::vector<SoldItemType>& productStandItemTypes,
                                                              IProductStand*& productStand) {
    CollectLeastFilled(productStandItemTypes);
    productStand = LeastFilledWithMostCrowdedTable(_leastFilledProductStands);
    return productStand != nullptr;
}

IProductStand* ProductStandManager::LeastFilledWithMostCrowdedTable(const std::vector<IProductStand*>& candidates) {
    _leastFilledWithMostCrowdedTable.clear();
    // Starts below zero so that a stand with nobody waiting still qualifies.
    int most = -1;
    for (IProductStand* stand : candidates) {
        // Checked again because callers may pass candidates of their own.
        if (!IsOpenWithRoom(stand))
            continue;
        const int people = stand->PeopleCountOnStandPlace();
        if (people > most) {
            _leastFilledWithMostCrowdedTable.clear();
            most = people;
        }
        if (people == most)
            _leastFilledWithMostCrowdedTable.push_back(stand);
    }
    return PickOrNone(_leastFilledWithMostCrowdedTable);
}

} // namespace Game
