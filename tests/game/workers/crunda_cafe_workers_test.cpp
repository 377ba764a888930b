// The third land's shop helper on a floor of plain piles: an oven's output pile in the west, a shelf of four in the
// east and a bin in the south, with a helper waiting behind its hire zone in the north.
#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/items.h"
#include "framework/idle/economy/records.h"
#include "framework/idle/economy/zone_records.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/workers/crunda/crunda_worker_manager.h"
#include "game/workers/crunda/crunda_workers.h"
#include "game/workers/crunda/pile_claims.h"
#include "game/world/zones/hire_zone.h"
#include "tests/game/idle_references.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;
using Keys = WorkerStateMachine;

constexpr int kFramesPerSecond = 60;

class CrundaCafeWorkersTest : public testing::Test {
protected:
    CrundaCafeWorkersTest() {
        run.UseGameContent();
        run.Write("IdleReferences.json",
                  Testing::IdleReferences({"currencies/crunda", "currencies/cupcake"},
                                          R"("characters": ["economy/crunda_workers#crunda_cafe_worker"],
                                             "zones": ["workers/crunda_hire_zones#cafe_worker_1"])"));
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Ground", "components": { "NavFloor": { "size": [30, 30] } } },
            { "name": "Oven", "template": "piles/output", "position": [-6, 0, 0],
              "components": { "OutputStorage": { "currencies": ["currencies/crunda"], "capacity": 12 } } },
            { "name": "Shelf", "template": "piles/input", "position": [6, 0, 0],
              "components": { "InputStorage": { "currencies": ["currencies/crunda"], "capacity": 4 } } },
            { "name": "Bin", "template": "piles/trash", "position": [0, 0, -8],
              "components": { "TrashStorage": { "currencies": ["currencies/crunda"] } } },
            { "name": "Storages", "components": { "StorageReferences": {
                "cafeOutputStorages": ["Oven"], "cafeInputStorages": ["Shelf"], "trashStorage": "Bin" } } },
            { "name": "Workers", "active": false, "components": { "CrundaWorkerManager": {
                "targetCharacterItems": ["economy/crunda_workers#crunda_cafe_worker"],
                "cafeWorkerSpawnPoints": [[0, 0, 8]], "workersOnScene": ["Hire/Helper"] } } },
            { "name": "Hire", "template": "zones/hire", "active": false, "position": [0, 0, 4],
              "components": { "WorkerHireMeGenericDropZone": { "isAvailable": true,
                  "zoneData": "workers/crunda_hire_zones#cafe_worker_1", "spawnPosition": [-10, 0, 4] } },
              "children": [{ "name": "Helper", "template": "workers/crunda_cafe_worker_hire", "position": [0, 0, 1.6] }] },
            { "name": "Cookie", "template": "items/crunda", "position": [0, 0, 12],
              "copies": [[0, 0, 12], [1, 0, 12], [2, 0, 12], [3, 0, 12], [4, 0, 12], [5, 0, 12], [6, 0, 12], [7, 0, 12]] },
            { "name": "Cupcake", "template": "items/cupcake", "position": [0, 0, 13] }
        ])");
        IdleInventory::Instance()->Init();
    }

    // The manager wires the workers as a land's start-up does, after the economy is loaded.
    void Start() {
        ZoneHelper();
        ContentWorld::Find("Hire").SetActive(true);
        ContentWorld::Find("Workers").SetActive(true);
        run.Step();
        manager = &ContentWorld::Find("Workers").Require<CrundaWorkerManager>();
    }
    // Found before it is hired: hiring takes it out of its zone.
    CrundaCafeWorkerFromDropZone& ZoneHelper() {
        if (!zoneHelper)
            zoneHelper = &ContentWorld::Find("Hire/Helper").Require<CrundaCafeWorkerFromDropZone>();
        return *zoneHelper;
    }
    static void Fill(std::string_view pile, int first, int count) {
        for (int cookie = first; cookie < first + count; ++cookie)
            Pile(pile).AddItem(ContentWorld::Find(fmt::format("Cookie{}", cookie)).Require<ResourceItem>());
    }
    static Storage& Pile(std::string_view name) { return ContentWorld::Find(name).Require<Storage>(); }
    static CharacterItem& Item() {
        return Engine::LoadAsset<CharacterItem>("economy/crunda_workers#crunda_cafe_worker");
    }
    static CharacterPersistData& Record() { return *IdleInventory::GetCharacterData(Item()); }
    static WorkerHireMeGenericDropZone& Zone() {
        return ContentWorld::Find("Hire").Require<WorkerHireMeGenericDropZone>();
    }
    static BaseStack& Hand(const Worker& worker) {
        return worker.stackHandler->GetStackByType(StackPlaces::WorkerHand);
    }
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }

    ContentWorld run;
    CrundaWorkerManager* manager = nullptr;
    CrundaCafeWorkerFromDropZone* zoneHelper = nullptr;
};

