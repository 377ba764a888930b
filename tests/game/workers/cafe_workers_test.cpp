#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/characters/character_model_handler.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/items.h"
#include "framework/idle/economy/records.h"
#include "framework/idle/economy/zone_records.h"
#include "framework/idle/stacks/stack_handler.h"
#include "framework/idle/upgrades/upgrade_links.h"
#include "game/workers/cafe_side_worker.h"
#include "game/workers/worker_manager.h"
#include "game/world/zones/hire_zone.h"
#include "platform/analytics_services.h"
#include "services/events/land_event_handler.h"
#include "tests/game/workers/cafe_worker_references.h"
#include "tests/support/content_world.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;

const std::string_view kReferences = Testing::kCafeWorkerReferences;

// A café floor: the press's pile with six bars at the west end, the counter's pile at the east end, the milkshake
// machine's pile switched off, and a café worker waiting behind its hire zone in the south.
class CafeWorkersTest : public testing::Test {
protected:
    // With `isManagerStarted` false the workers' manager is left switched off, as it is while a land's start-up
    // catches up on what an old save left unoffered.
    explicit CafeWorkersTest(bool isManagerStarted = true) {
        run.UseGameContent();
        run.Write("IdleReferences.json", kReferences);
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Analytics", "template": "services/analytics_manager" },
            { "name": "LandEventHandler", "template": "services/land_event_handler" },
            { "name": "Ground", "components": { "NavFloor": { "size": [30, 30] } } },
            { "name": "Press", "position": [-6, 0, 0], "components": { "OutputStorage": {
                "currencies": ["currencies/chocolate"], "capacity": 12 } } },
            { "name": "Counter", "position": [6, 0, 0], "components": { "InputStorage": {
                "currencies": ["currencies/chocolate"], "capacity": 12 } } },
            { "name": "Shaker", "position": [6, 0, 6], "active": false, "components": { "InputStorage": {
                "currencies": ["currencies/chocolate"], "capacity": 12 } } },
            { "name": "Bar", "template": "items/chocolate", "position": [0, 0, 10],
              "copies": [[0, 0, 10], [1, 0, 10], [2, 0, 10], [3, 0, 10], [4, 0, 10], [5, 0, 10]] },
            { "name": "Workers", "active": false, "components": { "WorkerManager": {
                "targetCharacterItems": ["economy/melvra#cafe_worker"],
                "cafeIdleSpot": "Workers/Idle", "cafeWorkerSpawnPoint": "Workers/Door",
                "workersOnScene": ["Hire/CafeWorker"],
                "workerTaskHandler": { "sellingStandStorage": "Counter", "milkshakeMakerStorage": "Shaker",
                                       "chocolateStorages": ["Press"] } } },
              "children": [{ "name": "Idle", "position": [0, 0, -8] }, { "name": "Door", "position": [-8, 0, -8] }] },
            { "name": "Hire", "template": "zones/hire", "active": false, "position": [0, 0, -4],
              "components": { "WorkerHireMeGenericDropZone": { "isAvailable": true,
                  "zoneData": "workers/hire_zones#cafe_worker", "spawnPosition": [-10, 0, -4] } },
              "children": [{ "name": "CafeWorker", "template": "workers/cafe_worker_hire", "position": [0, 0, 1.6],
                  "overrides": { "Body": { "components": { "CharacterModelHandler": { "characterModelTypesList": [
                      { "characterAnimationHandler": "./Model" },
                      { "characterAnimationHandler": "./Model", "characterModelType": "Quibbleton" }] } } } } }] }
        ])");
        // The land's wiring loads the economy before the workers and zones start.
        IdleInventory::Instance()->Init();
        BrindelleEvents::LandEventHandler::Instance()->SetReferences();
        ContentWorld::Find("Hire").SetActive(true);
        ContentWorld::Find("Workers").SetActive(isManagerStarted);
        for (int bar = 1; bar <= 6; ++bar)
            Pile("Press").AddItem(ContentWorld::Find(fmt::format("Bar{}", bar)).Require<ResourceItem>());
        manager = &ContentWorld::Find("Workers").Require<Game::WorkerManager>();
        zoneWorker = &ContentWorld::Find("Hire/CafeWorker").Require<CafeSideWorkerFromGenericDropZone>();
        run.Step();
    }

    // The design events reported so far, in order.
    std::vector<std::string> Reported() const {
        std::ifstream file(run.DataPath() / Platform::AnalyticsLog::kFileName);
        std::vector<std::string> events;
        for (std::string line; std::getline(file, line);)
            if (const nlohmann::json report = nlohmann::json::parse(line); report.at("service") == "design")
                events.push_back(report.at("event"));
        return events;
    }
    static Storage& Pile(std::string_view name) { return ContentWorld::Find(name).Require<Storage>(); }
    static CharacterItem& Item() { return Engine::LoadAsset<CharacterItem>("economy/melvra#cafe_worker"); }
    static int BuyCount() { return IdleInventory::GetCharacterData(Item())->buyCount; }
    static WorkerHireMeGenericDropZone& Zone() {
        return ContentWorld::Find("Hire").Require<WorkerHireMeGenericDropZone>();
    }
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }

    ContentWorld run;
    Game::WorkerManager* manager = nullptr;
    CafeSideWorkerFromGenericDropZone* zoneWorker = nullptr;
};

