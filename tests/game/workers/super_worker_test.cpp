// The super worker, driven the way its prize drives it, in the workers' showcases with their own worker manager: the
// café one (a press stacking bars, the counter, the milkshake machine, a table and the bin) and the farm one (a field
// and a cow's trough).
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/buildings/producer.h"
#include "framework/idle/characters/character_animation_handler.h"
#include "framework/idle/characters/character_brain.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/records.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/customers/cleaning/table_dirt_handler.h"
#include "game/workers/fields/grass_cutter.h"
#include "game/workers/super/super_worker.h"
#include "game/workers/worker_manager.h"
#include "game/world/cafe/table_garbage_storage.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

// The frame rate Seconds uses to turn a time into steps.
constexpr int kFramesPerSecond = 60;

// Shared by the café and farm fixtures, whose constructors choose the scene through Open. A test
// then either drives the worker by hand or calls PutToWorkAt, which runs dive, landing, activation
// and first task in that order.
class SuperWorkerTest : public testing::Test {
protected:
    // Loads the showcase and makes one super worker from the land's settings, bound as its prize binds it.
    void Open(const std::string& scene) {
        run.UseGameContent();
        // Starts from an empty world; the real scene is then loaded by name from the game's own
        // content.
        run.Load("[]");
        Engine::Shared<Engine::Scenes>().LoadNow(scene);
        run.Step();
        manager = &ContentWorld::Find("Workers").Require<Game::WorkerManager>();
        worker = &Engine::Template<SuperWorker>(GameSettings::Current().melvraSuperWorker).Instantiate();
        // Binding asks for no task. The worker stays switched off until DiveInToZone.
        worker->SetWorkerManagerReference(*manager);
    }

    // The prize is taken where the worker hovers: it is put to work there.
    void PutToWorkAt(std::string_view spot) {
        // The dive takes one second, so the 1.5 seconds (90 frames) that follow let it land before
        // it is activated.
        worker->DiveInToZone(ContentWorld::Find(spot), Vec3(0));
        Seconds(1.5f);
        worker->Activate(ContentWorld::Find(spot).Position());
        worker->RequestTask();
    }

    // The cast drops a part frame: 1.5 gives 90 steps and 0.5 gives 30.
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }
    // Gives the worker's own stack, not a copy, so adding or erasing here changes what it carries.
    BaseStack& Stack(StackPlaces place) const { return worker->stackHandler->GetStackByType(place); }
    static Storage& Pile(std::string_view path) { return ContentWorld::Find(path).Require<Storage>(); }
    // Makes a new item on each call and leaves it to the caller to put it into a pile or a stack.
    static ResourceItem& Make(const std::string& item) {
        return Engine::LoadAsset<Engine::ObjectTemplate>(item).Instantiate().Require<ResourceItem>();
    }

    ContentWorld run;
    // Both pointers lead into the loaded scene and are null until Open has run.
    Game::WorkerManager* manager = nullptr;
    SuperWorker* worker = nullptr;
};

class SuperWorkerInTheCafeTest : public SuperWorkerTest {
protected:
    SuperWorkerInTheCafeTest() { Open("WorkersShowcase"); }

    // Stops the press and clears its pile, so that the test alone decides what lies there.
    Storage& StoppedPress() {
        // Switched off before the wait, or new bars would keep coming while the pile is cleared.
        ContentWorld::Find("Press").Require<Producer>().SetEnabled(false);
        Seconds(0.5f); // A bar on its way lands.
        Storage& pile = Pile("Press/Objects/Pile");
        // An empty pile gives null, which ends the loop. Each bar is already out of the pile when
        // it is destroyed.
        while (ResourceItem* bar = pile.TakeLastItem())
            bar->GetObject().Destroy();
        return pile;
    }
};

