/*
 * Runs a coop of three hens from corn in the trough to eggs on the milk band, and checks whose
 * turn it is, what stops a hen and when the coop sulks. Build writes the two building items, loads
 * the scene and starts the band and the coop; Drop then lays cobs and Wait lets time pass. A hen
 * chooses a cob on her turn, eats it in three steps, and lays once she has eaten the corn she
 * requires. The waits are sums of these stages, so a change to one duration shifts many checks.
 */
#include "game/world/farm/chickens/chicken_pack.h"

#include "engine/scene/object.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/world/buildings/milk_carrier_band.h"
#include "game/world/farm/chickens/chicken.h"
#include "game/world/storages/chicken_trough.h"
#include "tests/game/start_buildings.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

// Three of these make a cob, so one meal lasts one and a half times kDefaultEatingSeconds.
constexpr float kEatStep = Chicken::kDefaultEatingSeconds / 2; // Of the three a cob takes.

// Each test names the fields it changes and leaves the rest at these defaults. The columns are raw
// JSON arrays, one per hen, while the corn and egg counts are shared by all three.
struct Hens {
    std::string columns[3] = {"[0]", "[1]", "[2]"};
    int requiredCorn = 1;
    int producedEgg = 1;
    bool isBandBought = true;
    int bandInputCapacity = 5; // The eggs that the band's producer may hold waiting.
};

// A coop of three hens with a trough of two rows of nine, beside the game's band, which takes the eggs.
class ChickenPackTest : public testing::Test {
protected:
    // Each test calls this once and first, because band and coop are null until it has run.
    void Build(const Hens& hens) {
        run.UseGameContent();
        run.Write("MoreIdleReferences.json",
                  R"({ "type": "MoreIdleReferences", "buildings": ["test_coop", "test_band"] })");
        run.Write("test_coop.json", R"({ "type": "BuildingItem", "id": "test_coop",
            "isAvailable": true, "isUnlocked": true, "cost": { "currency": "currencies/money", "amount": 10 },
            "craftItem": { "resource": "items/corn", "yieldResource": "items/egg", "amount": 1 } })");
        // fmt prints a bool as true or false, which is valid JSON, so isBandBought can go in as it
        // is.
        run.Write("test_band.json", fmt::format(R"({{ "type": "BuildingItem", "id": "test_band",
            "isAvailable": true, "isUnlocked": {}, "cost": {{ "currency": "currencies/money", "amount": 10 }},
            "tileSpeed": 1, "produceDuration": 1, "inputCapacity": {} }})",
                                                hens.isBandBought, hens.bandInputCapacity));
        // Lays the places out row by row: with nine columns, index 10 lands at x = 1, z = 1. The
        // result is 2 * kColumns places, which has to agree with the capacity of 18 written in the
        // scene below.
        std::string places;
        for (int index = 0; index < 2 * ChickenInputGridStorage::kColumns; ++index)
            places += fmt::format(R"({}{{ "position": [{}, 0, {}] }})", index == 0 ? "" : ", ",
                                  index % ChickenInputGridStorage::kColumns, index / ChickenInputGridStorage::kColumns);
        std::string chickens;
        for (int hen = 0; hen < 3; ++hen)
            chickens +=
                fmt::format(R"({}{{ "name": "Hen{}", "position": [{}, 0, -1], "components": {{
                "ModelRenderer": {{ "model": "models/animals/chicken" }}, "Animator": {{}},
                "Chicken": {{ "chickenAnimator": ".", "exitPoint": ".", "targetColumns": {},
                    "chickenData": {{ "produceDuration": 2, "requiredCorn": {}, "producedEgg": {} }} }} }} }})",
                            hen == 0 ? "" : ", ", hen, hen, hens.columns[hen], hens.requiredCorn, hens.producedEgg);
        // Six cobs are loaded, Corn1 to Corn6, so one test can drop at most six in all.
        run.Load(fmt::format(R"([
            {{ "name": "IdleInventory", "template": "managers/idle_inventory" }},
            {{ "name": "Band", "template": "buildings/milk_band", "position": [0, 0, -3],
              "components": {{ "MilkCarrierBand": {{ "buildingItem": "test_band" }} }} }},
            {{ "name": "Coop", "components": {{ "DefaultOpener": {{}}, "ChickenPack": {{
                "buildingItem": "test_coop", "dropZone": "Coop/Zone",
                "buildingObjects": [{{ "openObjects": [] }}], "eggCarrierBand": "Band",
                "chickenInputGridStorage": "Coop/Trough", "chickens": ["Coop/Hen0", "Coop/Hen1", "Coop/Hen2"] }} }},
              "children": [
                {{ "name": "Zone", "components": {{ "BoxCollider": {{ "isTrigger": true }}, "DropZone": {{}} }} }},
                {{ "name": "Trough", "components": {{ "ChickenInputGridStorage": {{ "currencies": ["currencies/corn"],
                    "capacity": 18, "slots": ["Coop/Trough"], "gridPlaces": [{}] }} }} }},
                {}
              ] }},
            {{ "name": "Corn", "template": "items/corn", "position": [0, 0, 4],
              "copies": [[0, 0, 4], [1, 0, 4], [2, 0, 4], [3, 0, 4], [4, 0, 4], [5, 0, 4]] }}
        ])",
                             places, chickens));
        IdleInventory::Instance()->Init();
        band = &ContentWorld::Find("Band").Require<MilkCarrierBand>();
        coop = &ContentWorld::Find("Coop").Require<ChickenPack>();
        Testing::StartBuildings({band, coop});
        // Subscribed before the first step, so a sulk raised while time runs is counted.
        coop->onSadnessStateChange.Subscribe(coop, [this] { ++sulks; });
        run.Step();
    }

    // The next cob, laid straight on the trough's first free place.
    void Drop(int count) {
        // The counter rises before the lookup, so the first cob is Corn1. Places are filled in
        // order: three cobs at once go to columns 0, 1 and 2, while a cob dropped after column 0
        // has been emptied goes to column 0 again.
        for (; count > 0; --count) {
            ResourceItem& cob = ContentWorld::Find(fmt::format("Corn{}", ++_dropped)).Require<ResourceItem>();
            coop->chickenInputGridStorage->Start(coop->chickenInputGridStorage->ForceAddItem(cob, 0, {}));
        }
    }
    void Wait(float seconds) { run.Step(static_cast<int>(seconds * 60 + 0.5f)); }
    Chicken& Hen(int index) const { return *coop->chickens.at(static_cast<std::size_t>(index)); }
    // Adds the eggs still waiting to get onto the band, so the count does not depend on whether a
    // slot has come free.
    int EggsOnBand() const { return band->ItemCount() + band->WaitingItemCount(); }

    ContentWorld run;
    MilkCarrierBand* band = nullptr;
    ChickenPack* coop = nullptr;
    int sulks = 0;