TEST_F(CafeWorkersTest, AZoneWorkerWaitsUntilItsZoneIsPaidThenCarriesEveryBarToTheCounter) {
    EXPECT_EQ(zoneWorker->CurrentTask(), nullptr) << "nobody asks for work before the hire";
    Seconds(2);
    EXPECT_EQ(Pile("Press").ItemCount(), 6);

    Zone().UnlockZone();
    EXPECT_EQ(zoneWorker->workerState, WorkerState::Idle);
    EXPECT_EQ(zoneWorker->CurrentTaskName(), "Carry_chocolate_to_selling_stand");
    EXPECT_EQ(zoneWorker->GetObject().Parent(), nullptr) << "it leaves its zone";
    EXPECT_EQ(BuyCount(), 1);

    Seconds(20);
    EXPECT_EQ(Pile("Counter").ItemCount(), 6);
    EXPECT_EQ(Pile("Press").ItemCount(), 0);
    EXPECT_TRUE(zoneWorker->stackHandler->GetStackByType(StackPlaces::WorkerHand).IsEmpty());
    EXPECT_EQ(zoneWorker->CurrentTaskName(), "None") << "with nothing left it idles";
    EXPECT_TRUE(run.TakeErrors().empty());
}

TEST_F(CafeWorkersTest, HiringTheWaitingKindFromTheUpgradeListHiresItInPlaceEvenDuringItsWalkIn) {
    Zone().MakeAvailable(false, false); // It walks in from the west and is still on its way.
    run.Step();
    ASSERT_EQ(zoneWorker->workerState, WorkerState::Inactive);

    ASSERT_TRUE(IdleInventory::BuyWorker(*IdleInventory::GetCharacterData(Item()), 0, true));
    manager->OnCharacterBuy(Item());
    EXPECT_EQ(BuyCount(), 1) << "the zone worker is the one hired";
    EXPECT_TRUE(Zone().IsUnlocked());
    EXPECT_EQ(manager->SpawnedWorkers().size(), 1u) << "nobody new is made";
    EXPECT_EQ(zoneWorker->workerState, WorkerState::Idle) << "it works at once, though its walk-in never ended";

    Seconds(20);
    EXPECT_EQ(Pile("Counter").ItemCount(), 6);
    EXPECT_TRUE(run.TakeErrors().empty());
}

TEST_F(CafeWorkersTest, ASecondHireIsMadeAtTheCafeDoorAndWorks) {
    Zone().UnlockZone();
    auto& record = *IdleInventory::GetCharacterData(Item());
    ASSERT_TRUE(IdleInventory::BuyWorker(record, 0, true));
    manager->OnCharacterBuy(Item());
    EXPECT_EQ(record.buyCount, 2);
    ASSERT_EQ(manager->SpawnedWorkers().size(), 2u);
    const Worker& made = *manager->SpawnedWorkers().back();
    EXPECT_EQ(dynamic_cast<const CafeSideWorkerFromGenericDropZone*>(&made), nullptr) << "a plain café worker";
    EXPECT_NEAR(made.GetObject().Position().x, -8, 0.5f);
    EXPECT_NE(made.CurrentTask(), nullptr);

    Seconds(25);
    EXPECT_EQ(Pile("Counter").ItemCount(), 6);
}

// Paid through its zone, a hire is reported by the zone and by the worker, and every upgrade line of the kind starts
// at its first level; hired from the upgrade list, only the worker reports it.
TEST_F(CafeWorkersTest, AHireIsReportedWithTheFirstLevelOfEachUpgradeLine) {
    Zone().UnlockZone();
    EXPECT_THAT(Reported(),
                testing::ElementsAre("farm:cafe_worker_1:hire:money:no_level", "farm:cafe_worker_1:zone:money:no_level",
                                     "farm:cafe_worker_front_capacity_1:upgrade:free:no_level",
                                     "farm:cafe_worker_speed_1:upgrade:free:no_level"));
}

