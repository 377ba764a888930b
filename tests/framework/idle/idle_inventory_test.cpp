/*
 * Drives the inventory's money, purchases and save files from start to restart. The fixture starts
 * a world with one worker and one building, then records currency events as strings, so that tests
 * can compare what was announced, and in which order, with the totals. Purchases pay first and
 * then request a save, which a save manager turns into a file when a test adds one; other tests
 * call the save directly. Restart tests alter the item files or the stored entries between saving
 * and restarting to see what is kept from each side.
 */
#include "engine/scene/object.h"
#include "framework/core/saves/idle_files.h"
#include "framework/core/saves/saves.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/save_manager.h"
#include "tests/support/economy_world.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace VornikStudio;

constexpr std::string_view kFarmer = R"({ "type": "WorkerItem", "id": "farmer", "purchaseCount": 2,
    "costAmounts": [ { "amount": 100, "ticketAmount": 2 }, { "amount": 200 } ],
    "upgrades": { "speed": { "list": [ { "cost": { "amount": 30, "ticketAmount": 0 }, "value": 7 } ] } } })";
constexpr std::string_view kShed = R"({ "type": "BuildingItem", "id": "shed", "isAvailable": true,
    "cost": { "amount": 90 },
    "upgrades": { "OutputCapacity": { "list": [ { "cost": { "amount": 40 }, "value": 9 } ] } } })";

// The totals and purchases, and what of them reaches the disk.
class IdleInventoryTest : public testing::Test {
protected:
    IdleInventoryTest() : run(R"("characters": ["characters/farmer"], "buildings": ["buildings/shed"])") {
        run.Write("characters/farmer", kFarmer);
        run.Write("buildings/shed", kShed);
        run.Start();
        // Subscribing after Start keeps anything announced during start-up out of the list.
        IdleInventory::onCurrencyChange().Subscribe(&listener, [this](Currency& currency, int change) {
            changes.push_back(fmt::format("{} {}", currency.id, change));
        });
        IdleInventory::onMoneyEarned().Subscribe(&listener, [this] { changes.emplace_back("earned"); });
    }

    // Looks for the stored entry itself, so it tells whether a save took place and not what memory
    // holds.
    static bool HasSavedAnything() {
        return Saves::KeyExists(IdleFiles::Inventory, IdleInventory::FileInventoryPath());
    }

    void EnableSaveManager() {
        Engine::Object::Create("SaveManager").Add<SaveManager>();
        // Noting the money at the moment of the request shows whether the payment had already been
        // taken.
        IdleInventory::onSaveRequired().Subscribe(&listener, [this] { saves.push_back(IdleInventory::TotalMoney()); });
    }

    CharacterPersistData& Farmer() const { return *IdleInventory::Characters().at("farmer"); }

    Testing::EconomyWorld run;
    Engine::Tracked listener;
    std::vector<std::string> changes;
    std::vector<int> saves; // The money held at each save request.
};

TEST_F(IdleInventoryTest, TotalsStayBetweenNothingAndTheLargestNumberAndOnlyAnnouncedChangesAreHeard) {
    Currency& money = run.Money();
    IdleInventory::EarnMoney(20);
    // Spending more than is held takes what there is and returns that amount, here 20 of the 30
    // asked for.
    EXPECT_EQ(IdleInventory::SpendMoney(30), 20);
    EXPECT_EQ(IdleInventory::TotalMoney(), 0);

    IdleInventory::EarnMoney(std::numeric_limits<int>::max());
    IdleInventory::EarnMoney(5);
    EXPECT_EQ(IdleInventory::TotalMoney(), std::numeric_limits<int>::max()) << "a total must not wrap round";
    // The largest int plus the smallest is -1, which is then raised to 0. It also shows that a
    // negative earning goes through the same limits.
    IdleInventory::EarnCurrency(std::numeric_limits<int>::min(), money);
    EXPECT_EQ(IdleInventory::TotalMoney(), 0);

    // Neither this nor the unknown currency below adds an entry to the list of changes.
    IdleInventory::SetCurrency(-5, run.Ticket());
    EXPECT_EQ(IdleInventory::TotalTicket(), 0);

    Currency stranger;
    stranger.id = "stranger";
    EXPECT_EQ(IdleInventory::SpendCurrency(4, stranger), 0);

    // Earning announces the amount asked for, so "money 5" appears although the total was already
    // at its limit, while spending announces the 20 really taken. The negative change has no
    // "earned" after it.
    EXPECT_EQ(changes, (std::vector<std::string>{"money 20", "earned", "money -20", "money 2147483647", "earned",
                                                 "money 5", "earned", "money -2147483648"}));
    EXPECT_FALSE(HasSavedAnything()) << "totals alone stay in memory";
}

