/*
 * Works the interface's controls as a player would and checks what they report. Send pushes an
 * event into the platform's input and runs a frame of the world with it; Pointer and Tap are built
 * on Send, so a press goes through hit testing and lands on whatever is in front. The tests
 * collect listener calls in local variables and compare those, and the controls' own state, with
 * the expected order and values.
 */
#include "app/types/types.h"
#include "engine/content/content.h"
#include "engine/rendering/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "platform/input.h"
#include "tests/support/field_setter.h"
#include "tests/support/test_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Engine;
using Platform::PointerPhase;
using ::testing::ElementsAre;

// A screen canvas at the reference size, and a finger and keyboard to work its controls with.
class ControlsTest : public testing::Test {
protected:
    // The screen matches the canvas's reference size, so a control at (0, 0) has its centre at
    // pixel (540, 960). Canvas y grows upwards and pixel y downwards: a control at (0, 300) is
    // centred at pixel (540, 660).
    ControlsTest() {
        run.host.Provide<Platform::Input>().SetScreenSize({1080, 1920});
        canvas = &Object::Create("Canvas").Add<Canvas>();
    }

    // Puts a Rect on the object before the control, so that the control has a size and a place
    // from the start. The position is local to the parent, which is the fixture's canvas when none
    // is given.
    template <class T>
    T& Add(const std::string& name, Vec2 position, Vec2 size = {200, 100}, Object* parent = nullptr) {
        Object& object = Object::Create(name, parent ? parent : &canvas->GetObject());
        Rect& rect = object.Add<Rect>();
        rect.SetSize(size);
        object.SetLocalPosition({position, 0});
        // Asking for a plain Rect gives back the one just added; a second is not put on the
        // object.
        if constexpr (std::is_same_v<T, Rect>)
            return rect;
        else
            return object.Add<T>();
    }

    // One call is one frame: the first BeginFrame hands the pushed event to the step. Two calls in
    // a row therefore put a press and its release on different frames, and the world gets to react
    // in between.
    void Send(Platform::InputEvent event) {
        auto& input = run.host.Get<Platform::Input>();
        input.Push(std::move(event));
        input.BeginFrame();
        run.Step();
        input.BeginFrame(); // So that later frames see no events, as in the game.
    }
    void Pointer(PointerPhase phase, Vec2 pixel, int id = 1) { Send(Platform::PointerEvent{phase, pixel, id}); }
    // The pixel is found once, before the press, so the release comes at the same place even if
    // the control moves or is drawn smaller meanwhile. A control with no centre on the screen
    // makes value() throw, which fails the test.
    void Tap(const Component& control) {
        const Vec2 pixel = Shared<Interface>().ScreenCenterOf(control.GetObject()).value();
        Pointer(PointerPhase::Down, pixel);
        Pointer(PointerPhase::Up, pixel);
    }

    // Built before the constructor's body, which already needs its host and creates the canvas.
    Testing::TestWorld run;
    Canvas* canvas = nullptr;
};