TEST_F(CrundaCafeWorkersTest, AHiredHelperStocksTheShelfAndBinsWhatItWaitedTooLongWith) {
    Fill("Oven", 1, 6);
    Start();
    Seconds(2);
    EXPECT_EQ(ZoneHelper().StateKey(), Keys::Empty) << "nothing happens before the hire";
    EXPECT_EQ(Pile("Oven").ItemCount(), 6);

    Zone().UnlockZone();
    EXPECT_EQ(ZoneHelper().GetObject().Parent(), nullptr) << "it leaves its zone";
    EXPECT_EQ(Record().buyCount, 1);
    run.Step(2);
    ASSERT_EQ(ZoneHelper().StateKey(), Keys::CollectingOutput);
    EXPECT_EQ(UnclaimedCount(Pile("Oven")), 0) << "all six claimed: its hand has room for six";

    for (int frame = 0; frame < 10 * kFramesPerSecond && Pile("Shelf").ItemCount() < 4; ++frame)
        run.Step();
    EXPECT_EQ(Pile("Oven").ItemCount(), 0);
    EXPECT_EQ(Pile("Shelf").ItemCount(), 4) << "the shelf takes four";
    EXPECT_EQ(Hand(ZoneHelper()).ItemCount(), 2) << "and it waits with the rest";
    EXPECT_EQ(ZoneHelper().StateKey(), Keys::DropToInput);

    Seconds(6);
    EXPECT_TRUE(Hand(ZoneHelper()).IsEmpty()) << "past 2.5 s at the full shelf, the rest went into the bin";
    EXPECT_EQ(ZoneHelper().StateKey(), Keys::SearchTask);
    EXPECT_TRUE(run.TakeErrors().empty());
}

// Two cookies on a shelf with room for one less than the helper's hand: it claims what its hand can take, the bottom
// ones, and forgets a claimed cookie that someone else took on its way.
TEST_F(CrundaCafeWorkersTest, AHelperClaimsTheBottomOfThePileAndForgetsWhatOthersTook) {
    Record().frontCollectCapacity = 3;
    Fill("Oven", 1, 5);
    Start();
    Zone().UnlockZone();
    run.Step(2);
    const auto& items = Pile("Oven").Items();
    std::vector<bool> claimed;
    for (const Ref<ResourceItem>& item : items)
        claimed.push_back(item->IsClaimed());
    EXPECT_EQ(claimed, (std::vector<bool>{true, true, true, false, false}));

    // The player walks off with the second from the bottom.
    ResourceItem& taken = *items[1];
    Pile("Oven").TakeItem(taken);
    Seconds(4);
    EXPECT_FALSE(taken.IsClaimed()) << "its claim went with it";
    EXPECT_EQ(Pile("Oven").ItemCount(), 2) << "the two it never claimed stay";
    EXPECT_GE(Pile("Shelf").ItemCount() + Hand(ZoneHelper()).ItemCount(), 2);
    EXPECT_TRUE(run.TakeErrors().empty());
}

