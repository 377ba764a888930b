/*
 * Exercises the small HUD widgets one by one, each in a scene built in code with its fields set by
 * name. Tests call the widget's handlers or raise its events directly, step the world by a known
 * number of frames and then read the components the widget drives. Several objects are created
 * inactive, wired and only then activated, so a widget first becomes active with its references in
 * place. Expected numbers follow from speed times stepped time, so changing a speed or a step
 * count means working them out again.
 */
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/core/hud/activity_indicator.h"
#include "framework/core/hud/animated_button.h"
#include "framework/core/hud/interactable_button.h"
#include "framework/core/hud/interactable_elements.h"
#include "framework/core/hud/loading_bar.h"
#include "framework/core/hud/tester_fields.h"
#include "framework/core/hud/ui_spline_movement.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "tests/framework/core/hud/shell_world.h"
#include "tests/support/field_setter.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

// Half a second at the default sixty steps a second, which is long enough for a fade to end, so
// alpha can be compared exactly.
constexpr int kPastFades = 30;

// A HUD with two fading buttons, the land's canvas, and a story panel that can start and stop speaking.
class InteractableElementsTest : public testing::Test {
protected:
    // Must run first in each test, as it fills groups and the handler. The remote switch is set
    // before the handler is initialised, and both elements are already children of the HUD by
    // then.
    void Wire(bool isFadingOn) {
        Testing::ShellWorld::Remote().isButtonsFadeOut = isFadingOn;
        Engine::Object& canvasObject = Engine::Object::Create("PopUpCanvas");
        canvas = &canvasObject.Add<PopUpCanvas>();
        Testing::SetFields(*canvas,
                           {{"overlayImage", &Engine::Object::Create("Overlay", &canvasObject).Add<Engine::Image>()}});
        canvas->SetReference();
        canvas->Initialize();
        Engine::Object& hud = Engine::Object::Create("Hud");
        handler = &hud.Add<InteractableElementHandler>();
        for (const char* name : {"Compass", "Shop"}) {
            Engine::Object& element = Engine::Object::Create(name, &hud);
            element.Add<InteractableElement>();
            groups.push_back(&element.Add<Engine::CanvasGroup>());
        }
        // The handler receives the address of the fixture's own event, so Story reaches it simply
        // by raising that event.
        handler->Initialize(&storyTeller);
    }

    // A window opening or closing, as any pop-up reports it.
    void PopUp(bool isOpen) {
        // Opening and closing use the same id, so the second call ends the window the first one
        // began.
        PopUpCanvas::onPopUpStateChange()(isOpen, 7);
        shell.world.Step(kPastFades);
    }
    void Story(bool isSpeaking) {
        storyTeller(isSpeaking);
        shell.world.Step(kPastFades);
    }
    // Not the opposite of Hidden: halfway through a fade both are false. With no groups both would
    // be true, so they mean something only after Wire.
    bool Shown() const {
        return std::ranges::all_of(groups, [](const Engine::CanvasGroup* group) { return group->alpha == 1; });
    }
    bool Hidden() const {
        return std::ranges::all_of(groups, [](const Engine::CanvasGroup* group) { return group->alpha == 0; });
    }

    Testing::ShellWorld shell;
    Event<bool> storyTeller;
    PopUpCanvas* canvas = nullptr;
    InteractableElementHandler* handler = nullptr;
    std::vector<Engine::CanvasGroup*> groups;
};

TEST_F(InteractableElementsTest, SwitchedOffRemotelyNothingFades) {
    Wire(false);
    PopUp(true);
    Story(true);
    EXPECT_TRUE(Shown());
}

// The states run window, window and story, story, window and story, window, none. Each reason thus
// ends once while the other still holds, and only the last step brings the buttons back.
TEST_F(InteractableElementsTest, TheyReturnOnlyWhenNoWindowIsOpenAndNoStoryIsBeingTold) {
    Wire(true);
    PopUp(true);
    EXPECT_TRUE(Hidden());
    Story(true);
    PopUp(false);
    EXPECT_TRUE(Hidden()) << "the story is still being told";
    PopUp(true);
    Story(false);
    EXPECT_TRUE(Hidden()) << "a window is still open";
    PopUp(false);
    EXPECT_TRUE(Shown());
}

// Supplies the override so the class can be created; the test sets isAvailable directly and does
// not call MakeAvailable.
class TestButton : public InteractableButton {
public:
    void MakeAvailable() override { isAvailable = true; }
};