TEST_F(ControlsTest, ButtonsCallTheirListenersInOrderAndTogglesReportOnlyChanges) {
    auto& button = Add<Button>("Button", {0, 0});
    std::vector<std::string> calls;
    button.onClick.Subscribe(&button, [&] { calls.emplace_back("first"); });
    button.onClick.Subscribe(&button, [&] { calls.emplace_back("second"); });
    Tap(button);
    EXPECT_THAT(calls, ElementsAre("first", "second"));

    auto& toggle = Add<Toggle>("Toggle", {0, 300});
    std::vector<bool> changes;
    toggle.onValueChanged.Subscribe(&toggle, [&](bool isOn) { changes.push_back(isOn); });
    toggle.SetOn(true);
    toggle.SetOn(true);
    // From off, the first set reports true and the repeat changes nothing. This one goes back to
    // off in silence, so the tap turns the toggle on again and gives the second true.
    toggle.SetOnWithoutNotify(false);
    Tap(toggle);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_THAT(changes, ElementsAre(true, true)) << "the second set and the silent one say nothing";

    auto& slider = Add<Slider>("Slider", {0, -300}, {600, 60});
    std::vector<float> values;
    slider.onValueChanged.Subscribe(&slider, [&](float value) { values.push_back(value); });
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    slider.SetValueWithoutNotify(3);
    // 3.2 rounds to 3, which is already the value, so nothing is reported; 12 is then held to 10.
    slider.SetValue(3.2f);
    slider.SetValue(12);
    EXPECT_EQ(slider.Value(), 10);
    // A press three quarters along the track picks the value there.
    const Vec2 middle = Shared<Interface>().ScreenCenterOf(slider.GetObject()).value();
    // The press is 450 of 600 units from the left end: 0.75 of 10 is 7.5, which rounds to 8.
    Pointer(PointerPhase::Down, middle + Vec2(150, 0)); // The screen is at the reference size: a unit is a pixel.
    Pointer(PointerPhase::Up, middle + Vec2(150, 0));
    EXPECT_THAT(values, ElementsAre(10, 8)) << "held to the range, then the press; whole numbers";
}

TEST_F(ControlsTest, AGroupThatIsNotInteractableSwallowsPressesAndOneThatLetsThemThroughDoesNot) {
    auto& joystick = Object::Create("Joystick").Add<Joystick>();
    // Covers the whole screen, so a touch at any pixel has to get past it to reach the joystick.
    auto& button = Add<Button>("Locked", {0, 0}, {1080, 1920});
    auto& group = button.GetObject().Add<CanvasGroup>();
    group.interactable = false;
    int clicks = 0;
    button.onClick.Subscribe(&button, [&] { ++clicks; });

    const Vec2 pixel{540, 960};
    Pointer(PointerPhase::Down, pixel);
    Pointer(PointerPhase::Move, pixel + Vec2(200, 0));
    EXPECT_EQ(joystick.Axes(), Vec2(0)) << "a locked row still stops the press";
    Pointer(PointerPhase::Up, pixel);
    EXPECT_EQ(clicks, 0);

    // The group stays locked; only its hold on the pointer is given up, so the two flags are seen
    // to work apart.
    group.blocksPointer = false;
    Pointer(PointerPhase::Down, pixel);
    Pointer(PointerPhase::Move, pixel + Vec2(200, 0));
    EXPECT_GT(joystick.Axes().x, 0.5f) << "through to the joystick";
    // The finger is still down here, so the joystick must forget it by itself, with no release to
    // tell it.
    joystick.GetObject().SetActive(false);
    joystick.GetObject().SetActive(true);
    EXPECT_EQ(joystick.Axes(), Vec2(0)) << "switching it off lifts the touch";
    Pointer(PointerPhase::Move, pixel + Vec2(250, 0));
    EXPECT_EQ(joystick.Axes(), Vec2(0)) << "the finger must press again";
    Pointer(PointerPhase::Up, pixel);
}

TEST_F(ControlsTest, TheJoystickShowsUnderTheFingerOnlyWhileItIsDown) {
    Object& object = Object::Create("Joystick", &canvas->GetObject());
    Object& base = Object::Create("Base", &object);
    base.Add<Rect>().SetSize({300, 300});
    base.SetActive(false);
    Object& knob = Object::Create("Knob", &base);
    knob.Add<Rect>().SetSize({130, 130});
    auto& joystick = object.Add<Joystick>();
    Testing::SetFields(joystick, {{"base", &base}, {"knob", &knob}});

    // However the finger leaves, by lifting or by the app going to the background, nothing of the joystick stays.
    for (const PointerPhase leaving : {PointerPhase::Up, PointerPhase::Cancel}) {
        const Vec2 pixel{300, 1400};
        Pointer(PointerPhase::Down, pixel);
        Pointer(PointerPhase::Move, pixel + Vec2(55, 0));
        EXPECT_TRUE(base.IsActiveSelf());
        // The base's centre is where the finger went down, not where it has moved to, so the
        // knob's local x is the lean from that point.
        EXPECT_EQ(Shared<Interface>().ScreenCenterOf(base), pixel);
        EXPECT_GT(knob.LocalPosition().x, 0) << "the knob leans toward the finger";
        Pointer(leaving, pixel + Vec2(55, 0));
        EXPECT_FALSE(base.IsActiveSelf()) << (leaving == PointerPhase::Up ? "lifted" : "cancelled");
        EXPECT_EQ(joystick.Axes(), Vec2(0));
        run.Step();
        EXPECT_FALSE(base.IsActiveSelf()) << "and it stays hidden on the frames after";
    }
}

