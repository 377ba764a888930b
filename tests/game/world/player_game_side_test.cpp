/*
 * Tests three things around the player: which area the player counts as being in, the sum of
 * earnings shown over the head, and a timed speed ride. Each test loads a small scene of its own,
 * acts through a direct call or a raised event, and reads the result from a listener, the label or
 * the player's state. An area is settled within the check itself, while the earnings and the ride
 * run on frames, so there the steps between the calls decide what is expected.
 */
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/stacks/money_earned.h"
#include "game/world/player/player.h"
#include "game/world/player/player_area.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;

TEST(PlayerAreaTest, TheNearestPointGivesTheAreaTheFirstListedWinsATieAndNoChangeTellsNobody) {
    ContentWorld run;
    run.UseGameContent();
    run.Load(R"([
        { "name": "IdleInventory", "template": "managers/idle_inventory" },
        { "name": "Player", "template": "characters/player", "position": [0, 0, 0] },
        { "name": "Checker", "components": { "AreaChecker": { "areas": [
            { "area": "Farm", "areaPoint": [-4, 0, 0] },
            { "area": "Cafe", "areaPoint": [4, 0, 0] },
            { "area": "PlommiCafe", "areaPoint": [0, 0, 9] } ] } } }
    ])");
    auto& player = ContentWorld::Find("Player").Require<Player>();
    auto& checker = ContentWorld::Find("Checker").Require<AreaChecker>();
    std::vector<CurrentArea> changes;
    player.areaHandler.onAreaChange.Subscribe(&checker, [&changes](CurrentArea area) { changes.push_back(area); });

    // Writing the field directly is not announced: the list of changes starts with Farm, not with
    // the Cafe set here.
    player.areaHandler.currentArea = CurrentArea::Cafe;
    // Farm and Cafe are both 4 m away and PlommiCafe is 9 m. Farm wins by its place in the list
    // even though Cafe is current, so the current area gets no preference.
    checker.CheckCloseness(player); // Halfway between the farm and the café.
    EXPECT_EQ(player.areaHandler.currentArea, CurrentArea::Farm);

    player.GetObject().SetPosition({-3, 0, 0});
    // Farm, 1 m away, is already current, so this check adds nothing to the list.
    checker.CheckCloseness();
    player.GetObject().SetPosition({3, 0, 1});
    // Cafe is now 1.41 m away and Farm 7.07 m.
    checker.CheckCloseness();
    EXPECT_EQ(changes, (std::vector<CurrentArea>{CurrentArea::Farm, CurrentArea::Cafe}));
    EXPECT_EQ(TextOf(CurrentArea::PlommiCafe), "p_cafe");
}

TEST(PlayerCanvasTest, EarningsWithinASecondAddUpAndAfterAPauseANewSumStarts) {
    ContentWorld run;
    run.UseGameContent();
    run.Load(R"([{ "name": "Earnings", "components": { "Canvas": { "size": [400, 100] },
                                                       "PlayerCanvas": { "gainedMoneyText": "Earnings/Label" } },
                   "children": [{ "name": "Label", "active": false, "scale": 0,
                                  "components": { "Rect": { "size": [400, 100] }, "Label": {} } }] }])");
    run.Step();
    const auto& label = ContentWorld::Find("Earnings/Label").Require<Label>();

    // The first parentheses fetch the event, the second raise it with the amount.
    onMoneyEarned()(10);
    run.Step(kFramesPerSecond / 2);
    onMoneyEarned()(15);
    // The two payments are half a second apart, so they join into 25. No frame runs after the
    // second, which means the event itself writes the text.
    EXPECT_EQ(label.Text(), "+25$");
    EXPECT_TRUE(label.GetObject().IsActiveSelf());

    // Three seconds are enough for the pause to end the sum and for the label to shrink, so the
    // next payment starts from 0.
    run.Step(3 * kFramesPerSecond);
    EXPECT_FALSE(label.GetObject().IsActiveSelf()); // Shrunk away.
    onMoneyEarned()(5);
    EXPECT_EQ(label.Text(), "+5$");
}

