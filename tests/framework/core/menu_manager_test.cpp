/*
 * Builds a small HUD by hand and checks how MenuManager ties its parts together: the currency
 * bars, the settings and tutorial panels, the editor panel and the game's pause. The fixture wires
 * the manager's fields while the HUD is inactive, then switches it on and runs one frame. Tests
 * act through the methods that buttons would call and read the outcome from active flags, label
 * text and the global time scale. The last test also goes through the shared TesterGate, which
 * decides whether a tap on the editor button opens the editor.
 */
#include "framework/core/hud/menu_manager.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "framework/core/hud/game_panel.h"
#include "framework/core/hud/settings_panel.h"
#include "framework/core/hud/tester_gate.h"
#include "framework/core/popups/popup.h"
#include "tests/support/field_setter.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

// A counter bar whose currency is a plain field, so that one class serves for money and tickets.
// The id is returned by reference and lives as long as the bar.
class TestBar : public CounterBar {
public:
    std::string currencyId;
    const std::string& CurrencyId() const override { return currencyId; }
};

// A HUD with a money and a ticket bar, the game panel, the settings panel and a tutorial panel.
class MenuManagerTest : public testing::Test {
protected:
    MenuManagerTest() {
        // Built dormant, so that the creation steps see the fields, as they do when a scene loads.
        Engine::Object& hud = Engine::Object::Create("GameUI");
        hud.SetActive(false);
        group = &hud.Add<Engine::CanvasGroup>();
        money = &AddBar(hud, "money");
        ticket = &AddBar(hud, "ticket");

        gamePanel = &Engine::Object::Create("GamePanel", &hud).Add<GamePanel>();
        settingsButton = &Engine::Object::Create("Settings", &gamePanel->GetObject()).Add<Engine::Button>();
        Testing::SetFields(*gamePanel, {{"settingsButton", settingsButton}});
        settingsPanel = &Engine::Object::Create("SettingsPanel", &hud).Add<SettingsPanel>();
        // Switched off on its own, so that activating the HUD below leaves the settings closed.
        settingsPanel->GetObject().SetActive(false);
        Popup& popup = settingsPanel->GetObject().Add<Popup>();
        Testing::SetFields(popup, {{"popupContent", &Engine::Object::Create("Window", &settingsPanel->GetObject())}});
        Testing::SetFields(*settingsPanel, {{"popup", &popup}});
        tutorialPanel = &Engine::Object::Create("TutorialPanel", &hud).Add<TutorialPanel>();

        menu = &hud.Add<MenuManager>();
        Testing::SetFields(*menu, {{"gameUICanvasGroup", group},
                                   {"gamePanel", gamePanel},
                                   {"settingsPanel", settingsPanel},
                                   {"tutorialPanel", tutorialPanel},
                                   {"moneyCurrencyBar", money},
                                   {"ticketCurrencyBar", ticket}});
        // With the fields in place the HUD may wake; the step after it gives the components their
        // first frame before a test looks at them.
        hud.SetActive(true);
        world.Step();
    }

    static TestBar& AddBar(Engine::Object& hud, std::string id) {
        Engine::Object& object = Engine::Object::Create(id + "Bar", &hud);
        TestBar& bar = object.Add<TestBar>();
        // Moved only now, because the object's name above is still made from it.
        bar.currencyId = std::move(id);
        Engine::Label& text = Engine::Object::Create("Text", &object).Add<Engine::Label>();
        Testing::SetFields(bar, {{"text", &text}});
        return bar;
    }

    Testing::TestWorld world;
    // These pointers do not own: they refer to components of the scene objects that the
    // constructor creates.
    Engine::CanvasGroup* group = nullptr;
    TestBar* money = nullptr;
    TestBar* ticket = nullptr;
    GamePanel* gamePanel = nullptr;
    Engine::Button* settingsButton = nullptr;
    SettingsPanel* settingsPanel = nullptr;
    TutorialPanel* tutorialPanel = nullptr;
    MenuManager* menu = nullptr;
};

TEST_F(MenuManagerTest, HudStartsHiddenAndMoneyReachesTheBarAndTheEditor) {
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable);

    int editorRefreshes = 0;
    menu->onSetMoney.Subscribe(menu, [&] { ++editorRefreshes; });
    menu->SetMoneyText(15500);
    EXPECT_EQ(editorRefreshes, 1);
    // 15500 / 1000 = 15.5, shown with one decimal and a K.
    EXPECT_EQ(money->text->Text(), "15.5K");
}