TEST_F(ControlsTest, AtTimeScaleZeroTheInterfaceStillTakesInputAndRunsUnscaledTweens) {
    Time::SetScale(0);
    auto& button = Add<Button>("Button", {0, 0});
    int clicks = 0;
    button.onClick.Subscribe(&button, [&] { ++clicks; });
    auto& group = button.GetObject().Add<CanvasGroup>();
    auto& image = button.GetObject().Add<Image>();
    // The two fades are equally long and differ only in Unscaled, so what separates their results
    // is the time scale.
    Tweens::Fade(group, 0, 0.5f).Unscaled();
    Tweens::Fade(image, 0, 0.5f);

    Tap(button);
    EXPECT_EQ(clicks, 1);
    run.Step(30);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_EQ(image.color.a, 1) << "a scaled tween waits for time";
    // The scale is set by a static call, outside the fixture, so it is put back for the tests that
    // follow. The checks above are EXPECTs, which let the body get this far even when one fails.
    Time::SetScale(1);
}

TEST_F(ControlsTest, ATextInputTakesTypingAndPastingAndReportsTheEndOfTheEdit) {
    auto& label = Add<Label>("Label", {0, 0});
    label.GetObject().SetActive(false); // As a scene file does, it is wired before it is enabled.
    auto& input = label.GetObject().Add<TextInput>();
    Testing::SetFields(input, {{"label", &label}, {"kind", int(TextInputKind::Integer)}});
    label.GetObject().SetActive(true);
    std::vector<std::string> changes, ends;
    input.onValueChanged.Subscribe(&input, [&](const std::string& text) { changes.push_back(text); });
    input.onEndEdit.Subscribe(&input, [&](const std::string& text) { ends.push_back(text); });

    input.SetTextWithoutNotify("1");
    Tap(input);
    ASSERT_TRUE(input.IsFocused());
    EXPECT_TRUE(run.host.Get<Platform::Input>().IsTextInputOn());
    // The silent 1 takes 2 and 3 to make 123 in one report, the paste adds 45, and Backspace takes
    // the 5 away.
    Send(Platform::TextEvent{"2a3"});
    run.host.Get<Platform::Input>().SetClipboard("45");
    Send(Platform::KeyEvent{Platform::Key::Control});
    Send(Platform::KeyEvent{Platform::Key::V});
    Send(Platform::KeyEvent{Platform::Key::Control, false});
    Send(Platform::KeyEvent{Platform::Key::Backspace});
    EXPECT_THAT(changes, ElementsAre("123", "12345", "1234")) << "a letter in a number is dropped";
    EXPECT_TRUE(ends.empty());

    // The field spans pixels 440 to 640 across and 910 to 1010 down, so this corner is well
    // outside it.
    Pointer(PointerPhase::Down, {10, 10});
    Pointer(PointerPhase::Up, {10, 10});
    EXPECT_FALSE(input.IsFocused()) << "a press elsewhere ends the edit";
    EXPECT_FALSE(run.host.Get<Platform::Input>().IsTextInputOn());
    EXPECT_THAT(ends, ElementsAre("1234"));
}

