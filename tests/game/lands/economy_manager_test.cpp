/*
 * Checks how an item type becomes a price: an economy level picks the entry in that item's price
 * list, and the level comes from the scene's start value or from upgrades bought for a conveyor
 * band. Both fixtures write their JSON into an EconomyWorld before starting it, then put managers
 * on new objects. The first set of tests assigns the level by hand, the second earns it through
 * ProduceDuration upgrades. Remote prices sit in shared configuration, so they are filled in
 * before the manager that should pick them up is made.
 */
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/buildings/tile_machine.h"
#include "game/lands/economy_manager.h"
#include "tests/support/economy_world.h"

#include <gtest/gtest.h>

namespace {

using Game::EconomyManager;
using Game::SellableItemType;

class Prices : public testing::Test {
protected:
    Prices() {
        // The two lists differ in length on purpose: melvra has a price for levels 0 to 2,
        // milkshake only for level 0, and cheesecake has no entry at all.
        run.Write("GameSettings", R"({ "type": "GameSettings", "ticketCurrency": "currencies/ticket",
            "itemSellingPrices": [{ "itemID": "melvra", "priceArray": [3, 5, 8] },
                                  { "itemID": "milkshake", "priceArray": [4] }] })");
        run.Start();
    }

    // Each call puts a new manager on another object, which lets one test play two lands within a
    // single run.
    EconomyManager& Manager() {
        auto& manager = Engine::Object::Create("Economy").Add<EconomyManager>();
        manager.Initialize();
        return manager;
    }

    Testing::EconomyWorld run;
};

TEST_F(Prices, FollowTheEconomyLevelAndStopAtTheLastPrice) {
    EconomyManager& manager = Manager();
    // The level is an index into 3, 5, 8. Level 7 lies past the end and gets the last entry, 8,
    // instead of reading beyond the list.
    for (const auto [level, price] : {std::pair{0, 3}, {1, 5}, {2, 8}, {7, 8}}) {
        manager.machineDependentEconomyLevel = level;
        EXPECT_EQ(manager.GetPayPrice(SellableItemType::Melvra), price) << "level " << level;
    }
}

TEST_F(Prices, AnnounceEverySaleAndPayFiveForAnItemWithNoPrices) {
    EconomyManager& manager = Manager();
    std::vector<SellableItemType> sold;
    EconomyManager::onItemSold().Subscribe(&manager, [&](SellableItemType type) { sold.push_back(type); });
    // The item without prices comes first, so the list of sales below also proves that the
    // fallback price is announced like a normal sale.
    EXPECT_EQ(manager.GetPayPrice(SellableItemType::CheeseCake), EconomyManager::kMissingPrice);
    EXPECT_EQ(manager.GetPayPrice(SellableItemType::Milkshake), 4);
    EXPECT_EQ(sold, (std::vector{SellableItemType::CheeseCake, SellableItemType::Milkshake}));
}

TEST_F(Prices, TakeRemotePricesForTheRestOfTheRunButIgnoreAnEmptyList) {
    auto& remote = VornikStudio::RemoteConfigData::Configs().itemSellingPrices;
    remote["melvra"] = {10, 20};
    remote["milkshake"] = {};
    // An id that matches no item in the settings must not disturb the prices of the others.
    remote["no_such_item"] = {99};
    EconomyManager& first = Manager();
    EXPECT_EQ(first.GetPayPrice(SellableItemType::Melvra), 10);
    EXPECT_EQ(first.GetPayPrice(SellableItemType::Milkshake), 4);

    // A land loaded later in the run keeps the remote price, as the settings now hold it.
    remote.clear();
    EconomyManager& later = Manager();
    // Level 1 tells the two sources apart: the remote list gives 20, the list written by the
    // fixture would give 5.
    later.machineDependentEconomyLevel = 1;
    EXPECT_EQ(later.GetPayPrice(SellableItemType::Melvra), 20);
}

