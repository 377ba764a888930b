/*
 * Runs a land's dust through its cycle: a wait, dust and trash gathering until the land is dusty,
 * cleaning past a threshold, and the next wait. The fixture loads the land's dust, the player with
 * its vacuum and a tutorial area, and sets a short cycle in the remote configuration before the
 * dust reads it. Tests then either let time pass, restore saved flags or set instant dust, and
 * clean by moving the player or by reporting progress directly. The saved flags are read back to
 * check what a later visit would find.
 */
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/scene/object.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/items/resource_item.h"
#include "framework/idle/stacks/base_stack.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/customers/cleaning/cleaner_zone.h"
#include "game/customers/cleaning/dirt_progress_bar.h"
#include "game/customers/cleaning/dust_cleaner.h"
#include "game/customers/cleaning/dust_producer.h"
#include "game/customers/cleaning/trash.h"
#include "game/customers/cleaning/tutorial_dust.h"
#include "game/world/player/player.h"
#include "tests/game/customers/dust_world.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesASecond = 60;
constexpr float kWaitSeconds = 5;
constexpr float kFullDustSeconds = 10;
constexpr int kMostTrash = 40;

// The land's dust over a plane of 10 by 10 m at the origin, with four trash rings of room for ten pieces each, and the
// game's player with its vacuum standing off the plane. Remote configuration gives the first land a short cycle at
// level 1.
class DustCycle : public testing::Test {
protected:
    DustCycle() {
        run.UseGameContent();
        run.Load(std::string(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Player", "template": "characters/player", "position": [30, 0, 0] },)") +
                 std::string(Testing::kDustObject) + R"(,
            { "name": "Tutorial", "template": "cleaning/tutorial_area", "position": [20, 0, 0],
              "overrides": { "Zone": { "components": { "TutorialCleanerZone": {
                  "zoneData": "economy/cleaning_zones#melvraland_farm_tutorial" } } } } }
        ])");
        IdleInventory::Instance()->Init();
        // Has to come before SetConfig below, and after it the dust works with 5 s of waiting, 10
        // s of gathering and at most 40 pieces.
        Testing::SetShortDustCycle(kWaitSeconds, kFullDustSeconds, kMostTrash);
        player = &ContentWorld::Find("Player").Require<Player>();
        player->SetReferences();
        player->Initialize();
        dust = &ContentWorld::Find("Dust").Require<DustProducer>();
        vacuum = PlayerVacuum();
        dust->SetConfig(); // As the land's wiring does before its zones start.
        run.Step();
    }

    // A reference to the shared values, so tests change them in place; the dust takes them up when
    // it reads its configuration again.
    static CleaningSystemConfigs& Configs() { return RemoteConfigData::Configs().cleaningSystemConfigs; }
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesASecond)); }
    EnvironmentTrashManager& Trash() const { return *dust->TrashManager(); }
    // Empty means that nothing was saved under the key, which is different from a saved false.
    static std::optional<bool> Saved(std::string_view key) {
        return Shared<ExtraDataHandler>().LoadExtraData<bool>(key);
    }
    // Switched on, as the land's first cleaner zone does, and left to gather dust to the full.
    void MakeDusty() {
        dust->Initialize();
        dust->MakeAvailable();
        dust->StartDusting();
        // The start wait, the level's wait and the gathering follow one another; the last 0.2 s
        // make sure the end is passed.
        Seconds(DustProducer::kStartWaitSeconds + kWaitSeconds + kFullDustSeconds + 0.2f);
    }
    // The player pushes the vacuum up and down the plane in lanes a vacuum wide, until the land is clean.
    void Sweep(float lanesApart) {
        // Lanes 4 apart give x = -4.5, -0.5 and 3.5. Both loops also end as soon as the land is
        // clean, so the player does not go on sweeping into the next cycle.
        for (float x = -4.5f; x <= 4.5f && dust->isDusty; x += lanesApart)
            for (float z = -5; z <= 5 && dust->isDusty; z += 0.25f) {
                player->GetObject().SetPosition(Vec3(x, 0, z));
                run.Step(2);
            }
    }

    ContentWorld run;
    Player* player = nullptr;
    DustProducer* dust = nullptr;
    DustCleaner* vacuum = nullptr;
};

