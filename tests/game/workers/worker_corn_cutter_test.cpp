/*
 * Puts a farmer into a corn bed and checks when corn falls and which blade is shown. The fixture
 * loads the scene from JSON, initializes the inventory, then activates the object holding the
 * WorkerManager, and keeps pointers to the manager, the cutter and the bed's progress grid. The
 * test steps frames and calls the manager or the cutter directly, then reads the outcome from the
 * grid and from each blade's scale and active flag. It is one continuous story, so each part
 * relies on the state the part before it left.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/workers/fields/corn_cutter.h"
#include "game/workers/fields/corn_field.h"
#include "game/workers/worker.h"
#include "game/workers/worker_manager.h"
#include "tests/game/idle_references.h"
#include "tests/game/workers/corn_bed.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

// A farmer with nothing to do, standing in a corn bed; besides its mower it carries a corn blade with a
// look for the land's own theme and one for the brand factory's.
class WorkerCornCutterTest : public testing::Test {
protected:
    WorkerCornCutterTest() {
        run.UseGameContent();
        run.Write("IdleReferences.json",
                  Testing::IdleReferences({"currencies/grass"}, R"("characters": ["economy/melvra#farmer"])"));
        Testing::WriteCornBed(run);
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Ground", "components": { "NavFloor": { "size": [30, 30] } } },
            { "name": "Bed", "template": "test_corn_bed", "position": [2, 0, 2] },
            { "name": "Farmer", "template": "workers/farmer", "position": [2, 0, 0.4], "children": [
                { "name": "CornCutter", "components": {
                    "SphereCollider": { "isTrigger": true, "radius": 0.6 },
                    "WorkerCornCutter": { "feedbackHandler": { "cornCutterModels": ["./Blade", "./FactoryBlade"] } } },
                  "children": [{ "name": "Blade", "active": false, "scale": 0 },
                               { "name": "FactoryBlade", "active": false, "scale": 0 }] }] },
            { "name": "Workers", "active": false, "components": { "WorkerManager": {
                "targetCharacterItems": ["economy/melvra#farmer"], "workersOnScene": ["Farmer"],
                "farmIdleSpot": "Workers/Idle", "farmerSpawnPoint": "Workers/Idle", "cafeIdleSpot": "Workers/Idle" } },
              "children": [{ "name": "Idle", "position": [2, 0, 0.4] }] }
        ])");
        IdleInventory::Instance()->Init();
        // Workers loads inactive and is switched on here, once the inventory is initialized and
        // the farmer that workersOnScene names is in the scene.
        ContentWorld::Find("Workers").SetActive(true);
        run.Step();
        // It would wander about its idle spot, out of the bed; here it stands its ground.
        ContentWorld::Find("Farmer").Require<NavAgent>().isStopped = true;
        run.Step();
        // These point at components that belong to the loaded scene; the fixture owns none of
        // them, and they must not be used after run is gone.
        manager = &ContentWorld::Find("Workers").Require<Game::WorkerManager>();
        cutter = &ContentWorld::Find("Farmer/CornCutter").Require<WorkerCornCutter>();
        grid = &ContentWorld::Find("Bed").Require<CornField>().GetCornProgressHandler();
    }

    // Looked up by path on each call, so "Blade" finds Farmer/CornCutter/Blade as it is at that
    // moment.
    static Object& Blade(std::string_view name) {
        return ContentWorld::Find(fmt::format("Farmer/CornCutter/{}", name));
    }
    static int MovementType() {
        return ContentWorld::Find("Farmer/Body/Model").Require<Animator>().GetInteger("movementType");
    }

    ContentWorld run;
    Game::WorkerManager* manager = nullptr;
    WorkerCornCutter* cutter = nullptr;
    CornProgressHandler* grid = nullptr;
};

TEST_F(WorkerCornCutterTest, AWorkerInCornCutsOnlyInItsSlashesAndWearsTheBladeOfTheTheme) {
    ASSERT_TRUE(cutter->IsCutting());
    EXPECT_EQ(MovementType(), static_cast<int>(AnimationMovementTypes::CornCutting)) << "corn stands ahead";
    EXPECT_FALSE(cutter->IsSlashAnimationPlaying());
    EXPECT_FLOAT_EQ(grid->ProgressRatio(), 0);
    // Sixty steps are one second of play, time for slashes to land and for the blade, loaded at
    // scale 0, to grow to full size.
    run.Step(60);
    EXPECT_GT(grid->ProgressRatio(), 0) << "its slashes cut";
    EXPECT_NEAR(Blade("Blade").LocalScale().x, 1, 1e-3f);

    // A single step follows the change, so a blade that had to grow from 0 again would fail the
    // scale check.
    manager->ChangeCosmeticTheme(CosmeticTheme::GrottleFactory);
    run.Step();
    EXPECT_NEAR(Blade("FactoryBlade").LocalScale().x, 1, 1e-3f) << "swapped at full size while cutting";
    EXPECT_TRUE(Blade("FactoryBlade").IsActiveSelf());
    EXPECT_FALSE(Blade("Blade").IsActiveSelf());

    // Cutting is ended by a direct call, and the 40 steps let the blade shrink before the theme
    // changes back. Changed sooner, the swap could still happen at a visible size.
    cutter->OnSuccessfulExit();
    run.Step(40);
    manager->ChangeCosmeticTheme(CosmeticTheme::Default);
    run.Step();
    EXPECT_NEAR(Blade("Blade").LocalScale().x, 0, 1e-3f) << "idle: swapped unseen";
    EXPECT_FALSE(Blade("FactoryBlade").IsActiveSelf());
    EXPECT_TRUE(run.TakeErrors().empty());
}

} // namespace