TEST_F(CafeWorkersTest, AHireFromTheUpgradeListIsReportedAsFromThePopUp) {
    ASSERT_TRUE(IdleInventory::BuyWorker(*IdleInventory::GetCharacterData(Item()), 0, true));
    manager->OnCharacterBuy(Item());
    EXPECT_THAT(Reported(), testing::ElementsAre("farm:cafe_worker_1:pop_up:money:no_level",
                                                 "farm:cafe_worker_front_capacity_1:upgrade:free:no_level",
                                                 "farm:cafe_worker_speed_1:upgrade:free:no_level"));
}

// The upgrade list hears of every zone hire, and its hire row asks only for what the zone has not been paid yet.
TEST_F(CafeWorkersTest, TheUpgradeListHearsOfTheHireAndOfWhatItsZoneHasBeenPaid) {
    Shared<ExtraDataHandler>().SaveExtraData("cafe_worker_hire",
                                             MoneyDropZoneData{.isAvailable = true, .paidAmount = 40});
    Zone().LoadExtraData();
    UpgradeLinks& links = Shared<UpgradeLinks>();
    ASSERT_TRUE(links.paidIntoHireZone);
    EXPECT_EQ(links.paidIntoHireZone(Item()), 40);

    int heard = 0;
    links.onWorkerBought.Subscribe(manager, [&heard] { ++heard; });
    Zone().UnlockZone();
    links.onWorkerBought.Unsubscribe(manager);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(links.paidIntoHireZone(Item()), 0) << "nobody waits behind it any more";
}

class CafeWorkersBeforeTheirManagerTest : public CafeWorkersTest {
protected:
    CafeWorkersBeforeTheirManagerTest() : CafeWorkersTest(false) {}
};

TEST_F(CafeWorkersBeforeTheirManagerTest, AZoneOpenedBeforeTheManagerStartsWalksItsWorkerInAndHiresIt) {
    Zone().MakeAvailable(false, false);
    Seconds(1);
    for (const std::string& error : run.TakeErrors())
        ADD_FAILURE() << error;

    ContentWorld::Find("Workers").SetActive(true);
    Seconds(6);
    EXPECT_LT(SquaredDistance(zoneWorker->GetObject().Position(), Vec3(0, 0, -2.4)), 0.5f) << "it waits by its zone";
    Zone().UnlockZone();
    Seconds(20);
    EXPECT_EQ(Pile("Counter").ItemCount(), 6);
    EXPECT_TRUE(run.TakeErrors().empty());
}

// The land's theme decides what its workers wear: those wired after a change as well as those wired before it.
TEST_F(CafeWorkersBeforeTheirManagerTest, EveryWorkerWearsTheModelOfTheLandsTheme) {
    manager->ChangeCosmeticTheme(CosmeticTheme::GrottleFactory);
    ContentWorld::Find("Workers").SetActive(true);
    run.Step();
    const CharacterModelHandler& models = *zoneWorker->CharacterProps().ModelHandler();
    EXPECT_EQ(models.CurrentModelType(), CharacterModelTypes::Quibbleton) << "wired under the theme";

    manager->ChangeCosmeticTheme(CosmeticTheme::Default);
    EXPECT_EQ(models.CurrentModelType(), CharacterModelTypes::Default);
    EXPECT_TRUE(run.TakeErrors().empty());
}

// With nothing to carry the worker stays at its idle point and asks again and again; a pile the handler queues
// that is emptied meanwhile makes the task fail rather than stall.
TEST_F(CafeWorkersTest, WithoutWorkItIdlesAndAVanishedPileOnlyCostsItAWalk) {
    Zone().UnlockZone();
    while (Pile("Press").ItemCount() > 0)
        Pile("Press").TakeLastItem()->GetObject().Destroy();
    Seconds(6);
    EXPECT_EQ(zoneWorker->CurrentTaskName(), "None");
    EXPECT_LT(SquaredDistance(zoneWorker->GetObject().Position(), Vec3(0, 0, -8)), 40);
    EXPECT_TRUE(manager->TaskHandler().QueuedChocolateStorages().empty() ||
                manager->TaskHandler().QueuedChocolateStorages().size() == 1);
    EXPECT_TRUE(run.TakeErrors().empty());
}

// A land laid out without the counter's pile: the carry has nowhere to go, fails, and the worker asks again.
TEST_F(CafeWorkersTest, ACarryWithNoPileToDropIntoFailsInsteadOfStoppingTheWorker) {
    manager->TaskHandler().sellingStandStorage = nullptr;
    Zone().UnlockZone();
    Seconds(8);
    EXPECT_FALSE(zoneWorker->stackHandler->GetStackByType(StackPlaces::WorkerHand).IsEmpty()) << "it took bars";
    EXPECT_NE(zoneWorker->CurrentTask(), nullptr) << "and goes on asking for work";
    EXPECT_TRUE(run.TakeErrors().empty());
}

