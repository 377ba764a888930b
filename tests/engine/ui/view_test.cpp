/*
 * Places one orthographic camera above the ground and follows world points through
 * MainCameraToScreen to pixels and depth, after first checking what both camera functions give
 * when the scene has no camera.
 */
#include "engine/rendering/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/view.h"
#include "platform/input.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

constexpr float kPixelNear = 0.01f;

TEST(ViewTest, TheWorldMeetsTheScreenThroughTheMainCamera) {
    Testing::TestWorld run;
    run.host.Provide<Platform::Input>().SetScreenSize({400, 800});
    EXPECT_FALSE(MainCameraView());
    EXPECT_GT((MainCameraToScreen() * Vec4(0, 0, 0, 1)).z, 1) << "with no camera, all lies beyond the far end";

    Object& object = Object::Create("camera");
    object.SetPosition({1, 2, 3});
    object.SetRotation(FromEuler({90, 0, 0})); // Looking straight down, with +Z at the top of the screen.
    Camera& camera = object.Add<Camera>();
    // This is half the visible height: 20 units over 800 pixels make 40 pixels a unit, so the
    // 400-pixel width shows 10 units.
    camera.orthographicSize = 10;

    const std::optional<CameraView> view = MainCameraView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->position, Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(view->height, 20);

    const Mat4 toScreen = MainCameraToScreen();
    const auto pixel = [&](Vec3 point) { return Vec2(toScreen * Vec4(point, 1)); };
    const Vec2 centre = pixel({1, 0, 3});
    EXPECT_NEAR(centre.x, 200, kPixelNear);
    EXPECT_NEAR(centre.y, 400, kPixelNear);
    // Five units right and ten up from the centre: 200 + 5 * 40 = 400 and 400 - 10 * 40 = 0, as
    // pixel y grows downwards.
    const Vec2 topRight = pixel({6, 0, 13});
    EXPECT_NEAR(topRight.x, 400, kPixelNear);
    EXPECT_NEAR(topRight.y, 0, kPixelNear);

    // Nearer the camera is lower in the depth range, as it is for the scenery.
    EXPECT_LT((toScreen * Vec4(1, 1, 3, 1)).z, (toScreen * Vec4(1, -1, 3, 1)).z);
}

} // namespace
