/*
 * Checks how PopUpCanvas finds, opens and closes its pop-ups and keeps count of the open ones. The
 * fixture builds a canvas with an overlay image and two pop-ups, lets the canvas collect them and
 * then initializes it. Opening and closing take effect at once in IsOpen and IsAnyPopUpOpen, while
 * content and overlay follow over frames, so tests step the world before they look at those. Open
 * and closed states travel through a static event that carries a flag and the pop-up's id.
 */
#include "framework/core/popups/base_pop_up.h"
#include "framework/core/popups/pop_up_canvas.h"

#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "tests/support/field_setter.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

constexpr int kPastAnimations = 60; // Frames: longer than every fade and scale of a pop-up.

// A land's canvas with an upgrade list and a shop.
class PopUpCanvasTest : public testing::Test {
protected:
    PopUpCanvasTest() {
        Engine::Object& root = Engine::Object::Create("PopUpCanvas");
        canvas = &root.Add<PopUpCanvas>();
        overlay = &Engine::Object::Create("Overlay", &root).Add<Engine::Image>();
        Testing::SetFields(*canvas, {{"overlayImage", overlay}});
        upgrade = &AddPopUp(root, PopUpTypes::Upgrade);
        shop = &AddPopUp(root, PopUpTypes::Shop);
        // Comes after the pop-ups are added, since this call collects them; one added later is
        // taken in only by another call.
        canvas->SetReference();
        canvas->Initialize();
    }

    // Builds a closed pop-up: its own object stays active, and only the Content child, which
    // starts inactive, is shown and hidden.
    static BasePopUp& AddPopUp(Engine::Object& root, PopUpTypes type) {
        Engine::Object& object = Engine::Object::Create(std::string(NameOf(type)), &root);
        BasePopUp& popUp = object.Add<BasePopUp>();
        Engine::Object& content = Engine::Object::Create("Content", &object);
        content.SetActive(false);
        Engine::Button& close = Engine::Object::Create("Close", &object).Add<Engine::Button>();
        Testing::SetFields(
            popUp, {{"popUpType", static_cast<int>(type)}, {"popUpTransform", &content}, {"closeButton", &close}});
        return popUp;
    }

    // Needs a pop-up from AddPopUp: the child is found by its name and used without a null check.
    static Engine::Object& Content(const BasePopUp& popUp) { return *popUp.GetObject().Find("Content"); }

    Testing::TestWorld world;
    PopUpCanvas* canvas = nullptr;
    Engine::Image* overlay = nullptr;
    BasePopUp* upgrade = nullptr;
    BasePopUp* shop = nullptr;
};

// The canvas beside every land holds a list for each land; a land takes in its own, and the pop-ups that serve all.
TEST_F(PopUpCanvasTest, ALandTakesInItsOwnUpgradeListAndLeavesTheOthersOut) {
    // The shop is given no land, which is what makes it serve every land below.
    Testing::SetFields(*upgrade, {{"land", "Melvraland"}});
    BasePopUp& second = AddPopUp(canvas->GetObject(), PopUpTypes::Upgrade);
    Testing::SetFields(second, {{"land", "Plommiland"}});

    const struct {
        std::string_view land;
        BasePopUp* list;
    } cases[] = {{"Melvraland", upgrade}, {"Plommiland", &second}, {"IdleYard", nullptr}};
    for (const auto& [land, list] : cases) {
        // Each call replaces what the one before collected. For IdleYard, which has no list, the
        // lookup must give null and not the list of Plommiland.
        canvas->SetReference(land);
        EXPECT_EQ(canvas->GetPopUp(PopUpTypes::Upgrade), list) << land;
        EXPECT_EQ(canvas->GetPopUp(PopUpTypes::Shop), shop) << land;
    }
}

TEST_F(PopUpCanvasTest, OpeningAKindClosesTheOtherAndLeavesTheOverlayAtTheRequestedAlpha) {
    canvas->OpenPopUp(PopUpTypes::Upgrade);
    world.Step(kPastAnimations);
    // Opening the shop is all that closes the upgrade list; the test never closes it itself.
    canvas->OpenPopUp(PopUpTypes::Shop, 0.5f);
    world.Step(kPastAnimations);

    EXPECT_FALSE(upgrade->IsOpen());
    EXPECT_FALSE(Content(*upgrade).IsActiveSelf());
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_EQ(Content(*shop).LocalScale(), Engine::Vec3(1));
    // The other's closing fades the overlay out, so the new fade must start after it.
    EXPECT_TRUE(overlay->GetObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(overlay->color.a, 0.5f);
}

TEST_F(PopUpCanvasTest, WithoutOverlayBothStayOpenUntilClosingByKindClosesAll) {
    canvas->OpenPopUp(PopUpTypes::Upgrade);
    canvas->OpenPopUpWithoutOverlay(PopUpTypes::Shop);
    EXPECT_TRUE(upgrade->IsOpen());
    EXPECT_TRUE(shop->IsOpen());

    // Names only the shop, yet the upgrade list must close too. The contents are still animating
    // at the next check, so they are looked at only after the frames.
    canvas->ClosePopUp(PopUpTypes::Shop);
    EXPECT_FALSE(canvas->IsAnyPopUpOpen()) << "closed as soon as the closing starts";
    world.Step(kPastAnimations);
    EXPECT_FALSE(Content(*upgrade).IsActiveSelf());
    EXPECT_FALSE(overlay->GetObject().IsActiveSelf());
}

TEST_F(PopUpCanvasTest, OpenIdsAreKeptOnceAndLaterListenersSeeThemUpToDate) {
    Engine::Object& listener = Engine::Object::Create("Listener");
    std::vector<bool> seen;
    // Subscribed after the fixture initialized the canvas, so the canvas has already recorded a
    // change when this listener asks it.
    PopUpCanvas::onPopUpStateChange().Subscribe(&listener, [&] { seen.push_back(canvas->IsAnyPopUpOpen()); });

    canvas->OpenPopUp(PopUpTypes::Upgrade);
    canvas->OpenPopUp(PopUpTypes::Upgrade); // Already open: not reported again.
    // Raised by hand to report the same id twice. Were it stored twice, the single close below
    // would remove one entry and the canvas would still count as open.
    PopUpCanvas::onPopUpStateChange()(true, upgrade->Id());
    PopUpCanvas::onPopUpStateChange()(false, -1); // Never opened.
    EXPECT_TRUE(canvas->IsAnyPopUpOpen());

    canvas->ClosePopUp(*upgrade);
    EXPECT_FALSE(canvas->IsAnyPopUpOpen()) << "an id reported open twice is recorded once";
    // Four events: the opening, the repeated report, the unknown id and the close. The second
    // OpenPopUp adds none, and the unknown id leaves the canvas open.
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true, false}));
}

TEST_F(PopUpCanvasTest, CloseButtonClosesAndAMissingKindIsAnError) {
    canvas->OpenPopUp(PopUpTypes::Shop);
    shop->GetObject().Find("Close")->Require<Engine::Button>().onClick();
    EXPECT_FALSE(shop->IsOpen());

    // Asking for a missing kind gives null, while opening it throws, so a caller can test for a
    // kind first.
    EXPECT_EQ(canvas->GetPopUp(PopUpTypes::DailyQuestPopUp), nullptr);
    EXPECT_THROW(canvas->OpenPopUp(PopUpTypes::DailyQuestPopUp), std::runtime_error);
}

} // namespace