TEST(InteractableButtonTest, KeepsItsDesignerValueUntilItHasBeenSaved) {
    Testing::ShellWorld shell;
    TestButton& button = Engine::Object::Create("Compass").Add<TestButton>();
    button.saveID = "compass_button";
    button.isAvailable = true;
    // Nothing is stored under this id yet, so loading has to leave the value alone instead of
    // resetting it to false.
    button.LoadExtraData();
    EXPECT_TRUE(button.isAvailable);

    button.isAvailable = false;
    button.SaveExtraData();
    // Set against the saved value on purpose: only a load that really reads the stored false can
    // make the last check pass.
    button.isAvailable = true;
    button.LoadExtraData();
    EXPECT_FALSE(button.isAvailable);
}

TEST(LoadingBarTest, FollowsItsTargetAtAFifthASecondAndIsCompleteOnceAllButFull) {
    Testing::ShellWorld shell;
    Engine::Object& object = Engine::Object::Create("LoadingBar");
    object.SetActive(false);
    LoadingBar& bar = object.Add<LoadingBar>();
    Engine::Object& fill = Engine::Object::Create("Fill", &object);
    fill.Add<Engine::Rect>().SetSize({600, 40});
    Engine::Image& image = fill.Add<Engine::Image>();
    Engine::Object& handle = Engine::Object::Create("Handle", &object);
    Testing::SetFields(bar, {{"fillImage", &image}, {"handleTransform", &handle}});
    object.SetActive(true);

    bar.ChangeProgressBar(1);
    // Sixty steps of 1/60 make one second, and at a fifth a second the bar reaches 0.2 although
    // its target is 1.
    shell.world.Step(60, 1.0f / 60);
    EXPECT_NEAR(bar.CurrentProgress(), 0.2f, 1e-4f);
    EXPECT_NEAR(image.fillAmount, 0.2f, 1e-4f);
    // The handle's x is measured from the middle of the 600 wide fill: 600 * 0.2 - 300 = -180.
    EXPECT_NEAR(handle.LocalPosition().x, 600 * 0.2f - 300, 0.1f);
    // 237 more steps make 297 in all, or 4.95 seconds, which puts the bar at about 0.99 and still
    // short of complete. The next three steps bring it to five seconds.
    shell.world.Step(60 * 3 + 57, 1.0f / 60);
    EXPECT_FALSE(bar.IsComplete());
    shell.world.Step(3, 1.0f / 60);
    EXPECT_TRUE(bar.IsComplete());
    bar.ChangeProgressBar(0.5f);
    shell.world.Step(10);
    EXPECT_TRUE(bar.IsComplete()) << "complete stays complete";
}

TEST(AnimatedButtonTest, SinksUnderTheFingerOnlyWhileEnabled) {
    Testing::ShellWorld shell;
    Engine::Object& object = Engine::Object::Create("Buy");
    Engine::Rect& rect = object.Add<Engine::Rect>();
    rect.SetAnchoredPosition({0, 50});
    Engine::Button& button = object.Add<Engine::Button>();
    Engine::Image& image = object.Add<Engine::Image>();
    AnimatedButton& animated = object.Add<AnimatedButton>();
    // One frame passes before the first touch, so the button has been through an update with its
    // resting position set.
    shell.world.Step();

    // The rect sinks by 10, from 50 to 40, and the exit has to bring it back to exactly where it
    // rested.
    button.onPointerEnter();
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, 40));
    button.onPointerExit();
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, 50));

    const Color enabled = image.color;
    animated.SetIsEnabled(false);
    EXPECT_NE(image.color, enabled);
    // A disabled button must ignore the finger, so the rect stays at 50.
    button.onPointerEnter();
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, 50));
    animated.SetIsEnabled(true);
    EXPECT_EQ(image.color, enabled);
}

TEST(ActivityIndicatorTest, TurningItOnTwiceLeavesOneSpinThatStartsAgain) {
    Testing::ShellWorld shell;
    Engine::Object& object = Engine::Object::Create("Busy");
    ActivityIndicator& indicator = object.Add<ActivityIndicator>();
    Engine::Object& spinner = Engine::Object::Create("Spinner", &object);
    Testing::SetFields(indicator, {{"tweenTransform", &spinner}});
    indicator.SetActivity(true);
    shell.world.Step(20);
    // The second call comes mid-spin. The rotation must be back at its start at once, before
    // another step is taken.
    indicator.SetActivity(true);
    EXPECT_EQ(spinner.LocalRotation(), Engine::kNoRotation);
    EXPECT_TRUE(Engine::Tweens::IsTweening(spinner));
    indicator.SetActivity(false);
    // If the second call had left the first spin running beside the new one, a tween would still
    // be found here.
    EXPECT_FALSE(Engine::Tweens::IsTweening(spinner));
    EXPECT_FALSE(object.IsActiveSelf());
}