// The handler's choice, on the same floor: each search offers the press once, whatever the number of searches.
TEST_F(CafeWorkersTest, TheChocolateGoesToTheMachineOnlyWhileItsPileHoldsFewerThanTheCounters) {
    WorkerTaskHandler& handler = manager->TaskHandler();
    EXPECT_EQ(handler.SearchAvailableCafeTasks(), "Carry_chocolate_to_selling_stand") << "the machine is shut";

    ContentWorld::Find("Shaker").SetActive(true);
    EXPECT_EQ(handler.SearchAvailableCafeTasks(), "Carry_chocolate_to_selling_stand") << "a tie";
    Pile("Counter").AddItem(*Pile("Press").TakeLastItem());
    EXPECT_EQ(handler.SearchAvailableCafeTasks(), "Carry_chocolate_to_milkshake_maker");

    for (int search = 0; search < 50; ++search)
        handler.SearchAvailableCafeTasks();
    EXPECT_EQ(handler.QueuedChocolateStorages().size(), 1u);
    EXPECT_EQ(handler.GetAvailableChocolateStorage(), &Pile("Press"));
    EXPECT_EQ(handler.GetAvailableChocolateStorage(), nullptr);

    while (Pile("Press").ItemCount() > 0)
        Pile("Press").TakeLastItem();
    EXPECT_EQ(handler.SearchAvailableCafeTasks(), "None");
}

// A worker that brought the machine more bars than it has room for would stand at it with the rest for as long as
// its milkshakes lie uncarried, and every café worker could end up there. So it carries only what fits, a full machine
// gets no bars, and bars with room nowhere are no work.
TEST_F(CafeWorkersTest, BarsAreCarriedOnlyWhereTheyFitAndNoMoreThanFits) {
    WorkerTaskHandler& handler = manager->TaskHandler();
    ContentWorld::Find("Shaker").SetActive(true);
    Pile("Shaker").SetCapacity(2);
    Pile("Counter").AddItem(*Pile("Press").TakeLastItem());
    Zone().UnlockZone();
    EXPECT_EQ(zoneWorker->CurrentTaskName(), "Carry_chocolate_to_milkshake_maker");

    Seconds(20);
    EXPECT_EQ(Pile("Shaker").ItemCount(), 2);
    EXPECT_EQ(Pile("Counter").ItemCount(), 4) << "the rest went to the counter";
    EXPECT_TRUE(zoneWorker->stackHandler->GetStackByType(StackPlaces::WorkerHand).IsEmpty());

    Pile("Press").AddItem(*Pile("Counter").TakeLastItem());
    Pile("Counter").SetCapacity(3);
    EXPECT_EQ(handler.SearchAvailableCafeTasks(), "None") << "the counter and the machine are full";
    EXPECT_TRUE(run.TakeErrors().empty());
}

// A land opened from a save opens its hire zones while it wires itself, before the manager has bound their workers:
// the zone walks its worker in all the same.
TEST(CafeWorkerZone, WalksItsWorkerInBeforeTheManagerHasBoundIt) {
    ContentWorld run;
    run.UseGameContent();
    run.Write("IdleReferences.json", kReferences);
    run.Load(R"([
        { "name": "IdleInventory", "template": "managers/idle_inventory" },
        { "name": "Ground", "components": { "NavFloor": { "size": [30, 30] } } },
        { "name": "Hire", "template": "zones/hire", "active": false, "position": [0, 0, -4],
          "components": { "WorkerHireMeGenericDropZone": {
              "zoneData": "workers/hire_zones#cafe_worker", "spawnPosition": [-6, 0, -4] } },
          "children": [{ "name": "CafeWorker", "template": "workers/cafe_worker_hire", "position": [0, 0, 1.6] }] }
    ])");
    IdleInventory::Instance()->Init();
    Engine::Object& zone = ContentWorld::Find("Hire");
    zone.SetActive(true);
    run.Step();
    zone.Require<WorkerHireMeGenericDropZone>().MakeAvailable(false, false);
    run.Step(10 * kFramesPerSecond);
    const Engine::Object& worker = ContentWorld::Find("Hire/CafeWorker");
    EXPECT_NEAR(worker.Position().x, 0, 0.6f) << "it reached its place behind the zone";
    EXPECT_TRUE(run.TakeErrors().empty());
}

} // namespace
