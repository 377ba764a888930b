#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/items.h"
#include "framework/idle/economy/records.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/workers/farm_reach.h"
#include "game/workers/farmer_worker.h"
#include "game/workers/fields/grass_cutter.h"
#include "game/workers/fields/grass_field.h"
#include "game/workers/worker_manager.h"
#include "game/world/items/collectable_item.h"
#include "game/world/zones/hire_zone.h"
#include "tests/game/idle_references.h"
#include "tests/game/workers/grass_bed.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;

// A farm: a field of 4 by 4 m sampled as 5 by 5 points that throws out four bundles a mowing, in the west; an open
// trough in the east and a second one, still shut, beside it; a farmer waiting behind his hire zone in the south.
class FarmWorkersTest : public testing::Test {
protected:
    FarmWorkersTest() {
        run.UseGameContent();
        run.Write("IdleReferences.json",
                  Testing::IdleReferences(
                      {"currencies/grass"},
                      R"("characters": ["economy/melvra#farmer"], "zones": ["workers/hire_zones#farmer"])"));
        Testing::WriteGrassBed(run);
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Ground", "components": { "NavFloor": { "size": [30, 30] } } },
            { "name": "Bed", "template": "test_grass_bed", "position": [-5, 0, 4] },
            { "name": "Trough", "position": [6, 0, 0], "components": { "InputStorage": {
                "currencies": ["currencies/grass"], "capacity": 20 } } },
            { "name": "Trough2", "position": [6, 0, 6], "active": false, "components": { "InputStorage": {
                "currencies": ["currencies/grass"], "capacity": 20 } } },
            { "name": "Shed", "position": [10, 0, -8], "components": { "NavObstacle": { "size": [3, 3] } } },
            { "name": "Cutter" },
            { "name": "Sheaf", "template": "items/grass", "position": [0, 0, 12] },
            { "name": "Workers", "active": false, "components": { "WorkerManager": {
                "targetCharacterItems": ["economy/melvra#farmer"],
                "farmIdleSpot": "Workers/Idle", "farmerSpawnPoint": "Workers/Gate", "cafeIdleSpot": "Workers/Idle",
                "workersOnScene": ["Hire/Farmer"],
                "workerTaskHandler": { "farmerInputStorage": ["Trough", "Trough2"], "collectableGrassFields": ["Bed"] } } },
              "children": [{ "name": "Idle", "position": [0, 0, -8] }, { "name": "Gate", "position": [-8, 0, -8] }] },
            { "name": "Hire", "template": "zones/hire", "active": false, "position": [0, 0, -4],
              "components": { "WorkerHireMeGenericDropZone": { "isAvailable": true,
                  "zoneData": "workers/hire_zones#farmer", "spawnPosition": [-10, 0, -4] } },
              "children": [{ "name": "Farmer", "template": "workers/farmer_hire", "position": [0, 0, 1.6] }] }
        ])");
        // The land's wiring loads the economy before the workers and zones start.
        IdleInventory::Instance()->Init();
        Record().backCollectCapacity = 3;
    }

    // Starts the farm, as the land's wiring would once it has loaded the economy.
    void Open() {
        ContentWorld::Find("Hire").SetActive(true);
        ContentWorld::Find("Workers").SetActive(true);
        manager = &ContentWorld::Find("Workers").Require<Game::WorkerManager>();
        zoneFarmer = &ContentWorld::Find("Hire/Farmer").Require<FarmerFromGenericDropZone>();
        run.Step();
    }

