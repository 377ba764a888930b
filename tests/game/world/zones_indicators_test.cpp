/*
 * Checks the bubbles that the indicator layer lends out: their opening and closing, the listener
 * that drives one from a storage, and where a card and its tail land on the screen. The placement
 * tests sweep points over the ground under a fixed camera. Each point gets a fresh bubble, one
 * step to settle, its checks, and a wait until the bubble has gone. Positions are compared in the
 * canvas's own units, with zero at the middle of the screen. Counters kept during a sweep prove at
 * its end that the interesting cases really came up.
 */
#include "engine/rendering/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "framework/core/hud/menu_manager.h"
#include "framework/idle/items/resource_item.h"
#include "framework/idle/storages/storage.h"
#include "game/world/indicators/indicator_listener.h"
#include "game/world/indicators/indicator_system.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;

// The game's indicator layer, and a pile of chocolate that a listener watches.
class IndicatorTest : public testing::Test {
protected:
    // The plain fixture adds nothing to the scene; the HUD tests below pass their own objects.
    IndicatorTest() : IndicatorTest("") {}
    // With further objects, each followed by a comma.
    explicit IndicatorTest(std::string_view more) {
        run.UseGameContent();
        // The extra objects are pasted right after the opening bracket, hence the comma that each
        // of them must end with. The two copies of Bar are found later as Bar1 and Bar2.
        run.Load("[" + std::string(more) + R"(
            { "name": "IndicatorSystem", "template": "ui/indicators/indicator_system" },
            { "name": "Pile", "components": { "InputStorage": { "currencies": ["currencies/chocolate"], "capacity": 4 } },
              "children": [{ "name": "Listener", "components": {
                  "IndicatorListener": { "indicatorType": "Chocolate", "storage": "Pile:InputStorage" } } }] },
            { "name": "Bar", "template": "items/chocolate", "copies": [[4, 0, 0], [5, 0, 0]] },
            { "name": "Spot", "position": [1, 0, 0] }, { "name": "OtherSpot", "position": [2, 0, 0] }
        ])");
        run.Step();
        system = IndicatorSystem::Instance().Get();
    }

    // A camera over the ground as the land's looks down on it; the layer's canvas, which now follows it.
    const Canvas& LookDownOnTheGround() {
        Object& view = Object::Create("Camera");
        // Ten up, ten back and tilted down by 45 degrees, the camera looks straight at the
        // ground's origin. Larger z therefore lies higher on the screen.
        view.SetPosition({0, 10, -10});
        view.SetRotation(FromEuler({45, 0, 0}));
        view.Add<Camera>();
        // One step lets the layer's canvas take up the new camera before anything is measured on
        // it.
        run.Step();
        return system->GetObject().Require<Canvas>();
    }

    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }

    ContentWorld run;
    IndicatorSystem* system = nullptr;
};

TEST_F(IndicatorTest, EveryRequestGetsItsOwnClosedBubbleAndAnUnknownKindIsNamed) {
    // Asking twice for one kind must give two bubbles, so that two users of it cannot close or
    // retarget each other's.
    StorageInputIndicator& first = system->GetType(IndicatorType::Milk);
    StorageInputIndicator& second = system->GetType(IndicatorType::Milk);
    EXPECT_NE(&first, &second);
    EXPECT_FALSE(first.GetObject().IsActive());
    EXPECT_EQ(first.GetObject().Parent(), &system->GetObject());

    // A system added to a bare object has no templates at all, so any kind is unknown to it. The
    // error has to carry the kind's name.
    Object& lone = Object::Create("LoneSystem");
    IndicatorSystem& empty = lone.Add<IndicatorSystem>();
    try {
        empty.GetType(IndicatorType::OutOfMilk2);
        ADD_FAILURE() << "a kind without a template must fail";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("OutOfMilk2"), std::string::npos) << error.what();
    }
}

TEST_F(IndicatorTest, ABubbleKeepsItsFirstTargetAndAReopeningOutlastsTheFadeOut) {
    StorageInputIndicator& bubble = system->GetType(IndicatorType::LockedTable);
    bubble.Activate(ContentWorld::Find("Spot"));
    bubble.Activate(ContentWorld::Find("OtherSpot"));
    EXPECT_EQ(bubble.Target(), &ContentWorld::Find("Spot")) << "a second opening changes nothing";

    bubble.Deactivate();
    // Six steps, short enough to reopen the bubble while it is still fading out.
    Seconds(0.1f);
    bubble.Activate(ContentWorld::Find("OtherSpot"));
    // Long past the moment when the interrupted fade-out would have hidden the bubble. A leftover
    // ending of that fade would show up here.
    Seconds(1.2f);
    EXPECT_TRUE(bubble.IsOpen());
    EXPECT_TRUE(bubble.GetObject().IsActive()) << "the end of the fade-out must not hide an open bubble";

    bubble.Deactivate();
    Seconds(0.4f);
    EXPECT_FALSE(bubble.GetObject().IsActive());
    bubble.Deactivate(); // Closing a closed one is harmless.
    Seconds(0.4f);
    EXPECT_FALSE(bubble.IsOpen());
}

