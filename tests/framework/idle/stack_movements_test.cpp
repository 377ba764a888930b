/*
 * Checks where each style of stack places its items under the carrier's front anchor, how it
 * closes a gap, and how a tall tower trails while the carrier walks. The fixture is given a style
 * by name, items are forced onto the front stack, and frames run until they settle before places
 * are compared. Basic, Box and Double are checked in the anchor's own space, and Lerp and Hinge
 * through world positions or the named links that hold the items.
 */
#include "engine/scene/scenes.h"
#include "tests/support/carry_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;
using Engine::Vec3;
using Testing::CarryFixture;

constexpr float kTolerance = 1e-4f;

// Bounds the length of the whole difference, not each axis, and prints the actual place on
// failure.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, kTolerance) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

Engine::Object& Anchor() {
    return Testing::ContentWorld::Find("Carrier/Front");
}

ResourceItem& Carry(CarryFixture& carry, float height = 0.5f) {
    ResourceItem& item = carry.Spawn("chocolate", {3, 0, 3});
    // The height is set before the item is added, since the tower places items by it.
    item.itemSize.y = height;
    EXPECT_TRUE(carry.Front().ForceAddItem(item));
    return item;
}

TEST(StackMovementsTest, ABasicTowerStacksByHeightAndCloses) {
    CarryFixture carry("Basic");
    ResourceItem& lower = Carry(carry, 0.5f);
    ResourceItem& upper = Carry(carry, 0.3f);
    carry.run.Step(CarryFixture::kFramesToSettle);
    // Places are item centres: half of 0.5 is 0.25 for the lower, and 0.5 plus half of 0.3 is 0.65
    // for the upper.
    ExpectNear(lower.GetObject().LocalPosition(), {0, 0.25f, 0});
    ExpectNear(upper.GetObject().LocalPosition(), {0, 0.65f, 0});

    carry.Front().RemoveItem(lower);
    carry.run.Step(6); // 0.1 s
    // The upper item is now the bottom one, at half its own height of 0.3.
    ExpectNear(upper.GetObject().LocalPosition(), {0, 0.15f, 0});
}

// Items arrive on a grid: the place of the first, second, third and fourth, and their scale.
struct GridCase {
    // Serves both as the fixture's style and as the name of the test case, so it must be unique
    // and fit for a test name.
    const char* style;
    std::array<Vec3, 4> places;
    float scale;
};

class GridMovementTest : public testing::TestWithParam<GridCase> {};

// The table implies the row length. Box places its fourth item back at the left and 0.3 up, so its
// rows hold three, while Double starts a new row with the third.
TEST_P(GridMovementTest, ItemsFillTheRowsFromTheLeft) {
    const GridCase& grid = GetParam();
    CarryFixture carry(grid.style);
    std::vector<ResourceItem*> items;
    for (int i = 0; i < 4; ++i)
        items.push_back(&Carry(carry));
    carry.run.Step(CarryFixture::kFramesToSettle);
    for (int i = 0; i < 4; ++i) {
        ExpectNear(items[i]->GetObject().LocalPosition(), grid.places[i]);
        ExpectNear(items[i]->GetObject().LocalScale(), Vec3(grid.scale));
    }

    // The gap left by the first closes: the others move up a place.
    carry.Front().RemoveItem(*items[0]);
    carry.run.Step(CarryFixture::kFramesToSettle);
    // In Box the fourth item thus comes down from the second row to the right end of the first,
    // from (-0.4, 0.3) to (0.4, 0).
    for (int i = 1; i < 4; ++i)
        ExpectNear(items[i]->GetObject().LocalPosition(), grid.places[i - 1]);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, GridMovementTest,
    testing::Values(GridCase{"Box", {{{-0.4f, 0, 0}, {0, 0, 0}, {0.4f, 0, 0}, {-0.4f, 0.3f, 0}}}, 1},
                    GridCase{"Double", {{{-0.11f, 0, 0}, {0.11f, 0, 0}, {-0.11f, 0.22f, 0}, {0.11f, 0.22f, 0}}}, 0.9f}),
    [](const auto& info) { return std::string(info.param.style); });

TEST(StackMovementsTest, TheBoxCrateShowsOnlyWhileItHoldsSomething) {
    CarryFixture carry("Box");
    Engine::Object& crate = Testing::ContentWorld::Find("Carrier/Front/Crate");
    EXPECT_FALSE(crate.IsActiveSelf());

    ResourceItem& item = Carry(carry);
    carry.run.Step(CarryFixture::kFramesToSettle);
    EXPECT_TRUE(crate.IsActiveSelf());
    ExpectNear(crate.LocalScale(), Vec3(1));

    carry.Front().RemoveItem(item);
    // Waits ten frames more than for a landing, so that the crate has time to go as well.
    carry.run.Step(CarryFixture::kFramesToSettle + 10);
    EXPECT_FALSE(crate.IsActiveSelf());

    Carry(carry);
    // No frame runs between the erase and the check, so the crate cannot be waiting for an
    // animation.
    carry.Front().EraseStacks();
    EXPECT_FALSE(crate.IsActiveSelf()) << "an erase closes it at once";
}

