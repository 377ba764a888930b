// The third land's self-service shelf. The player lays products on its grid; customers wait at its stand places, and
// the shelf visits one place every 0.3 s in turn, handing the customer there one item.
#pragma once

#include "framework/idle/buildings/building.h"
#include "game/lands/product_stand_manager.h"
#include "game/world/storages/grid_storages.h"

namespace Game {

// What the shelf needs of a customer waiting at it; the customers' own code implements it.
class IStandCustomer {
public:
    virtual ~IStandCustomer() = default;
    // Takes the shelf's top item when it still wants one.
    virtual void GetItemFromProductStand() = 0;
};

class ProductStand;

struct CustomerStandPlace {
    Ref<Object> placeTransform; // Where the customer stands.
    IStandCustomer* occupyingCustomer = nullptr;
    bool isOccupied = false;
    ProductStand* productStand = nullptr;

    void Describe(Fields& fields) { fields("placeTransform", placeTransform); }
    void SetReferences(ProductStand& stand) { productStand = &stand; }
    void SetOccupied(IStandCustomer& customer) {
        occupyingCustomer = &customer;
        isOccupied = true;
    }
    void SetFree() {
        occupyingCustomer = nullptr;
        isOccupied = false;
    }
};

class ProductStand : public Building, public IProductStand {
public:
    static constexpr float kServeInterval = 0.3f;

    std::string debugDescription;
    Game::SoldItemType soldItemType = Game::SoldItemType::Crunda;
    Ref<InputGridStorage> inputGridStorage;

    void Describe(Fields& fields) override;
    void SetReferences() override;

    void SetManager(ProductStandManager& manager) override { _productStandManager = manager; }
    bool IsUnlocked() const override { return Building::IsUnlocked(); }
    int ProductCountOnStand() const override { return inputGridStorage->ItemCount(); }
    int PeopleCountOnStandPlace() const override;
    bool IsAnyStandPlaceAvailable() const override;
    Game::SoldItemType SoldItemType() const override { return soldItemType; }

    // The first free place in order; null when all are taken.
    CustomerStandPlace* TryGetEmptyStandPlace();
    std::vector<CustomerStandPlace>& CustomerStandPlaces() { return _customerStandPlaces; }

protected:
    void OnEnable() override;
    void OnOpeningAnimationStarted() override;
    void OnOpeningAnimationFinished() override;

private:
    Routine Serve();
    void SetShelfTrigger(bool isEnabled);

    std::vector<CustomerStandPlace> _customerStandPlaces;
    Ref<ProductStandManager> _productStandManager;
};

} // namespace Game