// No step runs in this test, so the listener has to react within the storage's own add and take
// calls. Two bars are needed to tell a take that leaves something from the one that empties the
// pile.
TEST_F(IndicatorTest, AListenerOpensWhenATakeEmptiesThePileAndClosesOnAnyAdd) {
    IndicatorListener& listener = ContentWorld::Find("Pile/Listener").Require<IndicatorListener>();
    listener.Initialize();
    Storage& pile = ContentWorld::Find("Pile").Require<Storage>();
    StorageInputIndicator& bubble = *listener.Indicator();

    pile.AddItem(ContentWorld::Find("Bar1").Require<ResourceItem>());
    pile.AddItem(ContentWorld::Find("Bar2").Require<ResourceItem>());
    pile.TakeLastItem();
    EXPECT_FALSE(bubble.IsOpen()) << "one bar is left";
    pile.TakeLastItem();
    EXPECT_TRUE(bubble.IsOpen());
    // The bubble points at the listener's object, a child of the pile, and not at the pile itself.
    EXPECT_EQ(bubble.Target(), &listener.GetObject());

    pile.AddItem(ContentWorld::Find("Bar1").Require<ResourceItem>());
    EXPECT_FALSE(bubble.IsOpen());
}

// The tutorials may keep the layer off at first: hints still get their bubbles, which show once it is on.
TEST(IndicatorSystemTest, ALayerThatStartsSwitchedOffStillLendsBubbles) {
    ContentWorld run;
    run.UseGameContent();
    run.Load(R"([{ "name": "IndicatorSystem", "template": "ui/indicators/indicator_system", "active": false },
                 { "name": "Spot" }])");
    run.Step();
    Object& layer = ContentWorld::Find("IndicatorSystem");
    // The system is reached through its object here, while the layer is still switched off.
    StorageInputIndicator& bubble = IndicatorSystem::Of(layer).GetType(IndicatorType::OutOfMilk);
    // Text and target are set before the layer is on and must survive until it is.
    bubble.SetText("Dry");
    bubble.Activate(ContentWorld::Find("Spot"));
    layer.SetActive(true);
    // Seventy steps are a little over a second, enough for the fade-in to reach full alpha.
    run.Step(70);
    EXPECT_TRUE(bubble.GetObject().IsActive());
    EXPECT_FLOAT_EQ(bubble.GetObject().Require<CanvasGroup>().alpha, 1);
    EXPECT_EQ(ContentWorld::Find("IndicatorSystem/OutOfMilkIndicator/Bubble/Text").Require<Label>().Text(), "Dry");
}

TEST_F(IndicatorTest, ABubbleNearTheScreensSideSlidesInwardAndStaysWholeOnTheScreenWithoutAJump) {
    const Canvas& canvas = LookDownOnTheGround();
    // Gives an object's horizontal place on the canvas, negative to the left of the middle.
    const auto across = [&](const Object& object) { return canvas.GetObject().ToLocal(object.Position()).x; };

    // Points from far past the left side to far past the right, a step apart.
    const float halfScreen = canvas.Size().x / 2;
    int slid = 0;
    int beyond = 0;
    std::optional<std::pair<float, float>> last; // The point and its bubble, a step before.
    // A quarter is exact in binary, so the 241 points meet 0 exactly and the comparison with 0
    // below does fire.
    for (float x = -30; x <= 30; x += 0.25f) {
        Object& spot = Object::Create("Spot");
        spot.SetPosition({x, 0, 0});
        StorageInputIndicator& indicator = system->GetType(IndicatorType::LockedTable);
        indicator.Activate(spot);
        run.Step();
        const Object& bubble = *indicator.GetObject().Find("Bubble");
        const Object& tail = *indicator.GetObject().Find("Tail");
        const float point = across(indicator.GetObject());
        const float middle = across(bubble);
        const float halfWidth = bubble.Require<Rect>().Size().x / 2;
        // The card's outer edge may touch the side but not pass it. With half a screen of 500 and
        // a card 200 wide, the middle has to stay within 400 of the centre.
        EXPECT_LE(std::abs(middle) + halfWidth, halfScreen) << "the card is cut off for the point at x " << x;
        EXPECT_LE(std::abs(across(tail) - middle), halfWidth) << "the tail hangs from the card at x " << x;
        // Within the inner half of the card the tail must sit right over the point. Nearer the
        // card's ends it is only required to stay on the card.
        if (std::abs(point - middle) < halfWidth / 2)
            EXPECT_NEAR(across(tail), point, 0.01f) << "the tail keeps to a point under the card, at x " << x;
        // A point on the screen counts as slid when its card's middle has moved more than one unit
        // away from it. Past the side there is nothing to point at, so the tail must be off.
        if (std::abs(point) <= halfScreen)
            slid += std::abs(middle - point) > 1;
        else
            EXPECT_FALSE(tail.IsActiveSelf()) << "a tail toward a point off the screen, at x " << x;
        // Counts points more than half a screen past the side.
        beyond += std::abs(point) > 2 * halfScreen;
        if (x == 0)
            EXPECT_NEAR(middle, point, 0.01f) << "a bubble with room stays centred";
        // From one point to the next the card may move no further than the point did, give or take
        // 0.01. The first point has nothing to compare with.
        if (last)
            EXPECT_LE(std::abs(middle - last->second), std::abs(point - last->first) + 0.01f) << "a jump at x " << x;
        last = {point, middle};
        indicator.Deactivate();
        spot.Destroy();
        // Gone before the next opens, which it would otherwise push aside as bubbles keep off one another.
        Seconds(StorageInputIndicator::kFadeOutSeconds + 0.05f);
    }
    // Without these two counts a changed camera or canvas could leave the sliding cases untouched
    // and the test would still pass.
    EXPECT_GT(slid, 0) << "no point came near enough to a side";
    EXPECT_GT(beyond, 0) << "no point went far past a side";
}