TEST_F(ControlsTest, TheMouseEntersAndLeavesControls) {
    auto& left = Add<Button>("Left", {-300, 0});
    auto& right = Add<Button>("Right", {300, 0});
    std::vector<std::string> seen;
    for (Button* button : {&left, &right}) {
        const std::string name = button->GetObject().Name();
        // The name is captured by copy, as it is gone after this turn of the loop, while seen
        // lives to the end of the test.
        button->onPointerEnter.Subscribe(button, [&seen, name] { seen.push_back("enter " + name); });
        button->onPointerExit.Subscribe(button, [&seen, name] { seen.push_back("exit " + name); });
    }
    constexpr int kMouse = 0;
    // Left spans x 140 to 340 and Right 740 to 940. The second move stays inside Left and reports
    // nothing; the third leaves Left before entering Right, in one frame; the last is over
    // neither.
    Pointer(PointerPhase::Move, {240, 960}, kMouse);
    Pointer(PointerPhase::Move, {250, 960}, kMouse);
    Pointer(PointerPhase::Move, {840, 960}, kMouse);
    Pointer(PointerPhase::Move, {540, 100}, kMouse);
    EXPECT_THAT(seen, ElementsAre("enter Left", "exit Left", "enter Right", "exit Right"));
}

TEST_F(ControlsTest, AScrollViewRunsSidewaysAndItsBarShowsTheShareInSight) {
    auto& row = Add<ScrollView>("Row", {0, 400}, {600, 400});
    Rect& wide = Add<Rect>("Wide", {0, 0}, {1800, 400}, &row.GetObject());
    Testing::SetFields(row, {{"content", &wide}, {"horizontal", 1}, {"vertical", 0}});
    row.SetHorizontalPosition(0);
    // The content is 1800 wide, so its centre at 600 puts its left edge at 600 - 900 = -300, the
    // left edge of the 600 wide window.
    EXPECT_EQ(wide.GetObject().LocalPosition().x, 600) << "its left edge on the window's";
    row.SetHorizontalPosition(1);
    EXPECT_EQ(wide.GetObject().LocalPosition().x, -600) << "its right edge on the window's";
    EXPECT_EQ(row.NormalizedPosition().x, 1);

    // A drag to the right brings the left end nearer, and it glides on after the finger lifts.
    const Vec2 middle = Shared<Interface>().ScreenCenterOf(row.GetObject()).value();
    Pointer(PointerPhase::Down, middle);
    // Six moves on six frames give the drag a speed to glide with. In all it covers 240 of the
    // 1200 units of travel, a share of 0.2, hence 1 - 0.2 = 0.8 at release.
    for (int step = 1; step <= 6; ++step)
        Pointer(PointerPhase::Move, middle + Vec2(40.0f * step, 0));
    Pointer(PointerPhase::Up, middle + Vec2(240, 0));
    const float released = row.NormalizedPosition().x;
    EXPECT_NEAR(released, 0.8f, 0.01f);
    run.Step(10);
    EXPECT_LT(row.NormalizedPosition().x, released - 0.05f);

    auto& column = Add<ScrollView>("Column", {0, -400}, {600, 400});
    Rect& tall = Add<Rect>("Tall", {0, 0}, {600, 1600}, &column.GetObject());
    auto& bar = Object::Create("Bar", &column.GetObject()).Add<Scrollbar>();
    Testing::SetFields(column, {{"content", &tall}, {"verticalScrollbar", &bar}});
    column.SetVerticalPosition(1);
    run.Step();
    EXPECT_EQ(bar.Size(), 0.25f) << "a quarter of it in sight";
    EXPECT_EQ(column.NormalizedPosition().y, 1) << "at the top";
}

