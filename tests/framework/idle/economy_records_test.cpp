/*
 * Runs the inventory's records through start, purchase, save and restart, and checks how designer
 * items, saved data and remote configuration combine. The tests write item files, open the world
 * when remote values have to be set, start it, and then read the records through the shared
 * accessors. Remote values are put in between Open and Start because the records are combined with
 * them during Start. A restart reads the saved records again together with whatever item files
 * have been rewritten since.
 */
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/economy/idle_inventory.h"
#include "tests/support/economy_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

// A player and a worker kind with three levels of back capacity and two of stack duration, and a hired cow shed.
constexpr std::string_view kPlayer = R"({ "type": "PlayerItem", "id": "player", "movementSpeed": 6,
    "upgrades": {
        "back_capacity": { "list": [
            { "cost": { "amount": 10 }, "value": 12 }, { "cost": { "amount": 20 }, "value": 14 },
            { "cost": { "amount": 30 }, "value": 16 } ] },
        "stack_duration": { "list": [
            { "cost": { "amount": 10 }, "value": 0.4 }, { "cost": { "amount": 20 }, "value": 0.3 } ] } } })";
// The price list is indexed by how many are already hired, so its first entry is the price of the
// first worker.
constexpr std::string_view kWorker = R"({ "type": "WorkerItem", "id": "farmer", "purchaseCount": 3,
    "costAmounts": [ { "amount": 100 }, { "amount": 200 }, { "amount": 300 } ] })";
// The fractional 8.9 is deliberate: it shows whether a capacity is truncated to 8 or rounded to 9.
constexpr std::string_view kShed = R"({ "type": "BuildingItem", "id": "shed", "cost": { "amount": 90 },
    "upgrades": { "InputCapacity": { "list": [
        { "cost": { "amount": 40 }, "value": 8.9 }, { "cost": { "amount": 80 }, "value": 12 } ] } } })";

class EconomyRecordsTest : public testing::Test {
protected:
    // The item files are written here but nothing is started, so a test can still replace a file
    // or set remote values first.
    EconomyRecordsTest()
        : run(R"("characters": ["characters/player", "characters/farmer"], "buildings": ["buildings/shed"])") {
        run.Write("characters/player", kPlayer);
        run.Write("characters/farmer", kWorker);
        run.Write("buildings/shed", kShed);
    }

    // These look the record up on each call instead of keeping a reference, so they also give the
    // present record after a restart.
    CharacterPersistData& Player() const { return *IdleInventory::Characters().at("player"); }
    CharacterPersistData& Farmer() const { return *IdleInventory::Characters().at("farmer"); }
    BuildingPersistData& Shed() const { return *IdleInventory::Buildings().at("shed"); }

    Testing::EconomyWorld run;
};

TEST_F(EconomyRecordsTest, BuyingRaisesTheLineAndItsStatButNeverPastTheTop) {
    run.Start();
    CharacterPersistData& player = Player();
    ASSERT_EQ(player.GetUpgradeBy(CharacterUpgradeType::back_capacity)->SlotCount(), 3);

    // Two purchases reach level 2, whose value sits in entry 1, hence 14. The third takes the last
    // entry, and the fourth must fail without moving the level.
    EXPECT_TRUE(player.UpgradeLevel(CharacterUpgradeType::back_capacity));
    EXPECT_TRUE(player.UpgradeLevel(CharacterUpgradeType::back_capacity));
    EXPECT_EQ(player.backCollectCapacity, 14);
    EXPECT_TRUE(player.UpgradeLevel(CharacterUpgradeType::back_capacity));
    EXPECT_FALSE(player.UpgradeLevel(CharacterUpgradeType::back_capacity));
    EXPECT_EQ(player.GetUpgradeBy(CharacterUpgradeType::back_capacity)->level, 3) << "a level past the end is kept out";
    EXPECT_FALSE(player.UpgradeLevel(CharacterUpgradeType::speed)) << "no such line";

    EXPECT_TRUE(Shed().UpgradeLevel(BuildingUpgradeType::InputCapacity));
    EXPECT_EQ(Shed().inputCapacity, 8) << "capacities are truncated";
}

TEST_F(EconomyRecordsTest, ThePlayerIsHiredFromTheStartAndAWorkerPaysByHowManyAreHired) {
    run.Start();
    EXPECT_EQ(Player().buyCount, 1);
    EXPECT_TRUE(Player().IsMax());
    EXPECT_EQ(Farmer().buyCount, 0);
    EXPECT_EQ(Farmer().Price().amount, 100);
    // With two hired, the price comes from entry 2 of the cost list, which is 300.
    Farmer().buyCount = 2;
    EXPECT_EQ(Farmer().Price().amount, 300);
}