private:
    int _dropped = 0;
};

TEST_F(ChickenPackTest, TurnsGoRoundFromTheSecondHenAndABusyHenLetsHerTurnPass) {
    Build({});
    Drop(3); // One in each hen's column.
    std::vector<int> turns;
    // One turn comes every quarter of a second, so a full round of three hens takes 0.75 s.
    for (int turn = 0; turn < 4; ++turn) {
        Wait(0.25f);
        turns.push_back(coop->LastTickedChickenIndex());
    }
    EXPECT_EQ(turns, std::vector<int>({1, 2, 0, 1}));
    for (int hen = 0; hen < 3; ++hen)
        EXPECT_TRUE(Hen(hen).IsEatingGrass()) << hen;

    // The second hen began at 0.25 s and one second has passed, so this wait takes her well past
    // the end of her meal and into laying.
    Wait(3 * kEatStep);
    EXPECT_EQ(Hen(1).CurrentState(), Building::State::Working) << "laying, and past her turns";
    EXPECT_EQ(Hen(1).EatenGrassCount(), 1);
    // The last hen began about half a second after the first, and an egg takes two seconds, so 2.5
    // s is enough for all three.
    Wait(2.5f);
    EXPECT_EQ(EggsOnBand(), 3);
    EXPECT_EQ(Hen(1).CurrentState(), Building::State::Finished);
    EXPECT_TRUE(run.TakeErrors().empty());
}