    static CharacterItem& Item() { return Engine::LoadAsset<CharacterItem>("economy/melvra#farmer"); }
    static CharacterPersistData& Record() { return *IdleInventory::GetCharacterData(Item()); }
    static Storage& Pile(std::string_view name) { return ContentWorld::Find(name).Require<Storage>(); }
    static GrassField& Field() { return ContentWorld::Find("Bed").Require<GrassField>(); }
    static WorkerHireMeGenericDropZone& Zone() {
        return ContentWorld::Find("Hire").Require<WorkerHireMeGenericDropZone>();
    }
    static BaseStack& BackOf(const Worker& worker) {
        return worker.stackHandler->GetStackByType(StackPlaces::WorkerBack);
    }
    WorkerTaskHandler& Handler() const { return manager->TaskHandler(); }
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }

    // Mows the whole field with a cutter nobody carries, and lets the four bundles land.
    void MowEverything() {
        Object& cutter = ContentWorld::Find("Cutter");
        for (int pass = 0; pass < 2; ++pass)
            for (int x = -7; x <= -3; ++x)
                for (int z = 2; z <= 6; ++z) {
                    cutter.SetPosition({float(x), 0, float(z)});
                    Field().GetFieldProgressHandler().UpdateAfterCut(cutter);
                }
        Seconds(1.5f);
    }

    ContentWorld run;
    Game::WorkerManager* manager = nullptr;
    FarmerFromGenericDropZone* zoneFarmer = nullptr;
};

TEST_F(FarmWorkersTest, AHiredFarmerMowsWithHisOwnMowerAndFeedsFullLoadsToTheOpenTrough) {
    Open();
    EXPECT_EQ(zoneFarmer->CurrentTask(), nullptr) << "nobody asks for work before the hire";
    ASSERT_NE(zoneFarmer->GrassCutter(), nullptr);

    Zone().UnlockZone();
    EXPECT_EQ(zoneFarmer->CurrentTaskName(), "CutTargetCutable") << "an uncut field and nothing lying about";
    EXPECT_EQ(Record().buyCount, 1);

    bool hasCut = false;
    int mostCarried = 0;
    for (int second = 0; second < 60; ++second) {
        Seconds(1);
        hasCut = hasCut || zoneFarmer->GrassCutter()->IsCutting();
        mostCarried = std::max(mostCarried, BackOf(*zoneFarmer).ItemCount());
    }
    EXPECT_TRUE(hasCut);
    EXPECT_EQ(mostCarried, 3) << "a full back, never more";
    EXPECT_GE(Pile("Trough").ItemCount(), 3) << "at least one load delivered, and the field the only source";
    EXPECT_EQ(Pile("Trough2").ItemCount(), 0) << "a shut trough is never fed";
    EXPECT_TRUE(run.TakeErrors().empty());
}

// The search, on a field with no farmer at work in it: cutting while the grid is uncut, carrying without a draw once
// three bundles lie free, a bundle handed out but never picked up offered again after two seconds, and one picked up
// by someone else offered no more.
TEST_F(FarmWorkersTest, TheFarmSearchCutsThenCarriesAndABundleHandedOutIsFreeAgainAfterTwoSeconds) {
    Open();
    EXPECT_EQ(Handler().SearchAvailableFarmTasks(), "CutTargetCutable");
    EXPECT_EQ(Handler().AvailableCutablePositions().size(), 25u);

    MowEverything();
    EXPECT_EQ(Field().GetFieldSpawnHandler().SpawnedCollectableItems().size(), 4u);
    for (int search = 0; search < 20; ++search)
        ASSERT_EQ(Handler().SearchAvailableFarmTasks(), "CarryTargetCutable") << "four free: no draw";
    EXPECT_TRUE(Handler().AvailableCutablePositions().empty());
    EXPECT_EQ(Handler().AvailableCollectableItems().size(), 4u) << "each bundle offered once, however many searches";

    // Two handed out: two offered less two reserved leaves none free.
    const CollectableItem* first = Handler().GetClosestCollectableItem(*zoneFarmer);
    const CollectableItem* second = Handler().GetClosestCollectableItem(*zoneFarmer);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    const Vec3 from = zoneFarmer->GetObject().Position();
    ASSERT_EQ(Handler().AvailableCollectableItems().size(), 2u) << "the two handed out are offered no more";
    for (const Ref<CollectableItem>& left : Handler().AvailableCollectableItems())
        EXPECT_GE(SquaredDistance(from, left->GetObject().Position()),
                  SquaredDistance(from, second->GetObject().Position()))
            << "the nearest go first";
    EXPECT_EQ(Handler().SearchAvailableFarmTasks(), "None");

    Seconds(2.1f);
    EXPECT_TRUE(Handler().AppointedCollectableItems().empty());
    EXPECT_EQ(Handler().SearchAvailableFarmTasks(), "CarryTargetCutable");
    EXPECT_EQ(Handler().AvailableCollectableItems().size(), 4u);

    // Two picked up by the player meanwhile are no longer offered: counted free, they would hold farmers to carrying.
    const std::vector<Ref<CollectableItem>> offered = Handler().AvailableCollectableItems();
    for (const Ref<CollectableItem>& item : {offered[0], offered[1]}) {
        item->onPickedUp(*item);
        item->SetCurrentState(ResourceItem::State::Collected);
    }
    Handler().SearchAvailableFarmTasks();
    EXPECT_EQ(Handler().AvailableCollectableItems().size(), 2u);
}