TEST_F(SuperWorkerInTheCafeTest, ItDivesOntoItsPrizeInASecondThenHoversThereSwingingUntilPutToWork) {
    EXPECT_FALSE(worker->GetObject().IsActive()) << "made switched off, and bound without asking for work";
    EXPECT_EQ(worker->CurrentTask(), nullptr);
    const Object& prize = ContentWorld::Find("Workers/CafeIdle");
    // The yaw of 90 is the middle of the swing measured below.
    worker->DiveInToZone(prize, Vec3(0, 90, 0));
    ASSERT_TRUE(worker->GetObject().IsActive());
    EXPECT_EQ(worker->workerState, WorkerState::Inactive);
    // Read before any step, so this is the height the dive starts from: 15 above the prize.
    EXPECT_NEAR(worker->GetObject().Position().y, prize.Position().y + 15, 0.5f);
    EXPECT_EQ(worker->CurrentAnimation()->GetAnimator().CurrentState(), Animator::Hash("SuperWorkerIdlePose"));
    EXPECT_EQ(worker->capeAnimator->CurrentState(), Animator::Hash("CapeIdle"));

    Seconds(1);
    run.Step();
    EXPECT_LT(glm::distance(worker->GetObject().Position(), prize.Position()), 0.05f) << "landed after 1 s";

    // Starting values lie outside the range the worker can show, so the first frame replaces them.
    float lowestYaw = 360, highestYaw = -360, highest = -1;
    int lowestFrame = 0, highestFrame = 0;
    // Five seconds cover more than a full swing there and back (4.4 s), so both ends are seen.
    for (int frame = 0; frame < 5 * kFramesPerSecond; ++frame) {
        run.Step();
        const float yaw = ToEuler(worker->GetObject().Rotation()).y;
        if (yaw < lowestYaw)
            lowestYaw = yaw, lowestFrame = frame;
        if (yaw > highestYaw)
            highestYaw = yaw, highestFrame = frame;
        highest = std::max(highest, worker->GetObject().Position().y - prize.Position().y);
    }
    // 90 - 22.5 is 67.5, and the other end is 112.5.
    EXPECT_NEAR(lowestYaw, 90 - 22.5f, 0.5f);
    EXPECT_NEAR(highestYaw, 90 + 22.5f, 0.5f);
    // Either end may come first, hence abs. Ends alternate every 2.2 s (132 frames) and at most
    // three fit in the window, so whichever low and high were kept lie one pass apart.
    EXPECT_NEAR(static_cast<float>(std::abs(highestFrame - lowestFrame)) / kFramesPerSecond, 2.2f, 0.05f)
        << "side to side";
    EXPECT_NEAR(highest, 0.5f, 0.02f);
    EXPECT_EQ(worker->CurrentAnimation()->GetAnimator().CurrentState(), Animator::Hash("SuperWorkerIdlePose"));
    EXPECT_EQ(worker->capeAnimator->CurrentState(), Animator::Hash("CapeIdle"));
    EXPECT_EQ(worker->CurrentTask(), nullptr) << "it asks for nothing while it hovers";

    // No RequestTask follows, so the worker stays at the prize and its settling can be measured.
    worker->Activate(prize.Position());
    Seconds(3);
    EXPECT_LT(glm::distance(worker->GetObject().Position(), prize.Position()), 0.05f) << "the swing and rise end";
    EXPECT_EQ(worker->CurrentAnimation()->GetAnimator().CurrentState(), Animator::Hash("Default-Movement"));
    EXPECT_EQ(worker->capeAnimator->CurrentState(), Animator::Hash("CapeFloat"));
    EXPECT_TRUE(run.TakeErrors().empty());
}

TEST_F(SuperWorkerInTheCafeTest, PutToWorkItCarriesBarsToTheCounterAtItsOwnSpeed) {
    PutToWorkAt("Workers/CafeIdle");
    // A speed level bought for it would be wasted: it walks at its designer speed.
    worker->CharacterProps().PersistData().movementSpeed = 20;
    Seconds(30);
    // Still 8 although the saved movement speed was set to 20 above.
    EXPECT_FLOAT_EQ(worker->Agent().speed, 8);
    // Both piles take chocolate bars, so their sum counts the deliveries whichever one it chose.
    EXPECT_GT(Pile("Counter/Objects/Products").ItemCount() + Pile("Shaker/Objects/Chocolates").ItemCount(), 3);
    EXPECT_TRUE(run.TakeErrors().empty());
}