TEST_F(Prices, SpendNoMoreTicketsThanThereAre) {
    Game::TicketManager tickets;
    tickets.EarnTicket(3);
    EXPECT_EQ(tickets.GetTicketCount(), 3);
    // Asking for 5 out of 3 empties the count; it does not go to -2 and the request is not
    // refused.
    tickets.SpendTicket(5);
    EXPECT_EQ(tickets.GetTicketCount(), 0);
}

// A land whose one conveyor band can be made faster three times, and a shed beside it.
class BandLevels : public testing::Test {
protected:
    BandLevels() : run(R"("buildings": ["buildings/band", "buildings/shed"])") {
        // Four different prices let each level from 0 to 3, which the band can reach, be
        // recognised by its price.
        run.Write("GameSettings", R"({ "type": "GameSettings", "ticketCurrency": "currencies/ticket",
            "itemSellingPrices": [{ "itemID": "melvra", "priceArray": [3, 5, 8, 13] }] })");
        run.Write("buildings/band", R"({ "type": "BuildingItem", "id": "band", "upgrades": { "ProduceDuration": {
            "list": [ { "value": 3 }, { "value": 2 }, { "value": 1 } ] } } })");
        run.Write("buildings/shed", R"({ "type": "BuildingItem", "id": "shed", "upgrades": { "ProduceDuration": {
            "list": [ { "value": 3 }, { "value": 2 } ] } } })");
        run.Start();
        band = &Engine::Object::Create("Band").Add<VornikStudio::TileMachine>();
        // The machine and the Upgrade calls must refer to the same loaded building, otherwise a
        // bought level would not show on the band.
        band->buildingItem = &BandItem();
        // Left uninitialized so that a test can buy upgrades first and see Initialize pick them
        // up.
        manager = &Engine::Object::Create("Economy").Add<EconomyManager>();
    }

    VornikStudio::BuildingItem& BandItem() const { return run.Load<VornikStudio::BuildingItem>("buildings/band"); }
    static void Upgrade(VornikStudio::BuildingItem& item) {
        VornikStudio::IdleInventory::UpgradeBuildingLevel(item, 0, VornikStudio::BuildingUpgradeType::ProduceDuration,
                                                          true);
    }

    Testing::EconomyWorld run;
    VornikStudio::TileMachine* band = nullptr;
    EconomyManager* manager = nullptr;
};

TEST_F(BandLevels, PriceByTheFastestBandAndNeverBelowTheScenesStartLevel) {
    Upgrade(BandItem());
    Upgrade(BandItem());
    manager->Initialize();
    EXPECT_EQ(manager->EconomyLevel(), 2);
    EXPECT_EQ(manager->GetPayPrice(SellableItemType::Melvra), 8);

    // A level bought later counts once the building-upgraded event names the band; other buildings change nothing.
    Upgrade(BandItem());
    VornikStudio::BuildingItem& shed = run.Load<VornikStudio::BuildingItem>("buildings/shed");
    Upgrade(shed);
    // The band has had its third upgrade by now, yet the level stays 2 after this event, so an
    // event for another building does not make the manager read the band again.
    VornikStudio::Building& other = Engine::Object::Create("Shed").Add<VornikStudio::TileMachine>();
    manager->OnBuildingLevelUpgrade(std::any(&other));
    EXPECT_EQ(manager->EconomyLevel(), 2);
    // std::any gives its value back only under the exact type stored, so the TileMachine pointer
    // is cast to the base pointer. Above, the variable is already a Building reference and needs
    // no cast.
    manager->OnBuildingLevelUpgrade(std::any(static_cast<VornikStudio::Building*>(band)));
    EXPECT_EQ(manager->EconomyLevel(), 3);

    EconomyManager& started = Engine::Object::Create("Later").Add<EconomyManager>();
    // The band's level is 3 here, so the larger start value wins and stays 5.
    started.machineDependentEconomyLevel = 5;
    started.Initialize();
    EXPECT_EQ(started.EconomyLevel(), 5);
}

} // namespace
