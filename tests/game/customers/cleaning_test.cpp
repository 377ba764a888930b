/*
 * Wipes a dirty table in a loaded world by placing the player beside it or away from it and
 * stepping frames, then reads back the progress, the dirt layer, the mark and the event. The
 * fixture wires table and dirt together, makes the table dirty and counts the cleaned events, so a
 * test begins with a dirty table and nobody near it. Wiping by the player and by a worker adds to
 * one progress, read through the dirt handler.
 */
#include "engine/scene/object.h"
#include "framework/core/progress/progress_circle.h"
#include "framework/core/progress/world_marks.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/customers/cleaning/table_dirt_handler.h"
#include "game/world/cafe/table.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr float kCleaningSeconds = 1;
constexpr int kFramesASecond = 60;
constexpr Vec3 kAway{12, 0, 0};
constexpr Vec3 kBeside{1.1f, 0, 0}; // Within the reach of 1.5.

// A table of the game's with its dirt layer, the game's player away from it, and a second of wiping.
class TableCleaning : public testing::Test {
protected:
    TableCleaning() {
        run.UseGameContent();
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "ProgressCircleHandler", "template": "ui/progress/progress_circle_handler" },
            { "name": "Table", "template": "buildings/table", "children": [{ "name": "Dirt", "template": "customers/cleaning/table_dirt" }] },
            { "name": "Player", "template": "characters/player", "position": [12, 0, 0] }
        ])");
        // Set before the dirt is initialized below. With one second for the whole table, seconds
        // of wiping read directly as progress: 0.5 s gives 0.5.
        RemoteConfigData::Configs().tableCleaningConfigs = {.isActive = true, .tableCleaningTime = kCleaningSeconds};
        IdleInventory::Instance()->Init();
        table = &ContentWorld::Find("Table").Require<Table>();
        dirt = &ContentWorld::Find("Table/Dirt").Require<TableDirtHandler>();
        table->SetReferences();
        dirt->Initialize(*table);
        run.Step();
        dirt->SetDirty();
        Table::onPlayerCleanedTable().Subscribe(table, [this] { ++cleanedByPlayer; });
    }

    void PlayerTo(Vec3 position) { ContentWorld::Find("Player").SetPosition(position); }
    // The cast drops part frames; 0.25 s is 15 frames.
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesASecond)); }
    static bool IsShown(std::string_view path) { return ContentWorld::Find(path).IsActive(); }
    // Takes the first child that carries the mark. Without such a child the result is false too,
    // so false does not tell a hidden mark from an absent one.
    static bool IsMarkShown() {
        for (Object* child : ContentWorld::Find("ProgressCircleHandler").Children())
            if (child->Get<TableExclamationMark>())
                return child->IsActive();
        return false;
    }

    ContentWorld run;
    Table* table = nullptr;
    TableDirtHandler* dirt = nullptr;
    int cleanedByPlayer = 0;
};

TEST_F(TableCleaning, StandingBesideTheTableWipesItAndSteppingAwayKeepsTheProgress) {
    EXPECT_TRUE(IsShown("Table/Dirt/Layer"));
    Seconds(0.2f);
    EXPECT_TRUE(IsMarkShown()) << "the mark pulses while nobody wipes";

    PlayerTo(kBeside);
    Seconds(0.5f);
    EXPECT_NEAR(dirt->Progress(), 0.5f, 0.05f);
    EXPECT_FALSE(IsMarkShown());

    PlayerTo(kAway);
    Seconds(1);
    EXPECT_NEAR(dirt->Progress(), 0.5f, 0.05f) << "what was wiped stays wiped";
    EXPECT_TRUE(IsMarkShown());
    EXPECT_TRUE(dirt->isDirty);

    PlayerTo(kBeside);
    // Comes on top of the 0.5 kept from before and so passes 1. Had the progress been lost, 0.6 s
    // alone would leave the table dirty.
    Seconds(0.6f);
    EXPECT_FALSE(dirt->isDirty);
    EXPECT_FALSE(IsShown("Table/Dirt/Layer"));
    EXPECT_FALSE(IsMarkShown());
    EXPECT_EQ(cleanedByPlayer, 1);
}

TEST_F(TableCleaning, AWorkersWipingAddsToThePlayersAndCountsAsThePlayers) {
    PlayerTo(kBeside);
    Seconds(0.25f);
    dirt->isWorkerCleaning = true;
    // The argument is the worker's seconds: 0.25 by the player and 0.5 here make 0.75, so the call
    // reports the table as not yet clean.
    EXPECT_FALSE(dirt->WorkerCleaningUpdate(0.5f));
    EXPECT_NEAR(dirt->Progress(), 0.75f, 0.05f);
    // With the player gone, the last share is the worker's alone: 0.75 + 0.3 passes 1.
    PlayerTo(kAway);
    run.Step();
    EXPECT_TRUE(dirt->WorkerCleaningUpdate(0.3f));
    EXPECT_FALSE(dirt->isDirty);
    EXPECT_FALSE(dirt->isWorkerCleaning);
    EXPECT_EQ(cleanedByPlayer, 1);
    EXPECT_TRUE(dirt->WorkerCleaningUpdate(0.3f)) << "a clean table needs no more wiping";
}

TEST_F(TableCleaning, TheSpongeSpiralsInFromThePastTheRimToTheMiddle) {
    const Vec3 start = dirt->SpongeLocalPosition(0);
    const Vec3 end = dirt->SpongeLocalPosition(1);
    // Measured flat, leaving out the height. The product comes to about 0.603.
    EXPECT_NEAR(glm::length(Vec3(start.x, 0, start.z)), 0.012f * 8 * 2 * std::numbers::pi_v<float>, 1e-4f);
    EXPECT_NEAR(glm::length(Vec3(end.x, 0, end.z)), 0, 1e-5f);
    EXPECT_FLOAT_EQ(start.y, 0.78f);
}

} // namespace