// One helper's hand holds a cupcake that no pile takes. It must not keep claims on the oven's cookies that it cannot
// fetch with its hand loaded, or no other helper takes them.
TEST_F(CrundaCafeWorkersTest, AHelperThatTurnsBackLoadedLetsGoOfWhatItClaimed) {
    Fill("Oven", 1, 3);
    Record().buyCount = 2;
    Start();
    ASSERT_EQ(manager->SpawnedWorkers().size(), 3u) << "two made from the record, and the one behind the zone";
    const auto plain = std::ranges::find_if(
        manager->SpawnedWorkers(), [this](const Ref<Worker>& worker) { return worker.Get() != &ZoneHelper(); });
    Worker& loaded = **plain;
    Hand(loaded).ForceAddItem(ContentWorld::Find("Cupcake").Require<ResourceItem>());

    Seconds(10);
    EXPECT_EQ(Pile("Shelf").ItemCount(), 3) << "the other helper carried all three";
    EXPECT_EQ(Hand(loaded).ItemCount(), 1) << "the cupcake stays in hand";
    EXPECT_TRUE(run.TakeErrors().empty());
}

// With the only shelf full, a cookie in the oven is work that nobody can finish: the helper goes back to searching
// rather than to a pile it has none of.
TEST_F(CrundaCafeWorkersTest, WithNoPileToFillTheHelperKeepsSearching) {
    Fill("Oven", 1, 2);
    Fill("Shelf", 3, 4);
    Start();
    Zone().UnlockZone();
    Seconds(3);
    EXPECT_EQ(ZoneHelper().StateKey(), Keys::SearchTask);
    EXPECT_EQ(UnclaimedCount(Pile("Oven")), 2);
    EXPECT_TRUE(Hand(ZoneHelper()).IsEmpty());

    Pile("Shelf").TakeLastItem();
    Seconds(6);
    EXPECT_EQ(Pile("Shelf").ItemCount(), 4) << "room again, and it fills it";
    EXPECT_TRUE(run.TakeErrors().empty());
}

// Five hired in earlier games come back as three; the helper behind the zone bought then stays out of work.
TEST_F(CrundaCafeWorkersTest, AtMostThreeOfAKindComeBackAndTheBoughtZonesHelperStaysIdle) {
    Record().buyCount = 5;
    Shared<ExtraDataHandler>().SaveExtraData("crunda_cafe_worker_hire_1",
                                             MoneyDropZoneData{.isAvailable = true, .isBought = true});
    Zone().LoadExtraData();
    Start();
    int plain = 0;
    for (const Ref<Worker>& worker : manager->SpawnedWorkers())
        if (worker.Get() != &ZoneHelper()) {
            ++plain;
            EXPECT_EQ(dynamic_cast<CrundaWorker&>(*worker).StateKey(), Keys::SearchTask);
            EXPECT_LT(SquaredDistance(worker->GetObject().Position(), Vec3(0, 0, 8)), 0.1f)
                << "made at the helpers' spawn point";
        }
    Seconds(1);
    EXPECT_EQ(plain, 3);
    EXPECT_EQ(ZoneHelper().StateKey(), Keys::Empty);
    EXPECT_TRUE(run.TakeErrors().empty());
}

// Hiring the kind from the upgrade list while its zone still waits puts the zone's helper to work.
TEST_F(CrundaCafeWorkersTest, AHireFromTheUpgradeListHiresTheHelperBehindTheZone) {
    Start();
    ASSERT_TRUE(IdleInventory::BuyWorker(Record(), 0, true));
    manager->OnCharacterBuy(Item());
    EXPECT_EQ(Record().buyCount, 1);
    EXPECT_EQ(manager->SpawnedWorkers().size(), 1u) << "nobody new is made";
    EXPECT_EQ(ZoneHelper().StateKey(), Keys::SearchTask);
    EXPECT_TRUE(Zone().IsUnlocked());
}

} // namespace