TEST_F(EconomyRecordsTest, SavedLevelsKeepTheirValuesAndTakeTheDesignersPresentPricesAndNewLevelsAndLines) {
    run.Start();
    Player().UpgradeLevel(CharacterUpgradeType::back_capacity);
    Player().UpgradeLevel(CharacterUpgradeType::stack_duration);
    // The purchase above has already copied 12 into the capacity stat, so changing the entry to 13
    // leaves the stat and the list different. That lets the checks after the restart tell which of
    // the two was restored.
    Player().GetUpgradeBy(CharacterUpgradeType::back_capacity)->list[0].value = 13; // As an old game gave it.
    IdleInventory::Instance()->SaveData();

    // The designer raises the first price, adds a fourth level, and gives the player a speed line.
    run.Write("characters/player", R"({ "type": "PlayerItem", "id": "player", "movementSpeed": 6,
        "upgrades": {
            "back_capacity": { "list": [
                { "cost": { "amount": 15 }, "value": 12 }, { "cost": { "amount": 20 }, "value": 14 },
                { "cost": { "amount": 30 }, "value": 16 }, { "cost": { "amount": 45 }, "value": 18 } ] },
            "stack_duration": { "list": [
                { "cost": { "amount": 10 }, "value": 0.4 }, { "cost": { "amount": 20 }, "value": 0.3 } ] },
            "speed": { "list": [ { "cost": { "amount": 5 }, "value": 7 } ] } } })");
    // The new item file must be in place before this, because the restart is what merges it with
    // the save.
    run.Restart();

    const IdleLevelUpgrade& back = *Player().GetUpgradeBy(CharacterUpgradeType::back_capacity);
    EXPECT_EQ(back.level, 1);
    ASSERT_EQ(back.SlotCount(), 4);
    // Price and value of one entry come from different sources: 15 from the rewritten item, 13
    // from the save.
    EXPECT_EQ(back.list[0].cost.amount, 15);
    EXPECT_EQ(back.list[0].value, 13);
    EXPECT_EQ(back.list[3].cost.amount, 45);
    // The stat is restored as it was saved, not worked out again from the level's value of 13.
    EXPECT_EQ(Player().backCollectCapacity, 12);
    EXPECT_FLOAT_EQ(Player().stackDuration, 0.4f) << "a shorter interval is kept, though it is smaller";
    ASSERT_NE(Player().GetUpgradeBy(CharacterUpgradeType::speed), nullptr) << "a line added since the save";
    EXPECT_TRUE(Player().UpgradeLevel(CharacterUpgradeType::speed));
}

TEST_F(EconomyRecordsTest, SavedSpeedNeverFallsBelowTheItemsStart) {
    // The item starts at 6, so a saved 5 is lifted to 6, while a saved 7 is above the start and
    // stays.
    for (const auto& [saved, expected] : {std::pair{5.0f, 6.0f}, {7.0f, 7.0f}}) {
        run.Start();
        Player().movementSpeed = saved;
        IdleInventory::Instance()->SaveData();
        run.Restart();
        EXPECT_EQ(Player().movementSpeed, expected) << "saved " << saved;
    }
}

TEST_F(EconomyRecordsTest, RemoteHireLevelsCountFromNoneHiredAndRemoteBuyLevelsFromOne) {
    run.Open();
    IdleRemoteItems& characters = RemoteConfigData::Configs().characters;
    // Hire keys count from zero: key 0 replaces 100 with 50 and key 1 replaces 200 with 80. Key 5
    // lies past the three prices, so the third stays at 300.
    characters["farmer"][IdleRemotePropertyType::Hire] = {{0, {.Cost = 50}}, {1, {.Cost = 80}}, {5, {.Cost = 999}}};
    IdleRemoteItems& buildings = RemoteConfigData::Configs().buildings;
    // Buy levels count from one. Level 2 has a price but is not the one used, and level 1 has just
    // a value, so the shed keeps its own 90.
    buildings["shed"][IdleRemotePropertyType::Buy] = {{2, {.Cost = 7}}, {1, {.Value = 3}}};
    run.Start();

    const std::vector<Cost>& hires = Farmer().HireCostAmounts();
    EXPECT_EQ(hires[0].amount, 50);
    EXPECT_EQ(hires[1].amount, 80);
    EXPECT_EQ(hires[2].amount, 300);
    EXPECT_EQ(Shed().cost.amount, 90) << "level 1 holds no price";

    buildings["shed"][IdleRemotePropertyType::Buy][1] = {.Cost = 70};
    // Combining again applies the changed configuration to the live record, without a restart.
    IdleInventory::CombineBuildingRemoteConfigs(Shed());
    EXPECT_EQ(Shed().cost.amount, 70);
}