TEST_F(IndicatorTest, ABubbleNearTheTopStaysBelowTheHudEvenOnceItsPointLeavesTheScreenWithoutAJump) {
    const Canvas& canvas = LookDownOnTheGround();
    const auto up = [&](const Object& object) { return canvas.GetObject().ToLocal(object.Position()).y; };
    const float screenTop = canvas.Size().y / 2;
    // The card's top edge may not rise above this line.
    const float hudLine = screenTop - system->HudBand();
    ASSERT_GT(system->HudBand(), 0);

    // Points from the bottom of the screen to far past its top, a step apart.
    int cameDown = 0;
    int wentBelow = 0;
    int leftTheScreen = 0;
    std::optional<std::pair<float, float>> rest; // The card's and the tail's heights over a point with room above it.
    std::optional<std::pair<float, float>> last; // The point and its bubble, a step before.
    for (float z = -12; z <= 40; z += 0.25f) {
        Object& spot = Object::Create("Spot");
        spot.SetPosition({0, 0, z});
        StorageInputIndicator& indicator = system->GetType(IndicatorType::LockedTable);
        indicator.Activate(spot);
        run.Step();
        const Object& bubble = *indicator.GetObject().Find("Bubble");
        const Object& tail = *indicator.GetObject().Find("Tail");
        const float point = up(indicator.GetObject());
        const float middle = up(bubble);
        const float halfHeight = bubble.Require<Rect>().Size().y / 2;
        // Taken once, at z -12, as the offsets that later points are measured against. A first
        // point without room would spoil every check that follows.
        if (!rest)
            rest = {middle - point, up(tail) - point}; // The lowest point has room above it.
        // The distance from the card's middle down to its tail, since the point cancels out:
        // (middle - point) - (tail - point).
        const float tailFromMiddle = rest->first - rest->second;

        // Asks where the card's top would be at its usual height. Say the line is at 400, the
        // usual height 90 and half the card 30: a point at 280 just fits, as 280 + 90 + 30 = 400.
        // A point at 300 would reach 420, so the card stops with its middle at 370.
        if (point + rest->first + halfHeight <= hudLine)
            EXPECT_NEAR(middle - point, rest->first, 0.01f) << "a bubble with room keeps its height, at z " << z;
        else
            EXPECT_NEAR(middle + halfHeight, hudLine, 0.01f) << "just under the HUD at z " << z;
        // Counts cards that were pushed down while their point was still on the screen.
        cameDown += point + rest->first + halfHeight > hudLine && point <= screenTop;
        wentBelow += middle < point;
        leftTheScreen += point > screenTop;

        if (point > screenTop) {
            EXPECT_FALSE(tail.IsActiveSelf()) << "a tail toward a point off the screen, at z " << z;
        } else if (middle - point >= tailFromMiddle + halfHeight) {
            EXPECT_TRUE(tail.IsActiveSelf());
            EXPECT_NEAR(middle - up(tail), tailFromMiddle, 0.01f) << "the tail hangs down at z " << z;
        } else if (point - middle >= tailFromMiddle + halfHeight) {
            EXPECT_TRUE(tail.IsActiveSelf());
            EXPECT_NEAR(up(tail) - middle, tailFromMiddle, 0.01f) << "the tail points up at z " << z;
        } else {
            EXPECT_FALSE(tail.IsActiveSelf()) << "a tail while the card lies across its point, at z " << z;
        }
        if (last)
            EXPECT_LE(std::abs(middle - last->second), std::abs(point - last->first) + 0.01f) << "a jump at z " << z;
        last = {point, middle};
        indicator.Deactivate();
        spot.Destroy();
        // Gone before the next opens, which it would otherwise push aside as bubbles keep off one another.
        Seconds(StorageInputIndicator::kFadeOutSeconds + 0.05f);
    }
    // Each count stands for a branch above that would otherwise go unchecked without notice.
    EXPECT_GT(cameDown, 0) << "no point came near enough to the top";
    EXPECT_GT(wentBelow, 0) << "no bubble passed below its point";
    EXPECT_GT(leftTheScreen, 0) << "no point went past the top";
}

