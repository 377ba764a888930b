/*
 * Places bubbles and a player under a top-down camera, steps the world and checks the bubbles'
 * shifts and screen boxes; the last tests call the layout directly with boxes in pixels. Bubbles
 * of higher priority are placed first and the others give way, also to whatever must be kept
 * clear. A shift lies on top of the position the owner gave and is worked out anew, so it neither
 * adds up nor outlasts its cause.
 */
#include "engine/ui/bubbles.h"

#include "engine/rendering/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/view.h"
#include "platform/input.h"
#include "tests/support/field_setter.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

constexpr float kPixelNear = 0.01f;

bool Overlap(const Box& a, const Box& b) {
    return !a.Overlap(b).IsEmpty();
}

// A camera looking straight down on the origin, 40 pixels to the metre, and bubbles a metre wide that turn to it.
class BubblesTest : public testing::Test {
protected:
    BubblesTest() {
        // The camera's size is half the height it sees: 800 pixels over 20 m make 40 to the metre.
        run.host.Provide<Platform::Input>().SetScreenSize({400, 800});
        Object& view = Object::Create("Camera");
        view.SetPosition({0, 10, 0});
        view.SetRotation(FromEuler({90, 0, 0}));
        view.Add<Camera>().orthographicSize = 10;
    }

    // With isDrawn false the canvas gets no image, so the bubble covers nothing itself and has a
    // box only if its children draw.
    static Bubble& AddBubble(const std::string& name, Vec3 at, int priority = 0, bool isDrawn = true) {
        Object& object = Object::Create(name);
        Canvas& canvas = object.Add<Canvas>();
        Testing::SetFields(canvas, {{"space", int(CanvasSpace::Billboard)}});
        canvas.SetSize({100, 100});
        if (isDrawn)
            object.Add<Image>();
        // A canvas joins as one that covers the screen, which places it; this places it in the world.
        object.SetPosition(at);
        // 100 layout units at this scale are 1 m in the world, or 40 pixels on the screen.
        object.SetLocalScale(0.01f);
        Bubble& bubble = object.Add<Bubble>();
        Testing::SetFields(bubble, {{"priority", priority}});
        return bubble;
    }

    static KeepClearOfBubbles& AddPlayer(Vec3 at) {
        Object& object = Object::Create("Player");
        object.SetPosition(at);
        return object.Add<KeepClearOfBubbles>();
    }

    Testing::TestWorld run;
};

TEST_F(BubblesTest, TwoBubblesAtOnePointEndApartAndTheFirstPlacedKeepsItsPlace) {
    Bubble& low = AddBubble("Low", Vec3(0));
    // Made after the low one, so its priority and not the order of creation must put it first.
    Bubble& high = AddBubble("High", Vec3(0), 1);
    // Has the highest priority of the three, yet it must not push the others away.
    const Bubble& blank = AddBubble("Blank", Vec3(0), 2, false);
    run.Step();
    EXPECT_FALSE(blank.ScreenBox()) << "a canvas with nothing drawn on it is in nobody's way";
    ASSERT_TRUE(low.ScreenBox() && high.ScreenBox());
    EXPECT_FALSE(Overlap(*low.ScreenBox(), *high.ScreenBox()));
    EXPECT_EQ(high.Shift(), Vec2(0)) << "the higher priority is placed first";
    // Both boxes are 40 pixels wide and share a centre, so the shortest way clear is one width
    // plus the gap.
    EXPECT_NEAR(glm::length(low.Shift()), 40 + BubbleLayout::kGap * PixelsPerLayoutUnit(), 0.5f)
        << "the other moves just clear of it";

    const Vec3 settled = low.GetObject().Position();
    // Were the shift measured from the moved place and not from the owner's, it would change from
    // step to step.
    run.Step(10);
    EXPECT_NEAR(glm::distance(low.GetObject().Position(), settled), 0, kPixelNear) << "it must not drift";
}

TEST_F(BubblesTest, ABubbleOverThePlayerMovesOffAndReturnsWhenThePlayerGoes) {
    KeepClearOfBubbles& player = AddPlayer(Vec3(0));
    // Seen from straight above, the height of 1 m does not show, so the bubble lies right over the
    // player.
    Bubble& bubble = AddBubble("Hint", {0, 1, 0});
    run.Step();
    ASSERT_TRUE(bubble.ScreenBox() && player.ScreenBox());
    EXPECT_FALSE(Overlap(*bubble.ScreenBox(), *player.ScreenBox()));
    // Screen y grows downward, so a negative shift is up.
    EXPECT_LT(bubble.Shift().y, 0) << "off the player's top, up the screen, rather than down";

    // 5 m are 200 pixels, well clear of the bubble.
    player.GetObject().SetPosition({5, 0, 0});
    run.Step();
    EXPECT_EQ(bubble.Shift(), Vec2(0));
    EXPECT_NEAR(glm::distance(bubble.GetObject().Position(), Vec3(0, 1, 0)), 0, 1e-4f) << "back where its owner put it";
}