// The least filled open trough takes the grass; with none open a loaded farmer keeps his load and goes on asking.
TEST_F(FarmWorkersTest, WithNoOpenTroughAFarmerKeepsHisLoadAndGoesOnAsking) {
    Open();
    ContentWorld::Find("Trough2").SetActive(true);
    Pile("Trough").AddItem(ContentWorld::Find("Sheaf").Require<ResourceItem>());
    EXPECT_EQ(Handler().GetFarmerInputStorage(), &Pile("Trough2"));
    ContentWorld::Find("Trough").SetActive(false);
    ContentWorld::Find("Trough2").SetActive(false);
    EXPECT_EQ(Handler().GetFarmerInputStorage(), nullptr);

    Zone().UnlockZone();
    Seconds(40);
    EXPECT_EQ(BackOf(*zoneFarmer).ItemCount(), 3) << "a full back with nowhere to go";
    EXPECT_NE(zoneFarmer->CurrentTask(), nullptr) << "and still asking for work";
    EXPECT_TRUE(run.TakeErrors().empty());

    ContentWorld::Find("Trough").SetActive(true);
    Seconds(15);
    EXPECT_GE(Pile("Trough").ItemCount(), 4) << "delivered once a trough opens";
}

// At the next start the hire is in the saved record: a plain farmer is made at the farm's gate and goes to work, and
// the zone's own farmer stays hidden with his zone.
TEST_F(FarmWorkersTest, AFarmerHiredInAnEarlierGameIsMadeAtTheGateAndWorks) {
    Record().buyCount = 1;
    Zone().MarkBought();
    Open();
    ASSERT_EQ(manager->SpawnedWorkers().size(), 2u);
    const Worker& made = *manager->SpawnedWorkers().front();
    EXPECT_EQ(dynamic_cast<const FarmerFromGenericDropZone*>(&made), nullptr) << "a plain farmer";
    EXPECT_NEAR(made.GetObject().Position().x, -8, 0.5f);
    EXPECT_EQ(made.CurrentTaskName(), "CutTargetCutable");
    EXPECT_EQ(zoneFarmer->CurrentTask(), nullptr);

    Seconds(60);
    EXPECT_GE(Pile("Trough").ItemCount(), 3);
    EXPECT_TRUE(run.TakeErrors().empty());
}

// A farmer never gives up a walk, so the land must let him come within reach of every cell and trough; the check
// that warns of one out of reach must see a field hanging over the floor's edge and a pile inside a shed.
TEST_F(FarmWorkersTest, TheReachCheckFindsCellsOffTheFloorAndAPileInsideAnObstacle) {
    Open();
    EXPECT_EQ(FarmReachCheck::CountCellsOutOfReach(Field()), 0);
    EXPECT_TRUE(FarmReachCheck::IsWithinReach(Pile("Trough").GetObject().Position()));
    EXPECT_TRUE(FarmReachCheck::IsWithinReach({10, 0, -9.9f})) << "0.2 m beyond the shed's wall and the walker's 0.3 m";
    EXPECT_FALSE(FarmReachCheck::IsWithinReach({10, 0, -8})) << "1.8 m inside";

    // Its west column half a metre past the floor's edge, 0.8 m from where a walker can stand; the next one on the
    // floor.
    Object& bed = ContentWorld::Find("Bed");
    bed.SetActive(false);
    bed.SetPosition({-13.5f, 0, 4});
    bed.SetActive(true);
    EXPECT_EQ(FarmReachCheck::CountCellsOutOfReach(Field()), 5) << "the five cells of the west column";
}

} // namespace
