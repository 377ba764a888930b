#include "engine/content/type_registry.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/picture.h"
#include "platform/host.h"
#include "platform/input.h"
#include "tests/support/field_setter.h"
#include "tests/support/gl_context.h"

#include <gtest/gtest.h>

#include <array>

namespace Engine {
namespace {

constexpr glm::ivec2 kScreen{108, 192};
constexpr Vec2 kCentre{54, 96};

// Canvases drawn for real, so that what is seen in front can be held against what takes the finger.
class InterfaceDrawingTest : public testing::Test {
protected:
    InterfaceDrawingTest() {
        host.Provide<Platform::Input>().SetScreenSize(kScreen);
        world = std::make_unique<World>(host, types, World::Options{});
        renderer = std::make_unique<Renderer>();
    }

    ~InterfaceDrawingTest() override {
        renderer.reset();
        world.reset();
    }

    static Canvas& AddCanvas(const std::string& name, int sortOrder) {
        Canvas& canvas = Object::Create(name).Add<Canvas>();
        canvas.sortOrder = sortOrder;
        return canvas;
    }

    // A square in the middle of the screen, as big as half its width.
    static Image& AddSquare(Object& parent, const std::string& name, Color color) {
        Object& object = Object::Create(name, &parent);
        object.Add<Rect>().SetSize(Vec2(Canvas::kLayoutSize.x / 2));
        Image& image = object.Add<Image>();
        image.color = color;
        return image;
    }

    glm::u8vec4 SeenAt(Vec2 pixel) {
        renderer->Draw(kScreen);
        const std::vector<std::uint8_t> pixels = renderer->ReadPixels();
        const std::size_t index =
            (static_cast<std::size_t>(pixel.y) * kScreen.x + static_cast<std::size_t>(pixel.x)) * 4;
        return {pixels[index], pixels[index + 1], pixels[index + 2], pixels[index + 3]};
    }
    glm::u8vec4 SeenAtCentre() { return SeenAt(kCentre); }
    static bool IsRed(glm::u8vec4 color) { return color.r > 200 && color.g < 60 && color.b < 60; }

    void Touch(Platform::PointerPhase phase, Vec2 pixel) {
        auto& input = host.Get<Platform::Input>();
        input.Push(Platform::PointerEvent{phase, pixel, 1});
        input.BeginFrame();
        world->Step(1.0f / 60);
        input.BeginFrame(); // So that later frames see no events, as in the game.
    }