// A list that runs on past an edge shows that edge's cue, and a cue's button pages it that way.
TEST_F(ControlsTest, AScrollViewCuesEachEndThatHasMoreAndPagesTowardIt) {
    struct Case {
        const char* name;
        Vec2 window, content;
        bool horizontal;
    };
    for (const Case& c : {Case{"row", {600, 400}, {1800, 400}, true}, Case{"column", {600, 400}, {600, 1600}, false}}) {
        SCOPED_TRACE(c.name);
        auto& view = Add<ScrollView>(c.name, {0, 0}, c.window);
        Rect& content = Add<Rect>("Content", {0, 0}, c.content, &view.GetObject());
        Object& start = Object::Create("Start", &view.GetObject());
        Object& end = Object::Create("End", &view.GetObject());
        Testing::SetFields(view, {{"content", &content},
                                  {"horizontal", int(c.horizontal)},
                                  {"vertical", int(!c.horizontal)},
                                  {"startCue", &start},
                                  {"endCue", &end}});
        // From 0 at the start to 1 at the end, whichever way the list runs.
        const auto along = [&] { return c.horizontal ? view.NormalizedPosition().x : 1 - view.NormalizedPosition().y; };
        // Vertical positions run from 0 at the bottom to 1 at the top, so the column's are turned
        // round. The step gives the cues a frame to follow.
        const auto place = [&](float position) {
            c.horizontal ? view.SetHorizontalPosition(position) : view.SetVerticalPosition(1 - position);
            run.Step();
        };

        place(0);
        EXPECT_FALSE(start.IsActiveSelf());
        EXPECT_TRUE(end.IsActiveSelf());
        // A page is most of the window's length, as a share of how far the list can travel.
        const int axis = c.horizontal ? 0 : 1;
        // 480 / 1200 = 0.4 for the row and 320 / 1200, about 0.27, for the column.
        const float page = 0.8f * c.window[axis] / (c.content[axis] - c.window[axis]);
        view.PageTowardsEnd();
        run.Step(120);
        EXPECT_NEAR(along(), page, 0.02f);
        EXPECT_TRUE(start.IsActiveSelf() && end.IsActiveSelf()) << "in the middle, more both ways";

        place(1);
        EXPECT_TRUE(start.IsActiveSelf());
        EXPECT_FALSE(end.IsActiveSelf());
        view.PageTowardsStart();
        run.Step(120);
        EXPECT_NEAR(along(), 1 - page, 0.02f);
    }

    // Content that fits has nothing to cue.
    auto& fits = Add<ScrollView>("Fits", {0, 0}, {600, 400});
    Rect& small = Add<Rect>("Small", {0, 0}, {500, 400}, &fits.GetObject());
    Object& more = Object::Create("More", &fits.GetObject());
    // Sideways scrolling stays on, so it is the fit that hides the cue: 500 units in a window of
    // 600 leave nothing to travel.
    Testing::SetFields(fits, {{"content", &small}, {"horizontal", 1}, {"vertical", 0}, {"endCue", &more}});
    run.Step();
    EXPECT_FALSE(more.IsActiveSelf());
}

// A pressed button is drawn squashed, at any time scale, while the rectangle that takes the finger stays whole.
TEST_F(ControlsTest, APressedButtonIsDrawnSquashedButKeepsItsWholeTarget) {
    auto& button = Add<Button>("Button", {0, 0}, {400, 200});
    const auto drawnWidth = [&] {
        float width = 0;
        // The walk gives placements as drawn, squash included; PlacementOf below gives the
        // rectangle that takes the finger.
        Interface::Walk(*canvas, true, [&](Widget& widget, const Placement& placement) {
            if (&widget == &button)
                width = placement.ScreenBox().Size().x;
        });
        return width;
    };
    Time::SetScale(0);
    const Vec2 middle{540, 960};
    Pointer(PointerPhase::Down, middle);
    run.Step(5);
    EXPECT_LT(drawnWidth(), 395);
    EXPECT_EQ(Shared<Interface>().PlacementOf(button.GetObject())->ScreenBox().Size().x, 400);
    Pointer(PointerPhase::Up, middle);
    run.Step(30);
    EXPECT_EQ(drawnWidth(), 400) << "back at rest after the rebound";
    Time::SetScale(1);
}