TEST_F(MenuManagerTest, OnlyTheMoneyBarIsListedByCurrency) {
    EXPECT_EQ(&menu->GetCurrencyBarBy("money"), money);
    // The ticket bar is wired to the manager like the money bar, yet it is not in the list that
    // this lookup searches.
    EXPECT_EQ(&menu->GetCurrencyBarBy("ticket"), money) << "a currency without a listed bar falls back to money";
    EXPECT_EQ(menu->CurrencyBars().size(), 1u);
}

TEST_F(MenuManagerTest, SettingsOpenFromTheGamePanelAndHandTheButtonBackOnClose) {
    // One tap swaps three things at once: the button and the tutorial go, the settings panel
    // comes.
    gamePanel->SettingsButtonTapped();
    EXPECT_FALSE(settingsButton->GetObject().IsActiveSelf());
    EXPECT_FALSE(tutorialPanel->GetObject().IsActiveSelf());
    EXPECT_TRUE(settingsPanel->GetObject().IsActiveSelf());

    settingsPanel->CloseButtonTapped();
    world.Step(60); // The window's hide animation.
    EXPECT_FALSE(settingsPanel->GetObject().IsActiveSelf());
    EXPECT_TRUE(settingsButton->GetObject().IsActiveSelf());
}

TEST_F(MenuManagerTest, EditorPausesTheGameAndItsCloseResumesIt) {
    // Not wired into the manager: these handlers work on the panel they are passed.
    Panel& editor = Engine::Object::Create("EditorPanel").Add<Panel>();
    menu->GamePanelEditorButtonTapped(*gamePanel);
    EXPECT_EQ(Engine::Time::Scale(), 0);
    menu->EditorPanelCloseButtonTapped(editor);
    // The time scale is global, so a close that left it at 0 would keep the whole game still.
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_FALSE(editor.GetObject().IsActiveSelf());
    EXPECT_THROW(menu->EditorPanelLoadLevelButtonTapped(editor, 2), std::logic_error);
}

TEST_F(MenuManagerTest, TheEditorButtonShowsForTestersAndItsTapAsksTheGateFirst) {
    TesterGate& gate = Engine::Shared<TesterGate>();
    // The gate is one shared object. It is told of the tester before the panel below wakes, since
    // that is when the panel can decide whether to show its button.
    gate.isPremiumUser = [] { return true; };
    Engine::Object& panelObject = Engine::Object::Create("TesterPanel");
    // A second game panel, kept inactive until its editor button is set, because the fixture's
    // panel has none.
    panelObject.SetActive(false);
    Engine::Object& editorButton = Engine::Object::Create("Editor", &panelObject);
    Testing::SetFields(panelObject.Add<GamePanel>(), {{"editorButton", &editorButton}});
    panelObject.SetActive(true);
    world.Step();
    EXPECT_TRUE(editorButton.IsActiveSelf());

    Panel& editor = Engine::Object::Create("EditorPanel").Add<Panel>();
    // Hidden first, so that an active panel later can only come from a tap.
    editor.Hide();
    Testing::SetFields(*menu, {{"editorPanel", &editor}});
    int pinShown = 0;
    gate.showPinUI = [&] { ++pinShown; };
    // With status None the tap asks for the PIN and opens nothing, with NotPermitted it does
    // neither, and with Permitted it opens without asking. Permitted must stay last: nothing hides
    // the editor between turns, so an earlier opening would spoil the later checks, and the pause
    // checked after the loop comes from it.
    for (const auto [status, opens, asksForPin] :
         {std::tuple(RemoteDebuggerStatus::None, false, 1), std::tuple(RemoteDebuggerStatus::NotPermitted, false, 0),
          std::tuple(RemoteDebuggerStatus::Permitted, true, 0)}) {
        pinShown = 0;
        // Captured by value, because the gate keeps the function after this turn of the loop has
        // ended.
        gate.status = [status] { return status; };
        gamePanel->EditorButtonTapped();
        EXPECT_EQ(editor.GetObject().IsActiveSelf(), opens) << NameOf(status);
        EXPECT_EQ(pinShown, asksForPin) << NameOf(status);
    }
    EXPECT_EQ(Engine::Time::Scale(), 0) << "the editor pauses the game";
}

} // namespace