    Testing::GlContext context;
    Platform::Host host;
    TypeRegistry types;
    std::unique_ptr<World> world;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(InterfaceDrawingTest, TheCanvasDrawnInFrontIsTheOneThatTakesThePress) {
    // Made in the opposite order to their sort, so that only the sort can put them right.
    Canvas& hud = AddCanvas("Hud", 0);
    Button& button = AddSquare(hud.GetObject(), "Button", Color{1, 0, 0, 1}).GetObject().Add<Button>();
    int clicks = 0;
    button.onClick.Subscribe(&button, [&] { ++clicks; });

    Canvas& pad = AddCanvas("Pad", -10);
    Joystick& joystick = pad.GetObject().Add<Joystick>();
    Image& base = AddSquare(pad.GetObject(), "Base", Color{0, 0, 1, 1});
    Testing::SetFields(joystick, {{"base", &base.GetObject()}});
    base.GetObject().SetActive(true);
    world->Step(1.0f / 60);

    EXPECT_TRUE(IsRed(SeenAtCentre())) << "the button's red is in front of the joystick's blue";
    EXPECT_EQ(Shared<Interface>().HitAt(kCentre), &button.GetObject());

    Touch(Platform::PointerPhase::Down, kCentre);
    Touch(Platform::PointerPhase::Move, kCentre + Vec2(10, 0));
    EXPECT_EQ(joystick.Axes(), Vec2(0)) << "a press on the button does not reach the joystick";
    Touch(Platform::PointerPhase::Up, kCentre);
    EXPECT_EQ(clicks, 1);

    // Where nothing is in front of it, the same press and drag steer.
    Touch(Platform::PointerPhase::Down, {10, 10});
    Touch(Platform::PointerPhase::Move, {30, 10});
    EXPECT_GT(joystick.Axes().x, 0.5f);
    Touch(Platform::PointerPhase::Up, {30, 10});
    EXPECT_FALSE(base.GetObject().IsActive()) << "lifting the finger hides the base";

    // Turned round, the joystick's base covers the button, and so it takes the press too.
    pad.sortOrder = 10;
    base.blocksPointer = true;
    base.GetObject().SetActive(true);
    base.GetObject().SetLocalPosition(Vec3(0)); // Back from where the joystick last put it.
    const glm::u8vec4 seen = SeenAtCentre();
    EXPECT_TRUE(seen.b > 200 && seen.r < 60) << "blue in front";
    EXPECT_EQ(Shared<Interface>().HitAt(kCentre), &base.GetObject());
    Touch(Platform::PointerPhase::Down, kCentre);
    Touch(Platform::PointerPhase::Up, kCentre);
    EXPECT_EQ(clicks, 1);
}

// Bars fill from the left, and progress circles clockwise from the top.
TEST_F(InterfaceDrawingTest, FilledImagesShowOnlyTheirShare) {
    Image& image = AddSquare(AddCanvas("Hud", 0).GetObject(), "Fill", Color{1, 0, 0, 1});
    struct Case {
        FillMethod method;
        float amount;
        std::array<bool, 4> shown; // Top left, top right, bottom right, bottom left.
    };
    const Vec2 quarters[] = {{-13, -13}, {13, -13}, {13, 13}, {-13, 13}}; // Pixels from the middle, y down.
    for (const Case& fill : {Case{FillMethod::Horizontal, 0.5f, {true, false, false, true}},
                             Case{FillMethod::Vertical, 0.5f, {false, false, true, true}},
                             Case{FillMethod::Radial, 0.25f, {false, true, false, false}},
                             Case{FillMethod::Radial, 0.55f, {false, true, true, false}},
                             Case{FillMethod::Radial, 0.8f, {false, true, true, true}}}) {
        Testing::SetFields(image, {{"fillMethod", int(fill.method)}});
        image.fillAmount = fill.amount;
        for (int quarter = 0; quarter < 4; ++quarter)
            EXPECT_EQ(IsRed(SeenAt(kCentre + quarters[quarter])), fill.shown[quarter])
                << NameOf(fill.method) << " " << fill.amount << ", quarter " << quarter;
    }
}

// A picture that keeps its shape shows less than its rectangle, and a bar fills what is shown.
TEST_F(InterfaceDrawingTest, APictureThatKeepsItsShapeFillsWhatIsSeenOfIt) {
    Image& image = AddSquare(AddCanvas("Hud", 0).GetObject(), "Bar", Color{1, 1, 1, 1});
    image.GetObject().Require<Rect>().SetSize({540, 270}); // 54 by 27 pixels: the square picture is 27 across.
    Picture square(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
        <rect width="64" height="64" fill="#ff0000"/></svg>)");
    image.picture = square;
    image.fillAmount = 0.25f;
    EXPECT_TRUE(IsRed(SeenAt(kCentre + Vec2(-10, 0)))) << "the first quarter of the picture";
    EXPECT_FALSE(IsRed(SeenAt(kCentre + Vec2(-3, 0))));
    EXPECT_FALSE(IsRed(SeenAt(kCentre + Vec2(-20, 0)))) << "beside the picture";
}

// A picture's corners are cut round as a panel's are, where it is given a radius; the middle of each side stays.
TEST_F(InterfaceDrawingTest, APictureWithARadiusHasRoundCorners) {
    Image& image = AddSquare(AddCanvas("Hud", 0).GetObject(), "Card", Color{1, 1, 1, 1});
    image.GetObject().Require<Rect>().SetSize({540, 400}); // 54 by 40 pixels, stretched.
    Picture square(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
        <rect width="64" height="64" fill="#ff0000"/></svg>)");
    image.picture = square;
    Testing::SetFields(image, {{"keepAspect", 0}});
    const Vec2 corner{-25, -18}, side{-25, 0}, top{0, -18};
    for (const int radius : {0, 150}) {
        Testing::SetFields(image, {{"radius", radius}});
        EXPECT_EQ(IsRed(SeenAt(kCentre + corner)), radius == 0) << "radius " << radius;
        EXPECT_TRUE(IsRed(SeenAt(kCentre + side))) << "radius " << radius;
        EXPECT_TRUE(IsRed(SeenAt(kCentre + top))) << "radius " << radius;
        EXPECT_TRUE(IsRed(SeenAtCentre()));
    }
}

} // namespace
} // namespace Engine