// Two hens of one column both choose its only cob; only the first to reach it eats it.
TEST_F(ChickenPackTest, HensThatShareAColumnEatEachCobOnce) {
    // The single cob falls in column 0, which the second and third hens share; the first hen looks
    // in column 5 and finds nothing.
    Build({.columns = {"[5]", "[0]", "[0]"}});
    Drop(1);
    // Covers the turns at 0.25 s and 0.5 s, so both hens of the column have had the chance to
    // choose the cob.
    Wait(0.6f);
    ASSERT_TRUE(Hen(1).IsEatingGrass());
    ASSERT_TRUE(Hen(2).IsEatingGrass()) << "she saw the cob too";
    EXPECT_FALSE(Hen(0).IsEatingGrass()) << "nothing in her column";
    Wait(8);
    EXPECT_EQ(Hen(1).EatenGrassCount() + Hen(2).EatenGrassCount(), 0) << "both done";
    // One cob is worth one egg, so a second egg would mean that both hens had eaten it.
    EXPECT_EQ(EggsOnBand(), 1);
}

TEST_F(ChickenPackTest, AMealCutShortKeepsItsCountAndEachEggComesAfterTheHenHasGrown) {
    // The other two hens watch columns 3 and 4, where nothing falls, so both cobs are left to the
    // second hen.
    Build({.columns = {"[3]", "[0]", "[4]"}, .requiredCorn = 2, .producedEgg = 2});
    Drop(1);
    // Her first turn at 0.25 s, the three eating steps, and a little slack.
    Wait(0.3f + 3 * kEatStep + 0.1f);
    EXPECT_FALSE(Hen(1).IsEatingGrass()) << "the trough ran dry";
    EXPECT_EQ(Hen(1).EatenGrassCount(), 1);
    EXPECT_EQ(EggsOnBand(), 0);

    // Her turn comes round within 0.75 s, so from here she has been laying for up to that long.
    Drop(1);
    Wait(0.75f + 3 * kEatStep);
    EXPECT_EQ(Hen(1).CurrentState(), Building::State::Working);
    // She has now been laying for 1 to 1.75 s. The next wait makes that 2.1 to 2.85 s, past her
    // first egg at 2 s but short of the second at 4 s, and the one after it makes 4.4 to 5.15 s,
    // past both.
    Wait(1);
    EXPECT_GT(Hen(1).GetObject().LocalScale().y, 1.1f) << "growing round for her egg";
    Wait(1.1f);
    EXPECT_EQ(EggsOnBand(), 1) << "two seconds an egg";
    Wait(2.3f);
    EXPECT_EQ(EggsOnBand(), 2);
    Wait(0.3f);
    EXPECT_NEAR(Hen(1).GetObject().LocalScale().y, 1, 1e-3f) << "back to her size";
    EXPECT_EQ(Hen(1).CurrentState(), Building::State::Finished);
}

TEST_F(ChickenPackTest, BeforeItsBandIsBoughtTheCoopDoesNothingNotEvenSulk) {
    Build({.isBandBought = false});
    Drop(3);
    // Longer than the ten seconds' grace, so a coop that could sulk would have had time to.
    Wait(12);
    EXPECT_FALSE(Hen(1).IsEatingGrass());
    EXPECT_EQ(sulks, 0);
}

// A producer that holds all the eggs it may, because nobody takes its products, stops the hens: the corn waits in the
// trough, and the coop does not sulk, since it has corn.
TEST_F(ChickenPackTest, HensHoldOffWhileTheBandsProducerIsFull) {
    // With a capacity of 0 the producer counts as full while it holds nothing, so no product has
    // to pile up first.
    Build({.bandInputCapacity = 0});
    Drop(3);
    Wait(12);
    for (int hen = 0; hen < 3; ++hen)
        EXPECT_FALSE(Hen(hen).IsEatingGrass()) << hen;
    EXPECT_EQ(EggsOnBand(), 0);
    EXPECT_EQ(sulks, 0);

    band->PersistData().inputCapacity = 1;
    // One round of turns, a whole meal, and two seconds of laying with half a second to spare.
    Wait(0.25f * 3 + 3 * kEatStep + 2.5f);
    EXPECT_EQ(EggsOnBand(), 3) << "once it has room, they lay again";
}

TEST_F(ChickenPackTest, AnEmptyCoopSulksEverySecondAfterTenSecondsGrace) {
    Build({});
    Wait(9.5f);
    EXPECT_EQ(sulks, 0) << "ten seconds' grace at the start";
    // At 11.5 s the grace is over and at least one check has passed. The exact number depends on
    // when the checks fall, hence the lower bound.
    Wait(2);
    EXPECT_GE(sulks, 1) << "then a sulk every second";
}

} // namespace
