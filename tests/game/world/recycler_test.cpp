#include "game/world/cafe/recycler.h"

#include "engine/scene/object.h"
#include "framework/core/progress/progress_circle.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/stacks/stack_handler.h"
#include "framework/idle/storages/storage.h"
#include "game/lands/economy_manager.h"
#include "game/world/storages/money_storage.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using namespace VornikStudio;
using Testing::ContentWorld;

constexpr int kGarbagePrice = 2;               // The first level's price in the game settings.
constexpr int kFramesPastABatch = 2 * 60 + 40; // Two seconds of work and the bills' flight.

struct Drop {
    int pieces;
    int framesAfter;
};

// The game's bin and recycler, priced by an economy manager of its own, and a player of the game's away from them.
class RecyclerScene {
public:
    // The remote record belongs to the run's world, so it is set once the scene is there, before the recycler starts.
    void Open(RecyclerRemoteData remote = {}) {
        run.UseGameContent();
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "ProgressCircleHandler", "template": "ui/progress/progress_circle_handler" },
            { "name": "Economy", "components": { "EconomyManager": {} } },
            { "name": "Recycler", "template": "buildings/recycler", "active": false },
            { "name": "Player", "template": "characters/plommi_player", "position": [10, 0, 10] }
        ])");
        RemoteConfigData::Configs().recyclerRemoteData = remote;
        ContentWorld::Find("Recycler").SetActive(true);
        IdleInventory::Instance()->Init();
        ContentWorld::Find("Economy").Require<EconomyManager>().Initialize();
        ContentWorld::Find("Recycler/Money").Require<MoneyStorage>().Initialize();
        recycler = &ContentWorld::Find("Recycler").Require<Recycler>();
        run.Step();
    }

    void Play(std::initializer_list<Drop> drops) {
        for (const Drop& drop : drops) {
            recycler->IncreaseRecycledTrash(drop.pieces);
            run.Step(drop.framesAfter);
        }
    }
    int Paid() const { return ContentWorld::Find("Recycler/Money").Require<MoneyStorage>().TotalValue(); }

    ContentWorld run;
    Recycler* recycler = nullptr;
};

TEST(Recycler, PaysWholeBatchesAndKeepsTheRest) {
    struct Case {
        const char* name;
        std::initializer_list<Drop> drops;
        int batches;
        int kept;
    };
    const Case cases[] = {
        {"seven at once", {{7, kFramesPastABatch}}, 2, 1},
        {"two, then two", {{2, 10}, {2, kFramesPastABatch}}, 1, 1},
        // The process counts what came while it ran, but starts no second one.
        {"two more while working", {{3, 30}, {2, kFramesPastABatch}}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecyclerScene fresh;
        fresh.Open();
        fresh.Play(c.drops);
        EXPECT_FALSE(fresh.recycler->IsProcessing());
        EXPECT_EQ(fresh.Paid(), c.batches * kGarbagePrice);
        EXPECT_EQ(fresh.recycler->InputTrashCount(), c.kept);
    }
}

TEST(Recycler, WorksUnderItsDialForTheWholeProcessBeforePaying) {
    RecyclerScene scene;
    scene.Open();
    scene.recycler->IncreaseRecycledTrash(3);
    scene.run.Step(100); // Well inside the two seconds.
    EXPECT_TRUE(scene.recycler->IsProcessing());
    EXPECT_EQ(scene.Paid(), 0);
    EXPECT_TRUE(ContentWorld::Find("ProgressCircleHandler").GetInChildren<InteractionCircle>());
    scene.run.Step(kFramesPastABatch - 100);
    EXPECT_EQ(scene.Paid(), kGarbagePrice);
}

TEST(Recycler, ClosedRecyclerCountsNothing) {
    RecyclerScene scene;
    scene.Open({.isActive = false});
    scene.Play({{9, kFramesPastABatch}});
    EXPECT_EQ(scene.recycler->InputTrashCount(), 0);
    EXPECT_EQ(scene.Paid(), 0);
}

// A remote batch of none would divide by zero: each piece is a batch of its own.
TEST(Recycler, BatchOfNoneCountsEachPiece) {
    RecyclerScene scene;
    scene.Open({.requiredTrashForMoney = 0});
    scene.Play({{2, kFramesPastABatch}});
    EXPECT_EQ(scene.Paid(), 2 * kGarbagePrice);
    EXPECT_EQ(scene.recycler->InputTrashCount(), 0);
}

// A player left holding goods that no pile takes, as at a full counter, must free their hands to wipe a table.
TEST(Recycler, ItsBinTakesEveryGoodThatThePlayerCarriesInTheirHands) {
    RecyclerScene scene;
    scene.Open();
    const TrashStorage& bin = ContentWorld::Find("Recycler").Require<TrashStorage>();
    const BaseStack* hands = ContentWorld::Find("Player").Require<StackHandler>().FindStack(StackPlaces::WorkerHand);
    ASSERT_NE(hands, nullptr);
    ASSERT_FALSE(hands->CollectableCurrencies().empty());
    for (const Ref<Currency>& good : hands->CollectableCurrencies())
        EXPECT_TRUE(bin.HasCurrency(good)) << good->id;
}

} // namespace