TEST_F(EconomyRecordsTest, RemoteCharacterLevelsOverlayAppendInOrderAndStopAtAPropertyWithoutALine) {
    run.Write("characters/player", R"({ "type": "PlayerItem", "id": "player", "mutualItems": ["characters/farmer"],
        "upgrades": { "front_capacity": { "list": [
            { "cost": { "amount": 10 }, "value": 12 }, { "cost": { "amount": 20 }, "value": 14 } ] } } })");
    run.Open();
    IdleRemoteItems& characters = RemoteConfigData::Configs().characters;
    // Entries are taken in the order written. Level 1 changes a price, level 2 changes a value,
    // level 4 would leave a gap after two slots and is skipped, and level 3 then fits on the end.
    characters["player"][IdleRemotePropertyType::FrontCapacity] = {
        {1, {.Cost = 11}}, {2, {.Value = 15}}, {4, {.Cost = 99}}, {3, {.Cost = 33, .Value = 17}}};
    // The player item above has no back capacity line, so this entry has to create one.
    characters["player"][IdleRemotePropertyType::BackCapacity] = {{1, {.Cost = 1, .Value = 2}}};
    // This must be inserted before the hire entry: the walk over the farmer's properties ends
    // here, which is why its first hire price is still 100 below.
    characters["farmer"][IdleRemotePropertyType::Buy] = {};
    characters["farmer"][IdleRemotePropertyType::Hire] = {{0, {.Cost = 1}}};
    run.Start();

    const IdleLevelUpgrade& front = *Player().GetUpgradeBy(CharacterUpgradeType::front_capacity);
    ASSERT_EQ(front.SlotCount(), 3) << "level 4 came before level 3, so it was skipped";
    EXPECT_EQ(front.list[0].cost.amount, 11);
    EXPECT_EQ(front.list[1].value, 15);
    EXPECT_EQ(front.list[2].cost.amount, 33);
    EXPECT_EQ(Player().GetUpgradeBy(CharacterUpgradeType::back_capacity)->SlotCount(), 1) << "a new line";

    // The farmer follows the player's lines, and its own entry ends at "buy", before its hire price.
    EXPECT_EQ(Farmer().GetUpgradeBy(CharacterUpgradeType::front_capacity)->SlotCount(), 3);
    EXPECT_EQ(Farmer().HireCostAmounts()[0].amount, 100);
}

TEST_F(EconomyRecordsTest, RemoteFeatureSlotsRepriceLevelsAndAppendOnesPricedLikeTheLast) {
    run.Write("features/income", R"({ "type": "FeatureItem", "id": "income",
        "upgrades": { "Income": { "list": [ { "cost": { "amount": 10, "costType": "Both" }, "value": 1.5 } ] } } })");
    // Replaces the reference list so that it names the feature; the list made by the fixture has
    // characters and buildings.
    run.Write("IdleReferences", R"({ "type": "IdleReferences", "moneyCurrency": "currencies/money",
        "ticketCurrency": "currencies/ticket", "diamondCurrency": "currencies/diamond", "keyCurrency": "currencies/key",
        "features": ["features/income"] })");
    run.Open();
    // The remote key is "income_upgrade", while the item calls the line "Income". The first slot
    // reprices the existing level from 10 to 12 and its value 9 is ignored; the second has no
    // level to match and is appended with its own value 2.
    RemoteConfigData::Configs().remoteFeatureItems["income"].upgrades["income_upgrade"] = {
        {.cost = {.cost = 12, .ticketCost = 1}, .value = 9}, {.cost = {.cost = 30, .ticketCost = 2}, .value = 2}};
    run.Start();

    const IdleLevelUpgrade& income = *IdleInventory::Features().at("income")->GetUpgradeBy(FeatureUpgradeType::Income);
    ASSERT_EQ(income.SlotCount(), 2);
    EXPECT_EQ(income.list[0].cost.amount, 12);
    EXPECT_EQ(income.list[0].value, 1.5f) << "an existing level keeps its value";
    EXPECT_EQ(income.list[1].cost.ticketAmount, 2);
    // The remote slot names no cost type, so the appended level takes Both from the level before
    // it.
    EXPECT_EQ(income.list[1].cost.costType, CostType::Both);
    EXPECT_EQ(income.list[1].value, 2);
}

} // namespace