TEST_F(BubblesTest, AnOwnerThatPlacesItsBubbleEveryFrameSeesItMovedOnceNotOnceAFrame) {
    AddPlayer(Vec3(0));
    Bubble& bubble = AddBubble("Timer", Vec3(0));
    run.Step();
    const Vec3 moved = bubble.GetObject().Position();
    ASSERT_GT(glm::length(moved), 0.1f) << "it must have moved off the player";
    for (int frame = 0; frame < 5; ++frame) {
        // Overwrites the shifted position as an owner would. The shift must be put on afresh at
        // each step and come out the same, not be taken for granted or added twice.
        bubble.GetObject().SetPosition(Vec3(0));
        run.Step();
    }
    EXPECT_NEAR(glm::distance(bubble.GetObject().Position(), moved), 0, 1e-4f);
}

// A bubble measures what its parts draw where they stand below it: a part set aside counts where it is drawn, and
// nothing under a faded-out group counts at all.
TEST_F(BubblesTest, ABubbleCoversWhatItsPartsDrawAndNothingUnderAFadedGroup) {
    // Draws nothing of its own, so its box comes from the children alone: first the icon, later
    // the picture as well.
    Bubble& card = AddBubble("Card", Vec3(0), 0, false);
    Object& icon = Object::Create("Icon", &card.GetObject());
    icon.SetLocalPosition({100, 0, 0});
    icon.Add<Image>();
    Object& faded = Object::Create("Faded", &card.GetObject());
    faded.SetLocalPosition({-300, 0, 0});
    faded.Add<CanvasGroup>().alpha = 0;
    Object::Create("Picture", &faded).Add<Image>();
    run.Step();

    const std::optional<Box> covered = card.ScreenBox();
    const std::optional<Placement> drawn = Shared<Interface>().PlacementOf(icon);
    ASSERT_TRUE(covered && drawn);
    const Box expected = drawn->ScreenBox();
    EXPECT_NEAR(glm::distance(covered->min, expected.min), 0, kPixelNear);
    EXPECT_NEAR(glm::distance(covered->max, expected.max), 0, kPixelNear);

    // No step follows: the box is measured when asked for, so the change shows at once.
    faded.Get<CanvasGroup>()->alpha = 1;
    ASSERT_TRUE(card.ScreenBox());
    // The picture stands 400 units left of the icon, which is 160 pixels here.
    EXPECT_LT(card.ScreenBox()->min.x, expected.min.x - 100) << "once shown, the group's picture counts too";
}

TEST(BubbleLayoutTest, ACrowdAtOnePointEndsApartAndClearOfWhatIsKept) {
    const Box kept = Box::Around({200, 400}, {40, 80});
    // All twelve share one place, which also overlaps the kept box, so they have to spread out
    // around it.
    const std::vector<Box> crowd(12, Box::Around({200, 380}, {60, 40}));
    const std::vector<Vec2> shifts = BubbleLayout::Arrange(crowd, {kept}, 3);
    ASSERT_EQ(shifts.size(), crowd.size());
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        const Box placed = crowd[i].Moved(shifts[i]);
        EXPECT_FALSE(Overlap(placed, kept)) << "bubble " << i;
        // Comparing with the earlier ones only covers each pair once.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(placed, crowd[j].Moved(shifts[j]))) << "bubbles " << j << " and " << i;
    }

    // These span 30 to 70 and 130 to 170 across, clear of each other and of the kept box, so the
    // shifts must be exactly zero.
    const std::vector<Box> apart{Box::Around({50, 50}, {40, 40}), Box::Around({150, 50}, {40, 40})};
    EXPECT_EQ(BubbleLayout::Arrange(apart, {kept}, 3), (std::vector<Vec2>{Vec2(0), Vec2(0)}))
        << "bubbles in nobody's way stay put";
}

// Near the screen's side, where the cheapest move would be outward, bubbles make way inward instead; one that its
// owner put partly past the side is moved no further out.
TEST(BubbleLayoutTest, BubblesAtTheScreensSideMakeWayOnTheScreen) {
    const Box screen{{0, 0}, {400, 600}};
    const Box kept = Box::Around({380, 300}, {40, 80});
    // Reaching from 305 to 395 across, each has just 5 pixels left to the right side.
    const std::vector<Box> crowd(8, Box::Around({350, 290}, {90, 40}));
    const std::vector<Vec2> shifts = BubbleLayout::Arrange(crowd, {kept}, 3, screen);
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        const Box placed = crowd[i].Moved(shifts[i]);
        EXPECT_TRUE(screen.Contains(placed.min) && screen.Contains(placed.max)) << "bubble " << i << " left the screen";
        EXPECT_FALSE(Overlap(placed, kept)) << "bubble " << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(placed, crowd[j].Moved(shifts[j]))) << "bubbles " << j << " and " << i;
    }

    // Reaches from 360 to 420, so 20 pixels are already past the side. The first one stays there:
    // the screen limits moves but does not pull a bubble in.
    const Box past = Box::Around({390, 100}, {60, 40});
    const std::vector<Vec2> moved = BubbleLayout::Arrange({past, past}, {}, 3, screen);
    EXPECT_EQ(moved[0], Vec2(0));
    EXPECT_LE(past.Moved(moved[1]).max.x, past.max.x) << "the second is pushed further off the screen";
    EXPECT_FALSE(Overlap(past.Moved(moved[1]), past));
}

} // namespace