TEST_F(DustCycle, ALandLeftOutOrSwitchedOffRemotelyGathersNoDustAndAMissingLevelTakesTheDefaults) {
    struct Case {
        const char* what;
        bool hasEntry;
        bool isSystemActive;
        bool isLandActive;
        bool isActive;
    };
    for (const Case& test : {Case{"no entry", false, true, true, false}, Case{"land off", true, true, false, false},
                             Case{"system off", true, false, true, false}, Case{"on", true, true, true, true}}) {
        // Has no levels, which is what the checks after the loop rely on.
        CleaningMapConfigs entry;
        entry.isActive = test.isLandActive;
        Configs().isActive = test.isSystemActive;
        Configs().mapConfigs = {};
        if (test.hasEntry)
            Configs().mapConfigs["Melvraland"] = entry;
        // Tells whether the land has an entry, not whether it is switched on: "land off" and
        // "system off" give true here and still gather no dust.
        EXPECT_EQ(dust->GetConfigs(), test.hasEntry) << test.what;
        dust->Initialize();
        dust->MakeAvailable();
        dust->StartDusting();
        EXPECT_EQ(dust->IsActive(), test.isActive) << test.what;
        EXPECT_EQ(dust->IsDusting(), test.isActive) << test.what;
        EXPECT_FALSE(dust->isDusty) << test.what;
        // Ends the dusting of this case, so that IsDusting in the next one is not left over from
        // it.
        dust->StopDusting();
    }
    // The last case, with everything on, is still in force, so dusting can start again.
    dust->StartDusting();
    // The entry above has no levels: the wait and the time to full dust are the record's, not the authored ones.
    Seconds(DustProducer::kStartWaitSeconds + 0.1f);
    EXPECT_EQ(dust->dustingInterval, CleaningLevelConfigs{}.delayToStartDusting);
    EXPECT_EQ(dust->dustAccumulationTime, CleaningLevelConfigs{}.timeForFullDust);
    EXPECT_EQ(dust->cleanedCompletelyThreshold, CleaningLevelConfigs{}.cleanedCompletelyThreshold);
}

TEST_F(DustCycle, DustGathersAfterTheWaitOfTheLevelWithTrashInProportionAndIsSavedOnceFull) {
    dust->Initialize();
    EXPECT_EQ(dust->Fader()->Alpha(), 0) << "a land not yet switched on stays clean";
    dust->MakeAvailable();
    // The capital L belongs to this key, as the small one does to "Melvraland_dustiness"; both are
    // matched here as they are written.
    EXPECT_EQ(Saved("MelvraLand_is_dustiness_active"), true);
    dust->StartDusting();
    // Stops 0.2 s before the wait is over, so neither dust nor trash may have appeared.
    Seconds(DustProducer::kStartWaitSeconds + kWaitSeconds - 0.2f);
    EXPECT_EQ(dust->Fader()->Alpha(), 0);
    EXPECT_EQ(Trash().SpawnedGarbageCount(), 0);

    // The 0.2 s finish the wait and 5 of the 10 s follow, so everything stands at half: alpha 0.5,
    // progress 50 on its scale to 100, and 20 of 40 pieces.
    Seconds(0.2f + kFullDustSeconds / 2);
    EXPECT_NEAR(dust->Fader()->Alpha(), 0.5f, 0.03f);
    EXPECT_NEAR(dust->progress, 50, 2);
    EXPECT_NEAR(Trash().SpawnedGarbageCount(), kMostTrash / 2, 1);
    EXPECT_FALSE(dust->isDusty);
    // A share of 0.9 is far past the threshold, so it would clean the land if it were counted now.
    dust->OnCleaningPhase(0.9f);
    EXPECT_NEAR(dust->progress, 50, 2) << "cleaning reported while dust still gathers changes nothing";

    Seconds(kFullDustSeconds / 2 + 0.2f);
    EXPECT_TRUE(dust->isDusty);
    EXPECT_FALSE(dust->IsDusting());
    EXPECT_EQ(dust->Fader()->Alpha(), 1);
    EXPECT_GE(Trash().SpawnedGarbageCount(), kMostTrash - 1);
    for (const Ref<TrashProducer>& producer : Trash().TrashProducers())
        EXPECT_LE(producer->spawnedTrashCount, 10) << "no ring beyond its limit";
    EXPECT_EQ(Saved("Melvraland_dustiness"), true);
}