// The same, under the game's HUD.
class IndicatorUnderHudTest : public IndicatorTest {
protected:
    // The base constructor has already loaded the scene and run a step when the body shows the
    // HUD.
    IndicatorUnderHudTest()
        : IndicatorTest(R"({ "name": "IdleInventory", "template": "managers/idle_inventory" },
                           { "name": "Hud", "template": "ui/hud/game_ui" },)") {
        MenuManager::Instance()->SetGameUICanvasGroup(1, true); // As a land does once it is ready.
    }
};

TEST_F(IndicatorUnderHudTest, ABubbleOnTheScreenKeepsOffTheHudsButtonsBelowItsBand) {
    const Canvas& canvas = LookDownOnTheGround();
    const auto local = [&](const Object& object) { return Vec2(canvas.GetObject().ToLocal(object.Position())); };
    const Object& compass = ContentWorld::Find("Hud/GamePanel/Compass");
    // The compass is laid out by the HUD, so its box comes in screen pixels and has to be turned
    // into the indicator canvas's units before cards can be compared with it.
    const Box pixels = Shared<Interface>().PlacementOf(compass).value().ScreenBox();
    const std::optional<Placement> screen = Shared<Interface>().PlacementOf(canvas.GetObject());
    const Vec2 corner = screen->ToLocal(pixels.min);
    const Vec2 otherCorner = screen->ToLocal(pixels.max);
    // The smaller and larger values are picked for each axis separately, so the box is valid even
    // if the conversion flips an axis.
    const Box button{glm::min(corner, otherCorner), glm::max(corner, otherCorner)};
    const Vec2 halfScreen = canvas.Size() / 2.0f;
    // If the compass lay wholly inside the band, the band alone would keep cards off it and the
    // sweep would prove nothing.
    ASSERT_LT(button.min.y, halfScreen.y - system->HudBand()) << "the compass no longer hangs below the band";

    // Points over the screen's right half and past its top and its side, where the compass hangs: a point past the
    // side leaves its card at the screen's edge.
    int besideIt = 0;
    // Nineteen columns by 27 rows make 513 bubbles, so the step is coarser here than in the sweeps
    // along one axis.
    for (float x = 0; x <= 36; x += 2) {
        for (float z = -12; z <= 40; z += 2) {
            Object& spot = Object::Create("Spot");
            spot.SetPosition({x, 0, z});
            StorageInputIndicator& indicator = system->GetType(IndicatorType::LockedTable);
            indicator.Activate(spot);
            run.Step();
            const Object& bubble = *indicator.GetObject().Find("Bubble");
            const Vec2 point = local(indicator.GetObject());
            const Box card = Box::Around(local(bubble), bubble.Require<Rect>().Size());
            // Points above or below the screen are left out of the overlap check; points past its
            // side are kept.
            if (std::abs(point.y) <= halfScreen.y) {
                EXPECT_TRUE(card.Overlap(button).IsEmpty()) << "over the compass, for the point at " << x << ", " << z;
                // Counts cards that reach into the compass's column, whatever their height. Only
                // those could have met it.
                besideIt += card.max.x > button.min.x && card.min.x < halfScreen.x;
            }
            indicator.Deactivate();
            spot.Destroy();
            // The closed card has to be gone before the next one opens, or it would shift the next
            // card and blur what moved it.
            Seconds(StorageInputIndicator::kFadeOutSeconds + 0.05f);
        }
    }
    // Zero here would mean that every card stayed to the left of the compass and none was ever put
    // to the test.
    EXPECT_GT(besideIt, 0) << "no bubble came under the compass";
}

} // namespace
