// The third land's product stands: collected once, counted, and chosen for a stand customer. Every choice looks only
// at open stands with a free customer place: any of them, or the least filled, or the least filled whose kind the
// customer has not bought yet, narrowed by the crowd at each stand.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/stands/sold_item_type.h"

namespace Game {

class ProductStandManager;

// What the registry asks of a stand; the stands implement it.
class IProductStand {
public:
    virtual ~IProductStand() = default;

    virtual void SetManager(ProductStandManager& manager) = 0;
    virtual bool IsUnlocked() const = 0;
    virtual int ProductCountOnStand() const = 0;
    virtual int PeopleCountOnStandPlace() const = 0;
    virtual bool IsAnyStandPlaceAvailable() const = 0;
    virtual Game::SoldItemType SoldItemType() const = 0;
};

class ProductStandManager : public Component {
public:
    Event<> onProductStandsUpdated;

    void Describe(Fields& fields) override;

    void SetReferences();
    const std::vector<IProductStand*>& Stands() const { return _productStands; }
    int GetActiveStandCount() const;
    bool IsAnyProductStandAvailable() const;

    // Each is null when no open stand has a free place.
    IProductStand* RandomProductStand();
    IProductStand* RandomEmptyProductStand();
    IProductStand* LeastFilledProductStand();
    bool GetLeastFilledProductStandExcluding(const std::vector<Game::SoldItemType>& productStandItemTypes,
                                             IProductStand*& productStand);
    // Of the candidates, one with the most people waiting at it, at random among ties: customers join a stand that
    // is already busy, so that the cashier serves them together.
    IProductStand* LeastFilledWithMostCrowdedTable(const std::vector<IProductStand*>& candidates);

private:
    void CollectLeastFilled(const std::vector<Game::SoldItemType>& excluded);

    std::vector<IProductStand*> _productStands;            // Of this land's scene, which ends with it.
    std::vector<IProductStand*> _leastFilledProductStands; // Scratch lists of the last choice.
    std::vector<IProductStand*> _leastFilledWithMostCrowdedTable;
};

} // namespace Game
