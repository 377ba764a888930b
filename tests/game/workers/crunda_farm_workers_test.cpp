// The third land's farmer on a small grove: one cacao tree in the north, a hopper for its pods in the east, the tile
// machine in the south with its tank and bottle generator, and an oven's pile in the west that takes cookies.
#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/workers/crunda/crunda_workers.h"
#include "game/workers/crunda/worker_hitter.h"
#include "game/world/buildings/cacao_tile_machine.h"
#include "game/world/grove/cacao_tree.h"
#include "tests/game/idle_references.h"
#include "tests/game/start_buildings.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;
using Keys = WorkerStateMachine;

constexpr int kFramesPerSecond = 60;

class CrundaFarmWorkersTest : public testing::Test {
protected:
    CrundaFarmWorkersTest() {
        run.UseGameContent();
        run.Write("test_trees.json", R"({ "type": "BuildingItem", "id": "test_trees", "isAvailable": true,
            "isUnlocked": true, "cost": { "currency": "currencies/money", "amount": 10 } })");
        run.Write("IdleReferences.json",
                  Testing::IdleReferences({"currencies/cacao", "currencies/crunda", "currencies/milk_bottle"},
                                          R"("buildings": ["test_trees"],
                                             "characters": ["economy/crunda_workers#crunda_farmer"])"));
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Indicators", "template": "ui/indicators/indicator_system" },
            { "name": "Ground", "components": { "NavFloor": { "size": [20, 30] } } },
            { "name": "Trees", "components": { "DefaultOpener": {}, "TreeBatch": {
                "buildingItem": "test_trees", "dropZone": "Trees/Zone", "buildingObjects": [{ "openObjects": [] }] } },
              "children": [
                { "name": "Zone", "components": { "BoxCollider": { "isTrigger": true }, "DropZone": {} } },
                { "name": "Tree", "template": "buildings/cacao_tree", "position": [0, 0, 8] }
              ] },
            // It stands a metre past the edge of the walkable ground: the farmer comes as near as he can, which is near enough.
            { "name": "Hopper", "template": "piles/input", "position": [11, 0, 0],
              "components": { "InputStorage": { "currencies": ["currencies/cacao"], "capacity": 6 } } },
            { "name": "Oven", "template": "piles/input", "position": [-8, 0, 0],
              "components": { "InputStorage": { "currencies": ["currencies/crunda"], "capacity": 4 } } },
            { "name": "Machine", "position": [0, 0, -8], "components": { "CacaoTileMachine": {
                "inputStorage": "Machine/In", "outputStorage": "Machine/Out", "requiredInput": 1, "conversionTime": 0.5,
                "productionContainers": [{ "source": "items/cacao", "exit": "items/crunda" }],
                "tileEntrance": "Machine/Entrance", "roller": "Machine/Roller", "chocolateContainer": "Machine/Roller",
                "tileExit": "Machine/Exit", "halfCacao": "items/half_cacao",
                "milkTank": { "storage": "Machine/Tank", "autoMilkGenerator": "Machine/Generator" } } },
              "children": [
                { "name": "In", "position": [-3, 0, 0], "template": "piles/input",
                  "components": { "InputStorage": { "currencies": ["currencies/cacao"], "capacity": 6 } } },
                { "name": "Out", "position": [3, 0, 0], "template": "piles/output",
                  "components": { "OutputStorage": { "currencies": ["currencies/crunda"], "capacity": 6 } } },
                { "name": "Tank", "position": [-2, 0, 3], "template": "piles/input",
                  "components": { "InputStorage": { "currencies": ["currencies/milk_bottle"], "capacity": 4 } } },
                { "name": "Generator", "position": [2, 0, 3], "template": "piles/output",
                  "components": { "OutputStorage": { "currencies": ["currencies/milk_bottle"], "capacity": 4 },
                                  "AutoMilkGenerator": { "storage": ".", "milkCreationPlace": "." } } },
                { "name": "Entrance", "position": [-1, 1, 0] }, { "name": "Roller", "position": [0, 1, 0] },
                { "name": "Exit", "position": [1, 1, 0] }
              ] },
            { "name": "Bin", "template": "piles/trash", "position": [0, 0, 12] },
            { "name": "Storages", "components": { "StorageReferences": {
                "treeBatches": ["Trees"], "cacaoStorages": ["Hopper"], "farmOutputStorages": ["Machine/Out"],
                "farmInputStorages": ["Oven"], "cacaoTileMachines": ["Machine"], "trashStorage": "Bin" } } },
            { "name": "Workers", "active": false, "components": { "CrundaWorkerManager": {} } },
            { "name": "Farmer", "template": "workers/crunda_farmer", "position": [-4, 0, 4] },
            { "name": "Cookie", "template": "items/crunda", "position": [0, 0, 14],
              "copies": [[0, 0, 14], [1, 0, 14], [2, 0, 14], [3, 0, 14], [4, 0, 14], [5, 0, 14]] }
        ])");
        RemoteConfigData::Configs().milkTankConfig = {
            .generatedMilkPerBottle = 5, .usedMilkPerCrunda = 1, .fullMilkAmount = 10};
        RemoteConfigData::Configs().treeRecoveryTime = 60;
        IdleInventory::Instance()->Init();
        Testing::StartBuildings({&ContentWorld::Find("Trees").Require<TreeBatch>()});
        machine = &ContentWorld::Find("Machine").Require<CacaoTileMachine>();
        machine->Initialize();
        farmer = &ContentWorld::Find("Farmer").Require<CrundaFarmWorker>();
        tree = &ContentWorld::Find("Trees/Tree").Require<CacaoTree>();
    }

    void Start() {
        ContentWorld::Find("Workers").SetActive(true);
        run.Step();
    }
    // Ten cookies' milk used up: the tank is dry and two bottles wait on the generator's pile.
    void EmptyTheTank() {
        for (int cookie = 0; cookie < 10; ++cookie) {
            machine->milkTank.UseMilk();
            run.Step(40);
        }
        ASSERT_TRUE(machine->milkTank.IsEmpty());
        ASSERT_EQ(Pile("Machine/Generator").ItemCount(), 2);
    }
    // Puts cookies in his hand, as if an earlier errand had left them there, and sends him back to his search.
    void Carry(int cookies) {
        farmer->SetState(Keys::Empty);
        for (int cookie = 1; cookie <= cookies; ++cookie)
            Hand().ForceAddItem(ContentWorld::Find(fmt::format("Cookie{}", cookie)).Require<ResourceItem>());
        farmer->SetState(Keys::SearchTask);
    }
    static Storage& Pile(std::string_view name) { return ContentWorld::Find(name).Require<Storage>(); }
    BaseStack& Hand() const { return farmer->stackHandler->GetStackByType(StackPlaces::WorkerHand); }
    BaseStack& Back() const { return farmer->stackHandler->GetStackByType(StackPlaces::WorkerBack); }
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }
    // Steps until `done` holds, for at most `seconds`.
    bool Within(float seconds, const std::function<bool()>& done) {
        for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame, run.Step())
            if (done())
                return true;
        return done();
    }

    ContentWorld run;
    CacaoTileMachine* machine = nullptr;
    CrundaFarmWorker* farmer = nullptr;
    CacaoTree* tree = nullptr;
};