// The earnings over the player's head stay whole on the screen even where the player stands at its side, as when the
// camera shows something else; with room they stay right over the head.
TEST(PlayerCanvasTest, EarningsNearTheScreensSideSlideInwardToStayWhole) {
    ContentWorld run;
    run.UseGameContent();
    run.Load(R"([
        { "name": "View", "position": [0, 10, -10], "rotation": [45, 0, 0], "components": { "Camera": {} } },
        { "name": "Earnings", "position": [0, 2.9, 0], "scale": 0.01, "components": {
              "Canvas": { "space": "Billboard", "onTop": true, "size": [400, 100] },
              "PlayerCanvas": { "gainedMoneyText": "Earnings/Label" } },
          "children": [{ "name": "Label", "active": false, "scale": 0, "components": {
              "Rect": { "size": [400, 100] }, "Label": { "fontSize": 80, "fit": true } } }] }])");
    Object& earnings = ContentWorld::Find("Earnings");
    const Object& label = ContentWorld::Find("Earnings/Label");
    const Canvas& canvas = earnings.Require<Canvas>();
    const float screenWidth = 540;                    // The test world's screen.
    const float halfView = 13.0f * screenWidth / 960; // Metres from the middle to a side, at the camera's size.

    // The half view is about 7.31 m, so the player stands at -7.31, -3.66, 0 and 7.31. At the
    // outer two a label centred over the head would be half off the screen.
    for (const float x : {-halfView, -halfView / 2, 0.0f, halfView}) {
        earnings.SetPosition({x, 2.9f, 0});
        onMoneyEarned()(200);
        run.Step(kFramesPerSecond / 2);
        ASSERT_TRUE(label.IsActiveSelf());
        const float halfWidth = label.Require<Rect>().Size().x / 2;
        // Read from right to left: the label's matrix takes its own points into the world, and the
        // canvas takes those to screen pixels. The label's edges, half a width to either side of
        // its origin, must then lie within 0 and 540.
        const Mat4 toScreen = canvas.WorldToScreen() * label.WorldMatrix();
        const float left = (toScreen * Vec4(-halfWidth, 0, 0, 1)).x;
        const float right = (toScreen * Vec4(halfWidth, 0, 0, 1)).x;
        EXPECT_GE(left, 0) << "cut off on the left with the player at x " << x;
        EXPECT_LE(right, screenWidth) << "cut off on the right with the player at x " << x;
        // The comparison is strict, so 3.66 does not pass and the middle position alone is held to
        // staying in place.
        if (std::abs(x) < halfView / 2)
            EXPECT_NEAR(label.LocalPosition().x, 0, 0.01f) << "moved with room to spare, at x " << x;
        // The label has to go away before the next position; otherwise the next 200 would be added
        // to the old sum and the text would differ from pass to pass.
        run.Step(3 * kFramesPerSecond);
    }
}

// The duck ride: its countdown stands still while a pop-up is open, and it can be cut short.
TEST(PlayerBoostTest, ARideLastsItsTimeOfPlayWithoutPopUpsAndEndsEarlyWithinTwoFrames) {
    ContentWorld run;
    run.UseGameContent();
    run.Load(R"([
        { "name": "IdleInventory", "template": "managers/idle_inventory" },
        { "name": "PopUps", "components": { "Canvas": {}, "PopUpCanvas": { "overlayImage": "PopUps/Overlay:Image" } },
          "children": [{ "name": "Overlay", "template": "ui/kit/dim", "active": false },
                       { "name": "Upgrade", "template": "ui/upgrade/pop_up" }] },
        { "name": "Player", "template": "characters/player" }
    ])");
    IdleInventory::Instance()->Init();
    auto& player = ContentWorld::Find("Player").Require<Player>();
    // References come first, then the saved data, then Initialize; the pop-ups below likewise get
    // their references before they are initialised.
    player.SetReferences();
    player.LoadExtraData();
    player.Initialize();
    run.Step();
    auto& popUps = ContentWorld::Find("PopUps").Require<PopUpCanvas>();
    popUps.SetReference();
    popUps.Initialize();
    PlayerRewardedBoostHandler& boost = player.playerRewardedBoostHandler;
    std::vector<bool> states;
    boost.onRideableBoostStateChanged.Subscribe(&player, [&states](bool isOpen) { states.push_back(isOpen); });
    int completions = 0;

    boost.StartRideable(30, 2, [&completions] { ++completions; });
    EXPECT_TRUE(boost.IsOnRideable());
    EXPECT_EQ(boost.CurrentSpeedBoost(), 2);
    run.Step(10 * kFramesPerSecond);
    popUps.OpenPopUp(PopUpTypes::Upgrade);
    run.Step(10 * kFramesPerSecond);
    popUps.ClosePopUp(PopUpTypes::Upgrade);
    // Ten seconds before the pop-up and 19 after it make 29 of the 30. The ten with it open do not
    // count, so 1 s is left.
    run.Step(19 * kFramesPerSecond);
    EXPECT_TRUE(boost.IsOnRideable());
    EXPECT_NEAR(boost.LeftRewardedTime(), 1, 0.05f);
    // One second more than the ride has left, so its end falls within this wait.
    run.Step(2 * kFramesPerSecond);
    EXPECT_FALSE(boost.IsOnRideable());
    EXPECT_EQ(boost.CurrentSpeedBoost(), 1);
    EXPECT_EQ(completions, 1);
    // One start and one end: the pop-up held the countdown without a change of state. Checked here
    // because the second ride adds states of its own.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));

    boost.FinishRewardedEarly(); // Outside a ride it must not cut the next one short.
    boost.StartRideable(30, 2);
    // The frame gives an early finish left over from before the ride the chance to show itself.
    run.Step();
    EXPECT_TRUE(boost.IsOnRideable());
    boost.FinishRewardedEarly();
    run.Step(2);
    EXPECT_FALSE(boost.IsOnRideable());
    EXPECT_EQ(completions, 1); // The first ride's callback belonged to it alone.
}

} // namespace