TEST_F(IdleInventoryTest, APurchaseChecksThenPaysThenAsksForASaveThatHoldsTheNewTotal) {
    EnableSaveManager();
    IdleInventory::EarnMoney(150);
    // Drops the announcement of the 150 earned, so that the list below holds what the purchase
    // itself caused.
    changes.clear();

    // The price is the one passed in: 200 is more than the 150 held, so nothing is paid and no
    // save is requested. The next call pays 100 and leaves 50.
    EXPECT_FALSE(IdleInventory::BuyWorker(Farmer(), 200, false));
    EXPECT_TRUE(IdleInventory::BuyWorker(Farmer(), 100, false));
    EXPECT_EQ(Farmer().buyCount, 1);
    // One request, made when 50 was left; a request sent before paying would have recorded 150.
    // The braces make a vector with the single element 50, not 50 elements.
    EXPECT_EQ(saves, std::vector{50});
    EXPECT_EQ(changes, std::vector<std::string>{"money -100"});
    // Reads the file back, because the request alone does not prove that the new total was
    // written.
    EXPECT_EQ(
        Saves::Load<IdleData>(IdleFiles::Inventory, {}, IdleInventory::FileInventoryPath()).currencies.at("money"), 50);

    // A level priced at no tickets is given for nothing; a second one does not exist.
    EXPECT_TRUE(IdleInventory::UpgradeCharacterLevelWithTicket(Farmer().GetIdleItem(), 0, CharacterUpgradeType::speed));
    EXPECT_EQ(Farmer().movementSpeed, 7);
    EXPECT_FALSE(IdleInventory::UpgradeCharacterLevel(Farmer().GetIdleItem(), 0, CharacterUpgradeType::speed, true));
    EXPECT_EQ(saves.size(), 2u);

    // A building level asks for no save.
    BuildingItem& shed = run.Load<BuildingItem>("buildings/shed");
    EXPECT_TRUE(IdleInventory::UpgradeBuildingLevel(shed, 40, BuildingUpgradeType::OutputCapacity, false));
    // The 50 left after hiring pays for the level at 40.
    EXPECT_EQ(IdleInventory::TotalMoney(), 10);
    EXPECT_EQ(saves.size(), 2u);
}

TEST_F(IdleInventoryTest, ARestartBringsBackTotalsLevelsAndPaidProgressWithTheItemsPresentPrices) {
    IdleInventory::EarnMoney(100);
    BuildingItem& shed = run.Load<BuildingItem>("buildings/shed");
    IdleInventory::UpgradeBuildingLevel(shed, 40, BuildingUpgradeType::OutputCapacity, false);
    // Sets partial payment on the live record, so that the save holds progress along with a price
    // of 90.
    IdleInventory::GetBuildingData(shed)->cost.paidAmount = 30;
    IdleInventory::Instance()->SaveData();

    // Both prices change, 90 to 120 and 40 to 45, so the checks can tell present prices from saved
    // ones.
    run.Write("buildings/shed", R"({ "type": "BuildingItem", "id": "shed", "cost": { "amount": 120 },
        "upgrades": { "OutputCapacity": { "list": [ { "cost": { "amount": 45 }, "value": 9 } ] } } })");
    run.Write("buildings/barn", R"({ "type": "BuildingItem", "id": "barn", "isAvailable": true, "isUnlocked": true })");
    run.Write("IdleReferences", R"({ "type": "IdleReferences", "moneyCurrency": "currencies/money",
        "ticketCurrency": "currencies/ticket", "diamondCurrency": "currencies/diamond", "keyCurrency": "currencies/key",
        "currencies": ["currencies/money", "currencies/ticket"], "characters": ["characters/farmer"],
        "buildings": ["buildings/shed", "buildings/barn"] })");
    // The files must be rewritten after the save and before this, as the restart is where the two
    // are merged.
    run.Restart();

    EXPECT_EQ(IdleInventory::TotalMoney(), 60);
    const BuildingPersistData& saved = *IdleInventory::Buildings().at("shed");
    EXPECT_EQ(saved.outputCapacity, 9);
    EXPECT_EQ(saved.upgrades.at("OutputCapacity").level, 1);
    EXPECT_EQ(saved.upgrades.at("OutputCapacity").list[0].cost.amount, 45);
    // The 30 paid comes from the save and the 120 from the item, so 90 is still owed.
    EXPECT_EQ(saved.cost.paidAmount, 30);
    EXPECT_EQ(saved.cost.amount, 120);
    ASSERT_TRUE(IdleInventory::Buildings().contains("barn")) << "a building added since the save";
    EXPECT_TRUE(IdleInventory::Buildings().at("barn")->unlocked);
}