Engine::TextInput& AddTextInput(Engine::Object& parent) {
    Engine::Object& object = Engine::Object::Create("Text", &parent);
    Engine::TextInput& input = object.Add<Engine::TextInput>();
    Testing::SetFields(input, {{"label", &object.Add<Engine::Label>()}});
    return input;
}

TEST(TesterFieldsTest, ARangeFieldIgnoresWhatIsNotANumberAndAPlainFieldReadsItAsZero) {
    Testing::ShellWorld shell;
    Engine::Object& object = Engine::Object::Create("Speed");
    object.SetActive(false);
    RangeInputField& range = object.Add<RangeInputField>();
    Engine::Slider& slider = Engine::Object::Create("Slider", &object).Add<Engine::Slider>();
    Engine::TextInput& rangeText = AddTextInput(object);
    Testing::SetFields(range, {{"slider", &slider}, {"inputField", &rangeText}});
    // Both values are set while the object is inactive, because the slider's limit and the text
    // are expected to reflect them after the first active frame.
    range.initialValue = 2;
    range.sliderMaxValue = 10;
    object.SetActive(true);
    shell.world.Step();
    EXPECT_EQ(slider.Max(), 10);
    EXPECT_EQ(rangeText.Text(), "2");

    std::vector<float> raised;
    range.onRangeInputFieldChanged.Subscribe(&range, [&](float value) { raised.push_back(value); });
    // Text that does not parse leaves the value at 2 and raises nothing, which the list of raised
    // values confirms below.
    range.OnInputFieldChanged("fast");
    EXPECT_EQ(range.Value(), 2);
    range.OnInputFieldChanged("4.5");
    EXPECT_EQ(slider.Value(), 4.5f);
    // Resetting goes back to initialValue and is reported like any other change, hence the 2 after
    // 4.5.
    range.OnResetButtonClick();
    EXPECT_EQ(raised, (std::vector<float>{4.5f, 2}));

    Engine::Object& money = Engine::Object::Create("Money");
    money.SetActive(false);
    DebugChangeField& plain = money.Add<DebugChangeField>();
    Engine::TextInput& plainText = AddTextInput(money);
    Testing::SetFields(plain, {{"inputField", &plainText}});
    money.SetActive(true);
    plain.initialValue = 7;
    // The initial value is set only after activation here, so it takes this explicit call to bring
    // the 7 into the text.
    plain.Initialize();
    EXPECT_EQ(plainText.Text(), "7");
    // Unlike the range field, this one does not keep its earlier value: the 7 becomes 0.
    plain.ReadText("lots");
    EXPECT_EQ(plain.Value(), 0);
}

TEST(UISplineMovementTest, FliesBothLegsAtTheirSpeedsThenHandsOnItsAmountAndGoes) {
    Testing::ShellWorld shell;
    Engine::Object& icon = Engine::Object::Create("Icon");
    UISplineMovement& movement = icon.Add<UISplineMovement>();
    // The points ride along with the icon, which must not drag its path with it.
    for (const char* name : {"Start", "Half", "End"})
        Engine::Object::Create(name, &icon);
    Testing::SetFields(
        movement,
        {{"startPoint", icon.Find("Start")}, {"halfPoint", icon.Find("Half")}, {"endPoint", icon.Find("End")}});
    movement.firstSpeed = 100;
    movement.secondSpeed = 1000;
    int delivered = 0;
    movement.StartMovement({0, 0, 0}, {600, 0, 0}, 25, [&](int amount) { delivered = amount; });

    // Taken while the icon still exists. The movement destroys it at the end, so the reference
    // must not be used after that, while this handle can still be asked.
    const Engine::Life life = icon.GetLife();
    shell.world.Step(30); // Half a second: the first leg has no length, and the second is not yet 600 long.
    EXPECT_EQ(delivered, 0);
    // At 1000 a second the 600 long leg takes 0.6 seconds, or 36 steps: 30 are too few and 40 are
    // enough.
    shell.world.Step(10);
    EXPECT_EQ(delivered, 25);
    shell.world.Step();
    EXPECT_FALSE(life.IsAlive());
}

} // namespace