// Zones carry canvases that stand in the world: a press reaches them through the main camera, unless the
// interface that covers the screen is in the way.
TEST_F(ControlsTest, ButtonsOnACanvasInTheWorldArePressedThroughTheMainCamera) {
    Object& eye = Object::Create("Camera");
    eye.SetPosition({0, 0, -10}); // Looking along +Z at the canvas, 1920 pixels for 10 m.
    eye.Add<Camera>().orthographicSize = 5;

    Object& sign = Object::Create("Sign");
    // Inactive while the space is set, so that the canvas first wakes as one in the world.
    sign.SetActive(false);
    sign.SetPosition({2, 0, 0});
    sign.SetLocalScale(0.01f); // A hundred units to the metre.
    Canvas& world = sign.Add<Canvas>();
    Testing::SetFields(world, {{"space", int(CanvasSpace::World)}});
    world.SetSize({400, 200});
    sign.SetActive(true);
    auto& button = Add<Button>("Open", {0, 0}, {100, 100}, &sign);

    const Vec2 over{540 + 2 * 192, 960}; // 2 m right of the middle.
    EXPECT_EQ(Shared<Interface>().HitAt(over), &button.GetObject());
    // The button is 100 units across, which is 1 m or 192 pixels, so 100 pixels off its centre is
    // just past its edge.
    EXPECT_EQ(Shared<Interface>().HitAt(over + Vec2(0, 100)), nullptr) << "half a metre is 96 pixels";
    EXPECT_TRUE(Shared<Interface>().IsReachable(button.GetObject()));

    auto& cover = Add<Button>("Cover", {0, 0}, {1080, 1920});
    EXPECT_EQ(Shared<Interface>().HitAt(over), &cover.GetObject()) << "the screen's interface is in front";
    EXPECT_FALSE(Shared<Interface>().IsReachable(button.GetObject()));
}

// The kit's dropdown opens its list on a canvas of its own, in front of everything, even where it hangs over
// an interface that sorts above the one the dropdown is on.
TEST_F(ControlsTest, ADropdownListsItsOptionsInFrontAndReportsAPick) {
    // The types come first, since Content is opened with them and the dropdown is built from an
    // asset.
    App::RegisterEngineTypes(run.types);
    Shared<Content>().Open(run.types, {std::filesystem::path(MELVRA_SOURCE_FOLDER) / "content"});
    auto& dropdown = LoadAsset<ObjectTemplate>("ui/kit/dropdown").Instantiate(&canvas->GetObject()).Require<Dropdown>();
    dropdown.SetOptions({"Low", "Middle", "High"});
    std::vector<int> picks;
    dropdown.onValueChanged.Subscribe(&dropdown, [&](int value) { picks.push_back(value); });
    // Starting on 1 makes the later pick of 2 a change, and setting it silently keeps it out of
    // picks.
    dropdown.SetValueWithoutNotify(1);

    Canvas& front = Object::Create("Front").Add<Canvas>();
    front.sortOrder = 10;
    auto& below = Add<Button>("Below", {0, -400}, {1080, 400}, &front.GetObject()); // Under the open list.
    int missed = 0;
    below.onClick.Subscribe(&below, [&] { ++missed; });

    Tap(dropdown);
    // Option names count from 0, so Option2 is High.
    Object* high = FindObject("Canvas/Dropdown/List/Option2");
    ASSERT_TRUE(high && high->IsActive());
    // The tap goes to whatever is in front at that pixel, so a list that opened behind would count
    // in missed instead.
    Tap(high->Require<Button>());
    EXPECT_EQ(missed, 0) << "the open list is in front of the other canvas";
    // With braces this is a vector holding the one value 2, not two zeros.
    EXPECT_EQ(picks, std::vector{2});
    EXPECT_EQ(dropdown.Value(), 2);
    run.Step();
    // The list object stays and is only switched off, while its option rows are removed.
    EXPECT_FALSE(FindObject("Canvas/Dropdown/List")->IsActive()) << "closed after the pick";
    EXPECT_EQ(FindObject("Canvas/Dropdown/List/Option2"), nullptr);
}

} // namespace
