/*
 * Checks where rectangles end up once the interface has settled, in canvas units, in screen pixels
 * and in the world. The tests set up a world of their own, build a canvas with AddRect, call
 * Settle so that sizes and positions are worked out without stepping a frame, and then read them
 * back. They cover anchors on several screen shapes, a column that fits its children, and a canvas
 * bound to the camera.
 */
#include "engine/rendering/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"
#include "platform/input.h"
#include "tests/support/field_setter.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

constexpr float kPixelNear = 0.01f;

Rect& AddRect(Object& parent, const std::string& name, Vec2 size) {
    Rect& rect = Object::Create(name, &parent).Add<Rect>();
    rect.SetSize(size);
    return rect;
}

// The same screen canvas on phones from 9:16 to 9:21 and on a tablet: it keeps the reference width or height and
// grows along the other, and what is anchored to an edge stays that far from it.
TEST(LayoutTest, AnchoredRectanglesKeepToTheirEdgesOnEveryShapeOfScreen) {
    // The expected layout size follows from the side that is kept: 900 by 2100 keeps the width, so
    // the height is 1080 * 2100 / 900 = 2520, while 1536 by 2048 keeps the height, so the width is
    // 1920 * 1536 / 2048 = 1440.
    struct Screen {
        glm::ivec2 pixels;
        Vec2 layoutSize;
    };
    for (const Screen& screen :
         {Screen{{1080, 1920}, {1080, 1920}}, Screen{{900, 2100}, {1080, 2520}}, Screen{{1536, 2048}, {1440, 1920}}}) {
        SCOPED_TRACE(screen.pixels.x);
        Testing::TestWorld run;
        run.host.Provide<Platform::Input>().SetScreenSize(screen.pixels);
        Canvas& canvas = Object::Create("Canvas").Add<Canvas>();
        Rect& top = AddRect(canvas.GetObject(), "Top", {200, 100});
        top.SetAnchors({0.5f, 1}, {0.5f, 1});
        top.SetAnchoredPosition({0, -150});
        // A width of 0 adds nothing to the stretch between the anchors.
        Rect& bar = AddRect(canvas.GetObject(), "Bar", {0, 120});
        bar.SetAnchors({0, 0}, {1, 0}); // Stretched along the bottom.
        // 60 is half the bar's height, so its lower edge lies on the screen's.
        bar.SetAnchoredPosition({0, 60});

        Shared<Interface>().Settle();
        EXPECT_NEAR(canvas.Size().x, screen.layoutSize.x, kPixelNear);
        EXPECT_NEAR(canvas.Size().y, screen.layoutSize.y, kPixelNear);
        // Pixels to a canvas unit: 900 / 1080 is about 0.833, so 150 units from the top are 125
        // pixels.
        const float scale = static_cast<float>(screen.pixels.x) / screen.layoutSize.x;
        const Vec2 topCentre = Shared<Interface>().ScreenCenterOf(top.GetObject()).value();
        EXPECT_NEAR(topCentre.x, screen.pixels.x / 2.0f, kPixelNear);
        EXPECT_NEAR(topCentre.y, 150 * scale, kPixelNear);
        const Box barBox = Shared<Interface>().PlacementOf(bar.GetObject())->ScreenBox();
        EXPECT_NEAR(barBox.Size().x, screen.pixels.x, kPixelNear);
        EXPECT_NEAR(barBox.max.y, screen.pixels.y, kPixelNear);
        EXPECT_NEAR(barBox.min.y, screen.pixels.y - 120 * scale, kPixelNear);
    }
}

TEST(LayoutTest, RowsAndColumnsLineUpTheActiveChildrenAndCanFitThemselvesToThem) {
    Testing::TestWorld run;
    run.host.Provide<Platform::Input>().SetScreenSize({1080, 1920});
    Canvas& canvas = Object::Create("Canvas").Add<Canvas>();
    Rect& column = AddRect(canvas.GetObject(), "Column", {300, 10});
    Layout& layout = column.GetObject().Add<Layout>();
    Testing::SetFields(
        layout, {{"direction", int(LayoutDirection::Column)}, {"align", int(Align::Top)}, {"spacing", 10}, {"fit", 1}});
    AddRect(column.GetObject(), "First", {100, 50});
    AddRect(column.GetObject(), "Hidden", {100, 500}).GetObject().SetActive(false);
    AddRect(column.GetObject(), "Second", {200, 80});
    // Asks for a fresh layout now that all the children are in place.
    column.Invalidate();
    Shared<Interface>().Settle();

    EXPECT_EQ(column.Size(), Vec2(300, 140)) << "50 + 10 + 80; the inactive child takes no room";
    const auto centre = [](const char* path) { return FindObject(path)->LocalPosition(); };
    // The column reaches from 70 down to -70. First is centred at 70 - 25 = 45 and Second at 70 -
    // 50 - 10 - 40 = -30.
    EXPECT_EQ(centre("Canvas/Column/First"), Vec3(0, 45, 0)) << "the top of the column, in the middle across";
    EXPECT_EQ(centre("Canvas/Column/Second"), Vec3(0, -30, 0));
}

// Things in the world fly to the points of a canvas that is bound to the camera, so a point's world position must be
// what the camera shows at the point's pixel, wherever the camera has gone.
TEST(LayoutTest, APointOnACameraCanvasStandsInTheWorldWhereTheCameraShowsIt) {
    Testing::TestWorld run;
    run.host.Provide<Platform::Input>().SetScreenSize({900, 2100});
    Object& eye = Object::Create("Camera");
    eye.SetRotation(FromEuler({40, 30, 0}));
    Camera& camera = eye.Add<Camera>();

    Object& hud = Object::Create("CameraCanvas");
    hud.SetActive(false);
    Testing::SetFields(hud.Add<Canvas>(), {{"space", int(CanvasSpace::Camera)}});
    hud.SetActive(true);
    Rect& point = AddRect(hud, "DiamondPoint", {10, 10});
    point.SetAnchors({1, 1}, {1, 1});
    point.SetAnchoredPosition({-120, -200});

    for (const Vec3& place : {Vec3(0, 20, -20), Vec3(35, 18, 4)}) {
        eye.SetPosition(place);
        // Settled again for each place, because the canvas has to follow the camera before the
        // point is read.
        Shared<Interface>().Settle();
        const Vec2 pixel = Shared<Interface>().ScreenCenterOf(point.GetObject()).value();
        EXPECT_NEAR(pixel.x, 900 - 120 * 900.0f / 1080, kPixelNear);
        const Vec3 seen = camera.WorldToScreen(point.GetObject().Position());
        EXPECT_NEAR(seen.x, pixel.x, kPixelNear);
        EXPECT_NEAR(seen.y, pixel.y, kPixelNear);
        // A point behind the camera could project to the same pixel, so the depth is checked as
        // well.
        EXPECT_GT(seen.z, 0) << "in front of the camera";
    }
}

} // namespace
