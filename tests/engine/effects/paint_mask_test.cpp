#include "engine/effects/paint_mask.h"
#include "engine/scene/object.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Engine;

class PaintMaskTest : public testing::Test {
protected:
    PaintMaskTest() {
        Object& ground = Object::Create("ground");
        ground.SetPosition({10, 0, 0});
        ground.SetLocalScale(2); // 8 by 8 metres of ground, in cells of 0.2 m.
        mask = &ground.Add<PaintMask>();
    }

    Testing::TestWorld run;
    PaintMask* mask = nullptr;
};

TEST_F(PaintMaskTest, ABrushPaintsARoundSpotWhereverTheGroundStands) {
    EXPECT_EQ(mask->Coverage(), 0);
    const std::uint32_t untouched = mask->Version();
    mask->Paint({11, 5, 1}, 1); // Height does not matter.

    EXPECT_EQ(mask->At({11, 0, 1}), 1) << "the middle";
    EXPECT_EQ(mask->At({11.6f, 0, 1}), 1) << "inside the radius";
    EXPECT_EQ(mask->At({12.2f, 0, 1}), 0) << "past it";
    EXPECT_EQ(mask->At({11.8f, 0, 1.8f}), 0) << "a square brush would reach this corner";
    EXPECT_EQ(mask->At({30, 0, 1}), 0) << "off the grid";
    // A circle of 1 m, with a soft rim, on 64 square metres.
    EXPECT_GT(mask->Coverage(), 0.6f * glm::pi<float>() / 64);
    EXPECT_LT(mask->Coverage(), glm::pi<float>() / 64);
    EXPECT_NE(mask->Version(), untouched) << "the renderer sees the change";

    mask->Paint({11, 0, 1}, 0.2f);
    EXPECT_EQ(mask->At({11.6f, 0, 1}), 1) << "a small brush over a painted spot takes nothing away";
}

// Grass grows back a little every frame, so many small steps must add up to what one large one does.
TEST_F(PaintMaskTest, RegrowthInSmallStepsAddsUpToOneLargeStep) {
    for (const int steps : {1, 10, 600}) {
        mask->Paint({10, 0, 0}, 2);
        const float share = 1 - std::pow(0.5f, 1.0f / steps);
        for (int step = 0; step < steps; ++step)
            mask->Regrow(share);
        EXPECT_NEAR(mask->At({10, 0, 0}), 0.5f, 0.01f) << steps << " steps";
        mask->Clear();
        EXPECT_EQ(mask->Coverage(), 0);
    }

    mask->Paint({10, 0, 0}, 2);
    mask->Regrow(0.0001f);
    EXPECT_GT(mask->Coverage(), 0) << "the slowest regrowth still leaves paint";
    const std::uint32_t before = mask->Version();
    mask->Clear();
    mask->Regrow(0.5f);
    EXPECT_EQ(mask->Version(), before + 1) << "nothing left to regrow, nothing for the renderer to take up again";
}

} // namespace