// Asks both searches about the same pile as it grows: a café worker is sent from the first bar,
// the super worker gets "None" at one and two bars and the task at three.
TEST_F(SuperWorkerInTheCafeTest, ABarPileIsWorthItsTripFromThreeBarsOn) {
    Storage& press = StoppedPress();
    WorkerTaskHandler& handler = manager->TaskHandler();
    for (int bar = 1; bar <= 3; ++bar) {
        press.AddItem(Make("items/chocolate"));
        EXPECT_EQ(handler.SearchAvailableCafeTasks(), "Carry_chocolate_to_selling_stand") << bar << " bars";
        EXPECT_EQ(handler.SearchAvailableCafeTasksForSuperWorker(),
                  bar < 3 ? "None" : "Carry_chocolate_to_selling_stand")
            << bar << " bars";
    }
}

TEST_F(SuperWorkerInTheCafeTest, AGarbagePileAlreadyQueuedGivesItNothing) {
    // With no bars waiting, garbage is the only café task these searches can find.
    StoppedPress();
    ContentWorld::Find("Table/Dirt").Require<TableDirtHandler>().SetDirty();
    WorkerTaskHandler& handler = manager->TaskHandler();
    // This search has a side effect: it queues the garbage pile, which is why the same call on the
    // next line finds nothing.
    EXPECT_EQ(handler.SearchAvailableCafeTasksForSuperWorker(), "Carry_garbage");
    EXPECT_EQ(handler.SearchAvailableCafeTasksForSuperWorker(), "None") << "queued by the search before";
    EXPECT_EQ(handler.SearchAvailableCafeTasks(), "Carry_garbage") << "a café worker is still offered it";
    // Called only for its effect of taking the pile off the queue; the result is not needed.
    handler.GetAvailableTableGarbageStorage();
    EXPECT_EQ(handler.SearchAvailableCafeTasksForSuperWorker(), "Carry_garbage") << "taken off the queue";
}

// Bundles on its back are fed to the animals before it takes café work; the café has no farm, so that search finds
// nothing to do, though bars wait on the press's pile.
TEST_F(SuperWorkerInTheCafeTest, WithOneOrTwoBundlesOnItsBackItLooksAtTheFarmFirst) {
    // Six bars are well past the three that make the trip worthwhile, so "None" below can only
    // come from the bundles.
    Storage& press = StoppedPress();
    for (int bar = 0; bar < 6; ++bar)
        press.AddItem(Make("items/chocolate"));
    PutToWorkAt("Workers/CafeIdle");
    // No frame is stepped inside this loop, so the bars stay put and only the load on the back
    // changes between rounds.
    for (const int carried : {0, 1, 2, 3, 4}) {
        // Cleared first, or each round would add to the bundles of the one before.
        Stack(StackPlaces::WorkerBack).EraseStacks();
        for (int bundle = 0; bundle < carried; ++bundle)
            ASSERT_TRUE(Stack(StackPlaces::WorkerBack).ForceAddItem(Make("items/grass")));
        worker->RequestTask();
        EXPECT_EQ(worker->CurrentTaskName(), carried == 1 || carried == 2 ? "None" : "Carry_chocolate_to_selling_stand")
            << carried << " on its back";
    }
}

TEST_F(SuperWorkerInTheCafeTest, ToldToLeaveWhileCarryingGarbageItEmptiesItIntoTheBinThenLeavesWithWhatItCarries) {
    // Keeps bars from competing with the garbage for the worker's choice.
    StoppedPress();
    auto& pile = ContentWorld::Find("Table/Objects/Garbage").Require<TableGarbageStorage>();
    ContentWorld::Find("Table/Dirt").Require<TableDirtHandler>().SetDirty();
    pile.AddItem(Make("items/garbage"));
    pile.AddItem(Make("items/garbage"));
    PutToWorkAt("Workers/CafeIdle");
    // Three bundles on its back, brought from a farm: too many to keep it from the café.
    for (int bundle = 0; bundle < 3; ++bundle)
        ASSERT_TRUE(Stack(StackPlaces::WorkerBack).ForceAddItem(Make("items/grass")));
    // Asked again because the request in PutToWorkAt was made before the bundles were on its back.
    worker->RequestTask();
    ASSERT_EQ(worker->CurrentTaskName(), "Carry_garbage");

    // The stack is empty again by the end, so the peak has to be recorded on the way.
    int mostGarbageCarried = 0;
    // Ends as soon as the worker switches itself off; 20 seconds is only the limit if it never
    // does.
    for (int frame = 0; frame < 20 * kFramesPerSecond && worker->GetObject().IsActive(); ++frame) {
        run.Step();
        mostGarbageCarried = std::max(mostGarbageCarried, Stack(StackPlaces::Garbage).ItemCount());
        // IsDeactive keeps this to one call, made on the first frame it holds garbage.
        if (Stack(StackPlaces::Garbage).ItemCount() > 0 && !worker->IsDeactive())
            worker->Deactivate(); // Its time is up half-way.
    }
    // Both pieces were carried, although it was told to leave as soon as it held garbage.
    EXPECT_EQ(mostGarbageCarried, 2);
    EXPECT_EQ(pile.ItemCount(), 0);
    EXPECT_FALSE(worker->GetObject().IsActive()) << "gone once the garbage was in the bin";
    EXPECT_EQ(worker->workerState, WorkerState::Inactive);
    EXPECT_TRUE(Stack(StackPlaces::Garbage).IsEmpty());
    EXPECT_TRUE(Stack(StackPlaces::WorkerBack).IsEmpty()) << "the bundles went with it";
    // It vanished beside the bin, so it did not walk elsewhere first.
    EXPECT_LT(glm::distance(worker->GetObject().Position(), ContentWorld::Find("Bin").Position()), 2.0f);
    EXPECT_TRUE(run.TakeErrors().empty());
}