TEST_F(CrundaFarmWorkersTest, AFarmerKnocksATreeAndDropsItsPodsOnTheHopperThoughItStandsOffTheGround) {
    Start();
    ASSERT_TRUE(Within(10, [&] { return farmer->StateKey() == Keys::CuttingTree && tree->Health() < 100; }));
    EXPECT_TRUE(farmer->workerBat->IsActiveSelf()) << "the bat is out while he hits";
    EXPECT_TRUE(tree->IsClaimed());

    ASSERT_TRUE(Within(20, [&] { return Pile("Hopper").ItemCount() == 4; })) << "all four pods of the tree";
    EXPECT_FALSE(farmer->workerBat->IsActiveSelf());
    EXPECT_TRUE(Back().IsEmpty());
    EXPECT_FALSE(tree->IsClaimed()) << "let go once its pods are gathered";
    EXPECT_TRUE(run.TakeErrors().empty());
}

// One swing: the blow lands 0.3 s in, and the arm is free again 0.3 s later.
TEST_F(CrundaFarmWorkersTest, AHitterSwingsOnceAtATimeAndItsBlowLandsHalfwayThrough) {
    Start();
    WorkerHitter& hitter = *farmer->Hitter();
    ContentWorld::Find("Storages").SetActive(false); // Nobody else swings at the tree meanwhile.
    farmer->SetState(Keys::Empty);
    ASSERT_TRUE(hitter.Hit(*tree));
    EXPECT_FALSE(hitter.Hit(*tree)) << "a swing is under way";
    Seconds(0.25f);
    EXPECT_EQ(tree->Health(), 100);
    Seconds(0.1f);
    EXPECT_EQ(tree->Health(), 100 - hitter.HitPower());
    EXPECT_TRUE(hitter.IsHitting());
    Seconds(0.3f);
    EXPECT_FALSE(hitter.IsHitting());
    EXPECT_TRUE(hitter.Hit(*tree));
}