TEST_F(DustCycle, ARestoredDustyLandIsDustyAtOnceWithItsTrashAndOneLeftHalfwayStartsAfresh) {
    // Both flags are saved before Initialize, which is where they are read: the first says the
    // land gathers dust at all, the second that it was full.
    Shared<ExtraDataHandler>().SaveExtraData("MelvraLand_is_dustiness_active", true);
    Shared<ExtraDataHandler>().SaveExtraData("Melvraland_dustiness", true);
    dust->Initialize();
    EXPECT_TRUE(dust->isDusty);
    EXPECT_FALSE(dust->IsDusting());
    EXPECT_EQ(dust->Fader()->Alpha(), 1);
    // Counted before a frame has run: the pieces of a restored land are produced at once, not over
    // time.
    EXPECT_EQ(Trash().SpawnedGarbageCount(), kMostTrash);
    // Spawned and lying are separate counts; the pieces get a few frames to come to rest on the
    // plane.
    Seconds(0.2f);
    EXPECT_GT(Trash().LyingCount(), kMostTrash / 2) << "nearly every instant piece meets the plane";

    // Still switched on but not full. Dust gathered halfway is not kept, so the land begins again
    // from none.
    Shared<ExtraDataHandler>().SaveExtraData("Melvraland_dustiness", false);
    dust->Initialize();
    EXPECT_FALSE(dust->isDusty);
    EXPECT_TRUE(dust->IsDusting());
    EXPECT_EQ(dust->Fader()->Alpha(), 0);
}

TEST_F(DustCycle, TheVacuumCleansPastTheThresholdAndTheNextCycleBegins) {
    MakeDusty();
    ASSERT_TRUE(dust->isDusty);
    const int lying = Trash().LyingCount();
    // Without lying trash here, the zero at the end would prove nothing.
    ASSERT_GT(lying, 0);

    vacuum->Activate();
    ASSERT_TRUE(vacuum->isActive);
    EXPECT_TRUE(player->IsCleaningWithVacuum());
    EXPECT_EQ(vacuum->SpeedMultiplier(), CleaningMapConfigs{}.speedMultiplier);

    Sweep(4);
    EXPECT_FALSE(dust->isDusty);
    const float share = dust->ProgressHandler()->ProgressRatio();
    EXPECT_EQ(share, 0) << "the grid starts afresh";
    EXPECT_FALSE(vacuum->isActive) << "the vacuum switches itself off";
    EXPECT_FALSE(player->IsCleaningWithVacuum());
    EXPECT_TRUE(dust->IsDusting()) << "the next cycle";
    EXPECT_EQ(dust->Fader()->Alpha(), 0);
    EXPECT_EQ(Saved("Melvraland_dustiness"), false);
    // Gives the trash half a second to go. The next cycle is still in its wait by then, so no new
    // piece can blur the count.
    Seconds(0.5f);
    EXPECT_EQ(Trash().LyingCount(), 0);
    EXPECT_EQ(Trash().SpawnedGarbageCount(), 0);
}

TEST_F(DustCycle, TheThresholdCountsOnlyTheGridPointsWithinReachOnceAThirdIsPassed) {
    MakeDusty();
    // The test sets the points by hand instead of sweeping, to stop exactly at the threshold.
    DustProgressHandler& grid = *dust->ProgressHandler();
    ASSERT_EQ(grid.CleanablePositions().size(), 33u * 33u);
    // 327 of 1089 points pass 30 %; 326 do not.
    for (int index = 0; index < 326; ++index)
        const_cast<CleanableData&>(grid.CleanablePositions()[index]).isCleaned = true;
    // Works the ratio out again from the flags just set: 326 / 1089 is about 0.2994, just under
    // 0.3.
    grid.UpdateProgress();
    dust->OnCleaningPhase(grid.ProgressRatio());
    EXPECT_TRUE(dust->isDusty);
    // Index 326 is the 327th point and brings the ratio to about 0.3003.
    const_cast<CleanableData&>(grid.CleanablePositions()[326]).isCleaned = true;
    grid.UpdateProgress();
    dust->OnCleaningPhase(grid.ProgressRatio());
    EXPECT_FALSE(dust->isDusty);

    // A threshold of none cleans at the first point.
    dust->StopDusting();
    // Being cleaned has started the next cycle. It is stopped first and the land made dusty in one
    // step, without the wait.
    dust->SetInstantDust();
    dust->cleanedCompletelyThreshold = 0;
    dust->OnCleaningPhase(1.0f / 1089);
    EXPECT_FALSE(dust->isDusty);
}

