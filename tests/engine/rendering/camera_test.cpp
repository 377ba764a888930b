/*
 * Checks how a camera maps between world, screen and viewport, and how virtual cameras steer the
 * main one. Cameras look straight down, so world X and Z lie along the screen and height becomes
 * depth. The virtual cameras act on the main camera during a step, so each change is followed by
 * run.Step before the result is read.
 */
#include "engine/rendering/camera.h"
#include "engine/rendering/virtual_camera.h"
#include "engine/scene/object.h"
#include "platform/input.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

constexpr float kNear = 0.001f;

// Measures the distance over all axes together, in pixels or metres alike. A failure is reported
// at this helper's line, so the text in what tells the checks apart.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_LT(glm::distance(actual, expected), kNear)
        << what << ": " << actual.x << ", " << actual.y << ", " << actual.z;
}

class CameraTest : public testing::Test {
protected:
    // Half as wide as high, so the view's half width is half the orthographic size: a size of 10
    // shows 10 m up and 5 m to the side, at 10 pixels per metre.
    CameraTest() { run.host.Provide<Platform::Input>().SetScreenSize({100, 200}); }

    static Camera& AddCamera(const std::string& name) {
        Object& object = Object::Create(name);
        object.SetRotation(FromEuler({90, 0, 0})); // Looking down, +Z at the top of the screen.
        return object.Add<Camera>();
    }

    static VirtualCamera& AddVirtual(const std::string& name, Vec3 position, int priority, float size) {
        Object& object = Object::Create(name);
        object.SetPosition(position);
        object.SetRotation(FromEuler({90, 0, 0}));
        VirtualCamera& camera = object.Add<VirtualCamera>();
        camera.priority = priority;
        camera.orthographicSize = size;
        return camera;
    }

    Testing::TestWorld run;
};

TEST_F(CameraTest, TheOrthographicSizeIsHalfTheHeightAndScreenPointsGoBothWays) {
    Camera& camera = AddCamera("Camera");
    camera.GetObject().SetPosition({5, 20, 5});
    camera.orthographicSize = 10;
    EXPECT_EQ(Camera::Main(), &camera);

    ExpectNear(camera.WorldToScreen({5, 0, 5}), {50, 100, 20}, "the middle, 20 m in front");
    // 5 m right is 50 + 5 * 10 = 100, and 10 m up is 100 - 10 * 10 = 0, as screen rows count down
    // from the top.
    ExpectNear(camera.WorldToScreen({10, 0, 15}), {100, 0, 20}, "10 m up the view is its top, 5 m right its edge");
    // The viewport counts up from the bottom, so its zero is at x = 5 - 5 and z = 5 - 10.
    ExpectNear(camera.WorldToViewport({0, 0, -5}), {0, 0, 20}, "the bottom left");

    const Ray ray = camera.ScreenToRay({100, 0});
    ExpectNear(ray.direction, {0, -1, 0}, "straight down");
    ExpectNear(ray.origin + ray.direction * 20.0f, {10, 0, 15}, "through the top right");

    Camera& other = AddCamera("Other");
    EXPECT_EQ(Camera::Main(), &other) << "the one enabled last";
    other.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &camera);
}

TEST_F(CameraTest, TheHighestPriorityLeadsAndTheMainCameraBlendsOverToANewLeader) {
    Camera& camera = AddCamera("Main");
    VirtualCamera& land = AddVirtual("Land", {0, 30, 0}, 10, 13);
    VirtualCamera& show = AddVirtual("Show", {20, 30, 0}, 20, 8);
    show.blendSeconds = 1;
    land.blendSeconds = 0.5f;
    // Show asks for a blend of a second, yet the first step cuts, as there was no leader to blend
    // from.
    run.Step();
    ExpectNear(camera.GetObject().Position(), {20, 30, 0}, "a cut to the leader at the start");
    EXPECT_EQ(camera.orthographicSize, 8);

    show.SetEnabled(false);
    // The new leader's time counts: 15 steps are 0.25 s of Land's 0.5 s, so x is halfway from 20
    // to 0 and the size is (8 + 13) / 2 = 10.5.
    run.Step(15, 1.0f / 60); // Halfway through the land camera's own blend.
    ExpectNear(camera.GetObject().Position(), {10, 30, 0}, "halfway back");
    EXPECT_NEAR(camera.orthographicSize, 10.5f, kNear);
    // Goes past the end of the blend, where the size is exactly the leader's.
    run.Step(16);
    ExpectNear(camera.GetObject().Position(), {0, 30, 0}, "there");
    EXPECT_EQ(camera.orthographicSize, 13);

    // Of equals, the one enabled last leads.
    VirtualCamera& twin = AddVirtual("Twin", {0, 30, 40}, 10, 13);
    twin.blendSeconds = 0;
    run.Step();
    ExpectNear(camera.GetObject().Position(), {0, 30, 40}, "no blend asked for");
}

TEST_F(CameraTest, AVirtualCameraTrailsWhatItFollowsAndSnapsAfterATeleport) {
    Camera& camera = AddCamera("Main");
    Object& player = Object::Create("Player");
    VirtualCamera& follow = AddVirtual("Follow", Vec3(0), 10, 13);
    follow.follow = player;
    follow.distance = 30;
    follow.followOffset = {0, 1, 0};
    follow.damping = {0.5f, 0.5f, 0.5f};
    // Looking down, 30 m back is 30 m up, and the offset adds 1. The first step already stands
    // there, undamped, though the object was placed at the origin.
    run.Step();
    ExpectNear(camera.GetObject().Position(), {0, 31, 0}, "straight back from the offset point");

    player.SetPosition({4, 0, 0});
    run.Step();
    const float lagging = camera.GetObject().Position().x;
    EXPECT_GT(lagging, 0);
    EXPECT_LT(lagging, 4) << "damped";
    run.Step(120);
    EXPECT_NEAR(camera.GetObject().Position().x, 4, 0.01f);

    player.SetPosition({100, 0, 0});
    // Without this the next step would trail behind, as it did after the move to x = 4.
    follow.Snap();
    run.Step();
    EXPECT_NEAR(camera.GetObject().Position().x, 100, kNear);
}

} // namespace