// Back in his search with a full hand of cookies, he takes them to the oven before anything else.
TEST_F(CrundaFarmWorkersTest, AFarmerBackInHisSearchWithCookiesDeliversThemFirst) {
    Start();
    Carry(4);
    ASSERT_TRUE(Hand().IsFull());
    run.Step();
    EXPECT_EQ(farmer->StateKey(), Keys::DropCrunda);
    ASSERT_TRUE(Within(10, [&] { return Pile("Oven").ItemCount() == 4; }));
    EXPECT_TRUE(Hand().IsEmpty());
    EXPECT_GE(tree->Health(), 100 - farmer->Hitter()->HitPower()) << "no tree was hit meanwhile, but for a first swing";
}

// With cookies in hand that the full oven cannot take, he fetches the bottles for a dry tank; he is done once the
// bottles are in, and does not wait at the tank with the cookies.
TEST_F(CrundaFarmWorkersTest, AMilkRunEndsWhenTheBottlesAreInThoughCookiesStayInHand) {
    for (int cookie = 3; cookie <= 6; ++cookie)
        Pile("Oven").AddItem(ContentWorld::Find(fmt::format("Cookie{}", cookie)).Require<ResourceItem>());
    EmptyTheTank();
    Start();
    Carry(2);
    ASSERT_TRUE(Within(30, [&] { return farmer->StateKey() == Keys::SearchMilkTask; }));
    ASSERT_TRUE(Within(15, [&] { return !machine->milkTank.IsEmpty(); })) << "the bottles went into the tank";
    EXPECT_TRUE(Within(1, [&] { return farmer->StateKey() != Keys::SearchMilkTask; }));
    EXPECT_EQ(Pile("Machine/Generator").ItemCount(), 0);
    EXPECT_EQ(Hand().ItemCount(), 2) << "the cookies wait for room in the oven";
    EXPECT_TRUE(run.TakeErrors().empty());
}

// A hopper that stays full keeps the pods on his back: he refills the dry tank meanwhile, which is what gets the
// machine's hopper moving again in a land.
TEST_F(CrundaFarmWorkersTest, AFarmerWaitingOnAFullHopperRefillsADryTank) {
    ContentWorld::Find("Hopper").Require<InputStorage>().GenerateItem(6);
    EmptyTheTank();
    Start();
    ASSERT_TRUE(Within(30, [&] { return !Back().IsEmpty() && farmer->StateKey() == Keys::DropToInput; }));
    EXPECT_TRUE(Within(20, [&] { return !machine->milkTank.IsEmpty(); }));
    EXPECT_TRUE(run.TakeErrors().empty());
}

// The bottle that appears once half the tank is used is carried in while the machine still runs, so that the tank
// never runs dry while a farmer is about.
TEST_F(CrundaFarmWorkersTest, AFarmerCarriesABottleInBeforeTheTankRunsDry) {
    for (int cookie = 0; cookie < 5; ++cookie) {
        machine->milkTank.UseMilk();
        run.Step(40);
    }
    ASSERT_EQ(Pile("Machine/Generator").ItemCount(), 1);
    Start();
    ASSERT_TRUE(Within(60, [&] { return machine->milkTank.IsFull(); })) << "the tank is not topped up";
    EXPECT_EQ(Pile("Machine/Generator").ItemCount(), 0);
    EXPECT_TRUE(run.TakeErrors().empty());
}

// Before its hopper is bought, pods have nowhere to go: he keeps them and looks for other work, and drops them once
// the hopper opens.
TEST_F(CrundaFarmWorkersTest, WithNoHopperBoughtTheFarmerKeepsHisPodsUntilOneOpens) {
    Pile("Hopper").GetObject().SetActive(false);
    Start();
    ASSERT_TRUE(Within(20, [&] { return Back().ItemCount() == 4; }));
    Seconds(2);
    EXPECT_NE(farmer->StateKey(), Keys::DropToInput);
    EXPECT_TRUE(run.TakeErrors().empty());

    Pile("Hopper").GetObject().SetActive(true);
    EXPECT_TRUE(Within(10, [&] { return Pile("Hopper").ItemCount() == 4; }));
}

} // namespace