class SuperWorkerOnTheFarmTest : public SuperWorkerTest {
protected:
    SuperWorkerOnTheFarmTest() { Open("FarmWorkersShowcase"); }
};

TEST_F(SuperWorkerOnTheFarmTest, PutToWorkItMowsTheFieldAndFeedsTheTroughTwoBundlesAtATime) {
    PutToWorkAt("Workers/FarmIdle");
    // The café is searched first and offers nothing in this scene.
    EXPECT_EQ(worker->CurrentTaskName(), "CutTargetCutable") << "nothing in the café, so the farm";
    const Storage& trough = Pile("Cow/Objects/Trough");
    int fed = 0, mostCarried = 0;
    for (int frame = 0; frame < 40 * kFramesPerSecond; ++frame) {
        const int before = trough.ItemCount();
        run.Step();
        // Adds only the rises: a count going 2, 1, 3 adds 0 and then 2. Counting the pile at the
        // end would miss what was taken out meanwhile.
        fed += std::max(trough.ItemCount() - before, 0);
        mostCarried = std::max(mostCarried, Stack(StackPlaces::WorkerBack).ItemCount());
    }
    auto& field = ContentWorld::Find("Field/Objects/Bed").Require<CollectableField>();
    EXPECT_GT(field.GetFieldProgressHandler().ProgressRatio(), 0.2f) << "its own mower cut the field";
    // Four bundles at two a trip mean at least two trips.
    EXPECT_GE(fed, 4);
    EXPECT_EQ(mostCarried, 2) << "it sets off to the trough as soon as it carries two";
    EXPECT_TRUE(run.TakeErrors().empty());
}

TEST_F(SuperWorkerOnTheFarmTest, LeavingInTheMiddleOfTheFieldItTakesItsMowerOutOfTheField) {
    PutToWorkAt("Workers/FarmIdle");
    // Waits for the mower to be cutting, since leaving before that would not test the field at
    // all.
    for (int frame = 0; frame < 20 * kFramesPerSecond && !worker->GrassCutter()->IsCutting(); ++frame)
        run.Step();
    ASSERT_TRUE(worker->GrassCutter()->IsCutting());
    worker->Deactivate();
    // Leaving is not instant, so frames run until the worker is switched off.
    for (int frame = 0; frame < 20 * kFramesPerSecond && worker->GetObject().IsActive(); ++frame)
        run.Step();
    ASSERT_FALSE(worker->GetObject().IsActive());
    EXPECT_FALSE(worker->GrassCutter()->IsCutting()) << "the field no longer counts it in";

    // The same worker is lent again by the next prize.
    worker->DiveInToZone(ContentWorld::Find("Workers/FarmIdle"), Vec3(0));
    // Past the one-second landing, to show that neither the mower's state nor old bundles come
    // back with the second loan.
    Seconds(2);
    EXPECT_FALSE(worker->GrassCutter()->IsCutting());
    EXPECT_TRUE(Stack(StackPlaces::WorkerBack).IsEmpty());
    EXPECT_TRUE(run.TakeErrors().empty());
}

} // namespace
