/*
 * Tests the two managers that decide when the player may act. GameManager is followed through
 * pausing and through a camera show, a coroutine that swaps camera priorities and hands control
 * back after a delay. InputManager is followed through the joystick switches and the first touch,
 * which it passes on as a raised event. Time advances only through world steps, so delays are
 * counted in frames.
 */
#include "framework/core/managers/game_manager.h"
#include "framework/core/managers/input_manager.h"

#include "framework/core/events/event_listeners.h"

#include "engine/rendering/virtual_camera.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/interface.h"
#include "platform/stand_ins.h"
#include "tests/support/field_setter.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

constexpr int kSecond = 60; // Frames.

// Keeps the last value handed over through IPlayerControl, so the tests can read whether the
// player is held.
class PlayerStandIn : public Engine::Component, public IPlayerControl {
public:
    bool canMove = true;
    void SetControlEnabled(bool isEnabled) override { canMove = isEnabled; }
};

class GameManagerTest : public testing::Test {
protected:
    Testing::TestWorld world;
    PlayerStandIn& player = Engine::Object::Create("Player").Add<PlayerStandIn>();
    GameManager& game = Engine::Object::Create("GameManager").Add<GameManager>();
};

TEST_F(GameManagerTest, ResumingRestoresTheScaleTheGameStartedWith) {
    // Set before the first step because the manager notes the scale in its start step. Resuming
    // must then give 0.5 and not a fixed 1.
    Engine::Time::SetScale(0.5f);
    world.Step(); // Its start step.
    game.PauseGame();
    EXPECT_TRUE(game.IsPaused());
    game.ResumeGame();
    EXPECT_EQ(Engine::Time::Scale(), 0.5f);
    EXPECT_FALSE(game.IsPaused());
}

TEST_F(GameManagerTest, ACameraShowLendsTheViewAndHoldsThePlayerUntilTwoSecondsAfter) {
    Engine::VirtualCamera& land = Engine::Object::Create("LandCamera").Add<Engine::VirtualCamera>();
    land.follow = player.GetObject();
    Engine::VirtualCamera& show = Engine::Object::Create("ShowCamera").Add<Engine::VirtualCamera>();
    // A new camera has priority 10, as the test after this one shows; lowering this one leaves the
    // land camera on top before the show.
    show.priority = 0;
    Engine::Object& crane = Engine::Object::Create("Crane");
    show.follow = crane;
    Engine::Object& building = Engine::Object::Create("Building");
    building.SetPosition({0, 0, -20});

    // The coroutine runs up to its first wait within this call, so the checks that follow need no
    // step.
    game.Start(game.ChangeCamera(show, building, nullptr, 1));
    EXPECT_FALSE(player.canMove);
    EXPECT_EQ(land.priority, 0);
    EXPECT_EQ(show.priority, GameManager::kShowPriority);
    EXPECT_EQ(show.follow, &crane) << "no follow given: the camera keeps its own";
    EXPECT_NEAR(show.GetObject().Forward().z, -1, 1e-4) << "turned to the building";

    // Two frames past the one-second show: the priorities have swapped back, but the player is
    // still held.
    world.Step(kSecond + 2);
    EXPECT_EQ(show.priority, 0);
    EXPECT_EQ(land.priority, GameManager::kShowPriority);
    // This makes 62 + 115 = 177 frames, just short of the 180 of show and delay together; ten more
    // pass that point.
    world.Step(2 * kSecond - 5);
    EXPECT_FALSE(player.canMove);
    world.Step(10);
    EXPECT_TRUE(player.canMove);
}

TEST_F(GameManagerTest, WithoutALiveCameraTheShowDoesNothing) {
    Engine::VirtualCamera& show = Engine::Object::Create("ShowCamera").Add<Engine::VirtualCamera>();
    show.SetEnabled(false);
    game.Start(game.ChangeCamera(show, nullptr, nullptr, 1));
    EXPECT_TRUE(player.canMove);
    // Still the default, so the show gave up before it touched the priority.
    EXPECT_EQ(show.priority, 10);
}

class InputManagerTest : public testing::Test {
protected:
    InputManagerTest() {
        Platform::ProvideStandIns(world.host);
        Engine::Object& object = Engine::Object::Create("InputManager");
        // The component is added while its object is inactive, so the event field can be filled in
        // before the manager is switched on.
        object.SetActive(false);
        input = &object.Add<InputManager>();
        Testing::SetFields(*input, {{"onFirstTouch", &firstTouch}});
        object.SetActive(true);
        firstTouchListener.SetGameEvent(firstTouch);
        firstTouchListener.eventResponse.Subscribe(&firstTouchListener, [this] { ++firstTouches; });
    }

    Testing::TestWorld world;
    // Created before the constructor body adds the InputManager, which looks it up by the object
    // name "Joystick".
    Engine::Joystick& joystick = Engine::Object::Create("Joystick").Add<Engine::Joystick>();
    InputManager* input = nullptr;
    VoidEvent firstTouch;
    VoidEventListener& firstTouchListener = Engine::Object::Create("Hint").Add<VoidEventListener>();
    int firstTouches = 0;
};

TEST_F(InputManagerTest, TheJoystickMovesOnlyWhileItIsOnAndInputIsAvailable) {
    EXPECT_EQ(input->GetJoystick().Get(), &joystick) << "found by its name";
    // The stick stays held for the whole test, so each change in the result comes from a switch
    // and not from the finger.
    Engine::Joystick::Hold(1, 0);
    EXPECT_TRUE(input->IsJoystickMoving());

    input->SetMovementAvailability(false);
    EXPECT_EQ(input->Movement(), Engine::Vec2(0));
    input->SetMovementAvailability(true);

    input->SetJoystickActive(false);
    EXPECT_FALSE(joystick.IsEnabled());
    EXPECT_FALSE(input->IsJoystickMoving()) << "the player stops at once";
    input->SetJoystickActive(true);
    EXPECT_TRUE(input->IsJoystickMoving());
}

TEST_F(InputManagerTest, AFirstTouchOnTheInterfaceDoesNotCount) {
    Engine::Object& button = Engine::Object::Create("Button");
    // A selected object marks the touch as one on the interface.
    Engine::Shared<Engine::Interface>().Select(&button);
    input->OnFirstTouch();
    EXPECT_EQ(firstTouches, 0);

    Engine::Shared<Engine::Interface>().Select(nullptr);
    input->OnFirstTouch();
    input->OnFirstTouch();
    // One of the two touches counts. The earlier one on the button was ignored and did not use up
    // the first touch.
    EXPECT_EQ(firstTouches, 1);

    // Loading a level arms the first touch again.
    input->OnLevelLoad();
    input->OnFirstTouch();
    EXPECT_EQ(firstTouches, 2);
}

} // namespace