TEST_F(DustCycle, FullHandsKeepTheVacuumOffAndATutorialZoneWaitsForOneThatIsOn) {
    MakeDusty();
    auto& area = ContentWorld::Find("Tutorial").Require<TutorialDustProducer>();
    auto& zone = ContentWorld::Find("Tutorial/Zone").Require<TutorialCleanerZone>();
    // Counts how often the zone reports a vacuum handed over, so a second report would show as
    // well.
    int activations = 0;
    zone.onCleanerActivated.Subscribe(&zone, [&activations] { ++activations; });
    // As a tutorial step wakes it; the zone was started before the land's dust had read its configuration.
    area.Initialize();
    // The area is made dusty before its zone is initialized, and the zone is then expected to be
    // active.
    area.SetInstantDust();
    zone.Initialize();
    ASSERT_TRUE(zone.GetObject().IsActive());
    // One piece of grass on the player's back is enough to count as full hands.
    BaseStack& back = player->stackHandler->GetStackByType(StackPlaces::WorkerBack);
    ASSERT_TRUE(back.ForceAddItem(
        Engine::LoadAsset<Engine::ObjectTemplate>("items/grass").Instantiate().Require<ResourceItem>()));
    EXPECT_FALSE(vacuum->IsHandAvailable());
    // Refused without an error: the vacuum stays off and its feedbacks do not play.
    vacuum->Activate();
    EXPECT_FALSE(vacuum->isActive);
    EXPECT_FALSE(vacuum->IsPlayingFeedbacks());

    // Full hands on the tutorial's zone: no vacuum, and the tutorial is not told it has one.
    player->GetObject().SetPosition(zone.GetObject().Position());
    // The same 3 s are enough to hand the vacuum over further down, so here it is the full hands
    // that prevent it.
    Seconds(3);
    EXPECT_FALSE(vacuum->isActive);
    EXPECT_EQ(activations, 0);

    // Emptied, stepping off and on again hands it over.
    back.EraseStacks();
    EXPECT_TRUE(vacuum->IsHandAvailable());
    // Leaving needs frames of its own; with both moves in one frame the zone could not notice that
    // the player had gone.
    player->GetObject().SetPosition(Vec3(30, 0, 0));
    Seconds(0.5f);
    player->GetObject().SetPosition(zone.GetObject().Position());
    Seconds(3);
    EXPECT_TRUE(vacuum->isActive);
    EXPECT_TRUE(vacuum->IsPlayingFeedbacks());
    EXPECT_EQ(activations, 1);

    // The area cleans past its own threshold of 80 %: the vacuum goes off and the land's own dust shows again.
    for (float x = 16.5f; x <= 23.5f && area.isDusty; x += 1.5f)
        for (float z = -3.5f; z <= 3.5f && area.isDusty; z += 0.25f) {
            // The area lies around x = 20, so the lanes run from 16.5 to 22.5 in steps of 1.5 and
            // end early once it is clean.
            player->GetObject().SetPosition(Vec3(x, 0, z));
            run.Step(2);
        }
    EXPECT_FALSE(area.isDusty);
    EXPECT_FALSE(vacuum->isActive);
    // Here the tutorial's area differs from the land, where being cleaned starts the next cycle.
    EXPECT_FALSE(area.IsDusting()) << "no new dust on a tutorial's area";
    EXPECT_TRUE(dust->GetObject().IsActive());
}

TEST(DirtProgressBarTest, TheSliderRunsFromSevenHundredthsWhenDustyToFullWhenClean) {
    // The input is held between 0 and 1 and then mapped to 0.07 + 0.93 × input: 0.5 gives 0.535,
    // while -0.5 is treated as 0 and 2 as 1.
    for (const auto& [given, shown] :
         {std::pair{-0.5f, 0.07f}, {0.0f, 0.07f}, {0.5f, 0.535f}, {1.0f, 1.0f}, {2.0f, 1.0f}})
        EXPECT_NEAR(DirtProgressBar::Mapped(given), shown, 1e-5f) << given;
}

} // namespace
