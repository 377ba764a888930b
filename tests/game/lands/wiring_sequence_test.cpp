/*
 * Runs a list of named wiring steps and then a whole land's wiring, checking the order of the
 * steps, what a failing step leaves behind, and what the wiring does to a pay zone. The fixture's
 * steps append their names to one shared list, so a test compares that list with what the run
 * returns. The last test uses no fixture: it loads a land switched off, changes its zone, and only
 * then switches the land on.
 */
#include "game/lands/wiring_sequence.h"

#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "framework/idle/economy/save_manager.h"
#include "framework/idle/zones/drop_zone.h"
#include "game/lands/land_system_container.h"
#include "game/prelude.h"
#include "platform/save_store.h"
#include "tests/support/content_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Game;
using Testing::ContentWorld;
using testing::ElementsAre;
using testing::HasSubstr;

// A wiring of three steps, each of which writes its name down as it runs.
class WiringSequenceTest : public testing::Test {
protected:
    WiringSequenceTest() {
        // The failure test looks for this manager after its run, so it has to exist beforehand;
        // otherwise finding none would prove nothing.
        run.Load(R"([{ "name": "Saves", "components": { "SaveManager": {} } }])");
        for (const char* name : {"references", "load", "initialise"})
            wiring.Add(name, Note(name));
    }

    // The returned action owns its copy of the name but writes through the fixture, so it must not
    // run after the fixture is gone.
    WiringSequence::Action Note(std::string name) {
        return [this, name = std::move(name)] { ran.push_back(name); };
    }

    ContentWorld run;
    WiringSequence wiring;
    std::vector<std::string> ran;
};

TEST_F(WiringSequenceTest, RunsItsStepsInOrderWithALandsOwnStepsAtTheirPlaces) {
    wiring.InsertBefore("references", "camera", Note("camera"));
    wiring.InsertAfter("load", "tables", Note("tables"));
    // Both go in after "load", and the later insertion ends up nearest to it: "load, tables"
    // becomes "load, stands, tables".
    wiring.InsertAfter("load", "stands", Note("stands"));
    wiring.InsertAfter("initialise", "placement", Note("placement"));
    // An anchor that names no step throws, and "robot" must then be absent from both lists below.
    EXPECT_THROW(wiring.InsertAfter("cleaning", "robot", Note("robot")), std::logic_error);

    EXPECT_EQ(wiring.Run("Test"), std::nullopt);
    EXPECT_THAT(ran, ElementsAre("camera", "references", "load", "stands", "tables", "initialise", "placement"));
    EXPECT_THAT(wiring.Names(),
                ElementsAre("camera", "references", "load", "stands", "tables", "initialise", "placement"));
    EXPECT_FALSE(WiringSequence::IsSavingStopped());
}

TEST_F(WiringSequenceTest, AFailedStepEndsTheRunNamesItselfAndStopsAllSaving) {
    // Placed second of four, so "references" has run by the time it throws, while "load" and
    // "initialise" must not run at all.
    wiring.InsertAfter("references", "broken", [] { throw std::runtime_error("no record for the barn"); });
    EXPECT_EQ(wiring.Run("Test"), "broken");
    EXPECT_THAT(ran, ElementsAre("references"));

    const std::vector<std::string> errors = run.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("at the step \"broken\": no record for the barn"));
    EXPECT_TRUE(WiringSequence::IsSavingStopped());
    Platform::SaveStore& store = Service<Platform::SaveStore>();
    store.Save("written_after", 1);
    EXPECT_FALSE(store.KeyExists("written_after")) << "a half-wired land must never be saved";
    run.Step();
    // Inactive objects are searched too, so a manager that was merely switched off would fail this
    // check.
    EXPECT_EQ(FindFirst<SaveManager>(Search::IncludeInactive), nullptr);
}

// A land whose container is switched on once the test has put its pay zone in another mode.
TEST(LandWiring, PutsEveryPayZoneOfTheLandInMoneyMode) {
    ContentWorld run;
    run.UseGameContent();
    run.Load(R"([
        { "name": "IdleInventory", "template": "managers/idle_inventory" },
        { "name": "PopUps", "components": { "Canvas": {}, "PopUpCanvas": { "overlayImage": "PopUps/Overlay:Image" } },
          "children": [{ "name": "Overlay", "template": "ui/kit/dim", "active": false }] },
        { "name": "Player", "template": "characters/player" },
        { "name": "Zone", "components": {
            "BoxCollider": { "isTrigger": true },
            "DropZone": { "zoneUI": { "currencyContainer": "Zone/Money", "rewardContainer": "Zone/Reward" } } },
          "children": [{ "name": "Money", "active": false }, { "name": "Reward" }] },
        { "name": "Land", "active": false, "components": {
            "MelvralandSystemContainer": { "player": "Player:Player", "buildingManager": ".:BuildingManager",
                                           "economyManager": ".:EconomyManager", "tableManager": ".:TableManager" },
            "BuildingManager": {}, "EconomyManager": {}, "TableManager": {} } }
    ])");
    DropZone& zone = ContentWorld::Find("Zone").Require<DropZone>();
    // This has to come before the land is switched on, so that the mode found afterwards is the
    // wiring's doing.
    zone.SetZonePayMode(ZonePayMode::ByWatchingAd);

    Object& land = ContentWorld::Find("Land");
    land.SetActive(true);
    run.Step();
    ASSERT_TRUE(land.Require<LandSystemContainer>().IsAwakenSuccessfuly())
        << land.Get<LandSystemContainer>()->FailedStep();
    EXPECT_EQ(zone.GetZonePayMode(), ZonePayMode::BySpendingMoney);
    // The layout starts the other way round, with Money off and Reward on, so neither check can
    // pass on the loaded state alone.
    EXPECT_TRUE(ContentWorld::Find("Zone/Money").IsActiveSelf());
    EXPECT_FALSE(ContentWorld::Find("Zone/Reward").IsActiveSelf());
}

} // namespace
