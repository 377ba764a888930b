/*
 * Checks that a canvas element placed over a world point appears on the screen where the camera
 * shows that point. The element's resulting position goes through the canvas matrix and the point
 * through the camera, and the two screen positions are compared.
 */
#include "framework/core/progress/world_marks.h"

#include "engine/rendering/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "platform/stand_ins.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

TEST(WorldMarksTest, AnElementPlacedOverTheWorldIsDrawnWhereTheCameraShowsThePoint) {
    Testing::TestWorld world;
    Platform::ProvideStandIns(world.host);
    Engine::Object& view = Engine::Object::Create("Camera");
    view.SetPosition({3, 10, -8});
    view.SetRotation(Engine::FromEuler({40, 20, 0}));
    const Engine::Camera& camera = view.Add<Engine::Camera>();
    Engine::Canvas& canvas = Engine::Object::Create("Canvas").Add<Engine::Canvas>();
    Engine::Object& panel = Engine::Object::Create("Panel", &canvas.GetObject());
    // The offset parent matters: an element placed without regard to its panel would end up
    // shifted by this amount.
    panel.SetLocalPosition({40, -25, 0});
    Engine::Object& element = Engine::Object::Create("Mark", &panel);
    world.Step();

    // Several points are used, so a match at the origin alone cannot pass.
    for (const Engine::Vec3& point : {Engine::Vec3(0), Engine::Vec3(4, 1, 2), Engine::Vec3(-6, 0, 9)}) {
        PlaceOverWorld(element, camera, point);
        const Engine::Vec3 drawnAt = canvas.WorldToScreen() * Engine::Vec4(element.Position(), 1);
        const Engine::Vec3 shownAt = camera.WorldToScreen(point);
        EXPECT_NEAR(drawnAt.x, shownAt.x, 0.01f);
        EXPECT_NEAR(drawnAt.y, shownAt.y, 0.01f);
    }
}

} // namespace