// Walks the carrier along x for a while, and tells how far behind the anchor the bottom and top items are.
struct Lag {
    float bottom;
    float top;
};

// Moves one unit in ten frames and measures straight after the last, before a trailing tower can
// catch up. A positive lag is behind the anchor. The stack must hold an item, as its first and
// last are read.
Lag WalkAndMeasure(CarryFixture& carry) {
    Engine::Object& carrier = carry.Carrier().GetObject();
    for (int frame = 0; frame < 10; ++frame) {
        carrier.SetPosition(carrier.Position() + Vec3(0.1f, 0, 0));
        carry.run.Step();
    }
    const auto& items = carry.Front().ItemsOnTheStack();
    const float anchor = Anchor().Position().x;
    return {anchor - items.front()->GetObject().Position().x, anchor - items.back()->GetObject().Position().x};
}

TEST(StackMovementsTest, ALerpTowerFollowsExactlyUpToFourItemsAndBendsFromTheFifth) {
    CarryFixture carry("Lerp");
    for (int i = 0; i < 4; ++i)
        Carry(carry);
    carry.run.Step(CarryFixture::kFramesToSettle);
    // Four items is the longest tower that stays rigid, so both ends must match the anchor.
    const Lag small = WalkAndMeasure(carry);
    EXPECT_NEAR(small.bottom, 0, kTolerance);
    EXPECT_NEAR(small.top, 0, kTolerance);

    Carry(carry);
    carry.run.Step(CarryFixture::kFramesToSettle);
    const Lag tall = WalkAndMeasure(carry);
    // With the fifth item even the bottom one trails, not just the items above the fourth.
    EXPECT_GT(tall.bottom, 0.001f);
    EXPECT_GT(tall.top, tall.bottom) << "the top trails furthest";

    // The tower also stands up: each item a slot above the one below.
    const auto& items = carry.Front().ItemsOnTheStack();
    // The centre of the first 0.5-high item is 0.25 up and that of the fifth 2.25. The tolerance
    // is wider than elsewhere because the tower has just been bent.
    for (int i = 0; i < std::ssize(items); ++i)
        EXPECT_NEAR(items[i]->GetObject().Position().y, Anchor().Position().y + 0.25f + 0.5f * i, 0.01f);

    carry.Front().EraseStacks();
    for (int i = 0; i < 3; ++i)
        Carry(carry);
    carry.run.Step(CarryFixture::kFramesToSettle);
    const Lag again = WalkAndMeasure(carry);
    EXPECT_NEAR(again.top, 0, kTolerance) << "a short tower after an erase follows exactly again";
}

TEST(StackMovementsTest, ChainLinksAreKeptAndTheNextItemsUseThemFromTheBottom) {
    // Both styles name their links alike, so the same checks serve for the two.
    for (const char* style : {"Lerp", "Hinge"}) {
        SCOPED_TRACE(style);
        CarryFixture carry(style);
        for (int i = 0; i < 3; ++i)
            Carry(carry);
        // Three links exist by now. The items go, and the names below tell whether the links are
        // used again.
        carry.Front().EraseStacks();

        // An erased tower leaves no height behind: the next item starts at the bottom link.
        ResourceItem& next = Carry(carry);
        Engine::Object* link = next.GetObject().Parent();
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->Name(), "LerpObject: 1");
        EXPECT_NEAR(link->Position().y, Anchor().Position().y + 0.25f, kTolerance);
        Carry(carry);
        Carry(carry);
        EXPECT_EQ(Engine::FindObject("LerpObject: 4"), nullptr) << "three links serve three items";

        // An item taken from the middle leaves no gap for the next to fall into.
        const auto items = carry.Front().ItemsOnTheStack();
        // The top item moves from link 3 to link 2, which frees link 3 for the item added next.
        // Were it to stay, the newcomer would land in the middle.
        carry.Front().RemoveItem(*items[1]);
        ResourceItem& last = Carry(carry);
        carry.run.Step(CarryFixture::kFramesToSettle);
        EXPECT_EQ(last.GetObject().Parent()->Name(), "LerpObject: 3");
        EXPECT_EQ(items[2]->GetObject().Parent()->Name(), "LerpObject: 2");
    }
}

} // namespace