TEST_F(IdleInventoryTest, ADamagedEntryCostsOnlyWhatItHeldAndIsKeptAside) {
    IdleInventory::EarnMoney(75);
    IdleInventory::BuyWorker(Farmer(), 10, false);
    IdleInventory::Instance()->SaveData();
    // Overwrites the characters entry with a plain string after the good save, so that entry alone
    // fails to load. The 75 - 10 = 65 left in the inventory entry must survive.
    Saves::Save(IdleFiles::Characters, std::string("not a dictionary"), IdleInventory::FileCharactersPath());

    run.Restart();
    EXPECT_EQ(IdleInventory::TotalMoney(), 65) << "the entries after the damaged one are still read";
    EXPECT_EQ(Farmer().buyCount, 0);
    EXPECT_TRUE(Saves::KeyExists("Characters.unreadable", IdleInventory::FileCharactersPath()));

    // A second save and restart shows that the recovery itself does not write damaged or empty
    // totals.
    IdleInventory::Instance()->SaveData();
    run.Restart();
    EXPECT_EQ(IdleInventory::TotalMoney(), 65) << "the next save keeps the good totals";
}

TEST(ZoneTableTest, TheFirstOfTwoZonesWithOneIdKeepsTheEntryAndUnknownStoredZonesAreIgnored) {
    Testing::EconomyWorld run(R"("zones": ["zones/gate", "zones/gate_again", "zones/well"])");
    run.Write("zones/gate", R"({ "type": "ZoneData", "zoneID": "gate", "zonePersistData": { "paidAmount": 1 } })");
    // It shares the id "gate" but has 2 paid, so the 1 expected below proves that the first zone
    // in the list won.
    run.Write("zones/gate_again",
              R"({ "type": "ZoneData", "zoneID": "gate", "zonePersistData": { "paidAmount": 2 } })");
    run.Write("zones/well", R"({ "type": "ZoneData", "zoneID": "well", "zonePersistData": { "isAvailable": true } })");
    run.Start();
    EXPECT_EQ(IdleInventory::Zones().at("gate")->paidAmount, 1);
    EXPECT_EQ(IdleInventory::Zones().at("gate")->zoneID, "gate");

    IdleInventory::Zones().at("gate")->isBought = true;
    IdleInventory::Instance()->SaveData();
    // Written after SaveData, which would otherwise replace this table. It holds "gate" with new
    // values and "gone", which no zone in the world uses, and it leaves out "well".
    OrderedMap<std::string, ZonePersistData> stored;
    stored["gate"] = {.zoneID = "gate", .paidAmount = 5, .isBought = true};
    stored["gone"] = {.zoneID = "gone", .paidAmount = 9};
    Saves::Save(IdleFiles::Zones, stored, IdleInventory::FileZonesPath());

    run.Restart();
    EXPECT_EQ(IdleInventory::Zones().at("gate")->paidAmount, 5);
    EXPECT_FALSE(IdleInventory::Zones().contains("gone"));
    EXPECT_TRUE(IdleInventory::Zones().at("well")->isAvailable) << "no stored record: the template's values";
}

} // namespace
