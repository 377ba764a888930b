/*
 * Tests the settings window against a real PersistManager, from the switches down to the saved
 * flags, and the support mail built from the app's data. The fixture wires an inactive panel with
 * its popup, three switches, version label and privacy button. Display then brings the saved state
 * into them, and switching writes back through the manager. Closing passes through the panel's
 * listener, which calls Hide, and the panel object stays active until the window's animation has
 * ended. Tests therefore step the world after showing, switching or closing before they check
 * anything animated.
 */
#include "framework/core/hud/settings_panel.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/core/hud/switch_toggle.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/popups/popup.h"
#include "framework/core/saves/persist_manager.h"
#include "framework/core/shell/shell_analytics.h"
#include "platform/consent.h"
#include "tests/framework/core/hud/shell_world.h"
#include "tests/support/field_setter.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

// One second at sixty steps a second, longer than the window and knob animations take.
constexpr int kPastAnimations = 60;

SwitchToggle& AddSwitch(Engine::Object& parent, const std::string& name) {
    Engine::Object& object = Engine::Object::Create(name, &parent);
    object.Add<Engine::Rect>();
    object.Add<Engine::Toggle>();
    SwitchToggle& toggle = object.Add<SwitchToggle>();
    Engine::Object& knob = Engine::Object::Create("Knob", &object);
    Engine::Rect& knobRect = knob.Add<Engine::Rect>();
    // The knob is wired in its off position; the switch gets the on position by mirroring it, so
    // -40 becomes 40.
    knobRect.SetAnchoredPosition({-40, 0});
    knob.Add<Engine::Image>();
    Testing::SetFields(toggle, {{"uiHandleRectTransform", &knobRect}});
    return toggle;
}

// What MenuManager does when the close button is tapped.
class Closer : public ISettingsPanel {
public:
    void SettingsPanelCloseButtonTapped(SettingsPanel& panel) override { panel.Hide(); }
};

// The panel as the HUD holds it: inactive until displayed, with its window, three switches and the version.
class SettingsPanelTest : public testing::Test {
protected:
    SettingsPanelTest() {
        Engine::Object& managers = Engine::Object::Create("PersistManager");
        persist = &managers.Add<PersistManager>();
        // The manager is ready before the panel is built, since Display reads the saved flags.
        persist->Initialize();

        Engine::Object& root = Engine::Object::Create("SettingsPanel");
        // Inactive while the fields are being set, so the panel does not become active with empty
        // references.
        root.SetActive(false);
        panel = &root.Add<SettingsPanel>();
        popup = &root.Add<Popup>();
        Engine::Object& window = Engine::Object::Create("Window", &root);
        window.SetActive(false);
        audio = &AddSwitch(window, "Sound");
        music = &AddSwitch(window, "Music");
        vibration = &AddSwitch(window, "Vibration");
        version = &Engine::Object::Create("Version", &window).Add<Engine::Label>();
        privacy = &Engine::Object::Create("Privacy", &window);
        Testing::SetFields(*popup, {{"popupContent", &window}});
        Testing::SetFields(*panel, {{"audioToggle", audio},
                                    {"musicToggle", music},
                                    {"vibrationToggle", vibration},
                                    {"versionText", version},
                                    {"popup", popup},
                                    {"revokeConsentButton", privacy}});
        // Only the address is kept here; closer is a member of the fixture and so lasts through
        // the test.
        panel->listener = &closer;
        shell.world.Step();
    }

    // The set stays empty unless a test subscribes to the canvas event, as the display test does.
    bool IsAnyPopUpOpen() const { return !openPopUps.empty(); }

    Testing::ShellWorld shell;
    Closer closer;
    PersistManager* persist = nullptr;
    SettingsPanel* panel = nullptr;
    Popup* popup = nullptr;
    SwitchToggle* audio = nullptr;
    SwitchToggle* music = nullptr;
    SwitchToggle* vibration = nullptr;
    Engine::Label* version = nullptr;
    Engine::Object* privacy = nullptr;
    std::set<int> openPopUps;
};

TEST_F(SettingsPanelTest, DisplayShowsTheSavedSwitchesAndTheVersionAndCountsAsAnOpenPopUp) {
    // Music differs from the other two, so a music switch wired to the wrong flag would show up.
    persist->SetSoundsEnabled(false);
    persist->SetMusicEnabled(true);
    persist->SetHapticsEnabled(false);
    // Ids are kept in a set, so the window counts as open until a close arrives with the same id.
    PopUpCanvas::onPopUpStateChange().Subscribe(panel, [this](bool isOpen, int id) {
        if (isOpen)
            openPopUps.insert(id);
        else
            openPopUps.erase(id);
    });

    panel->Display();
    shell.world.Step(kPastAnimations);
    EXPECT_TRUE(panel->GetObject().IsActiveSelf());
    EXPECT_FALSE(audio->IsOn());
    EXPECT_TRUE(music->IsOn());
    EXPECT_FALSE(vibration->IsOn());
    EXPECT_EQ(version->Text(), "Version 2.18.0");
    EXPECT_FALSE(privacy->IsActiveSelf()) << "no consent form";
    EXPECT_TRUE(IsAnyPopUpOpen());
    // Showing the saved state is not the player switching: nothing was written back.
    EXPECT_FALSE(persist->SoundsEnabled());

    // Goes through the listener rather than hiding the panel directly, so this also covers the
    // handover to Closer.
    panel->CloseButtonTapped();
    EXPECT_FALSE(IsAnyPopUpOpen()) << "the window stops counting as soon as its hide starts";
    EXPECT_TRUE(panel->GetObject().IsActiveSelf()) << "it waits for its window's hide animation";
    shell.world.Step(kPastAnimations);
    EXPECT_FALSE(panel->GetObject().IsActiveSelf());
}

// A device's consent form that only counts how often it was shown.
class CountingConsentForm : public Platform::ConsentForm {
public:
    bool HasSupportedTool() const override { return hasTool; }
    // Reports back at once, so the caller needs no further step to carry on.
    void Show(std::function<void()> done) override {
        ++shown;
        done();
    }
    bool hasTool = false;
    int shown = 0;
};

TEST_F(SettingsPanelTest, ThePrivacyButtonShowsAndOpensTheFormOnlyWhereThereIsAConsentTool) {
    auto& form = shell.world.host.Provide<Platform::ConsentForm, CountingConsentForm>();
    // The count is never reset, so the order matters: without a tool it stays 0, and the second
    // pass brings it to 1.
    for (const bool hasTool : {false, true}) {
        form.hasTool = hasTool;
        panel->Display();
        EXPECT_EQ(privacy->IsActiveSelf(), hasTool);
        panel->RevokeClick();
        EXPECT_EQ(form.shown, hasTool ? 1 : 0);
    }
}

TEST_F(SettingsPanelTest, EachSwitchWritesItsOwnFlag) {
    panel->Display();
    shell.world.Step(kPastAnimations);
    // With nothing saved all three start on; otherwise switching one off below would prove
    // nothing.
    ASSERT_TRUE(audio->IsOn() && music->IsOn() && vibration->IsOn());

    // The flags go off one at a time, and sound is checked while still on, so a switch writing a
    // neighbour's flag is noticed.
    music->SetOn(false);
    EXPECT_FALSE(persist->MusicEnabled());
    EXPECT_TRUE(persist->SoundsEnabled());
    EXPECT_FALSE(IsMusicOn());

    vibration->SetOn(false);
    EXPECT_FALSE(persist->HapticsEnabled());
    audio->SetOn(false);
    EXPECT_FALSE(persist->SoundsEnabled());
    EXPECT_FALSE(IsSoundOn());

    // The flags are on disk: a second manager reads them.
    PersistManager& reread = Engine::Object::Create("Reread").Add<PersistManager>();
    // This manager has not seen the switches, so the values it reports can only come from what was
    // saved.
    reread.Initialize();
    EXPECT_FALSE(reread.SoundsEnabled());
    EXPECT_FALSE(reread.MusicEnabled());
    EXPECT_FALSE(reread.HapticsEnabled());
}

TEST_F(SettingsPanelTest, TheKnobSlidesToTheMirroredPositionOnTheRealClock) {
    panel->Display();
    Engine::Time::SetScale(0); // The game is paused under the window.
    music->SetOn(false);
    shell.world.Step(kPastAnimations);
    const auto knob = [&] { return music->uiHandleRectTransform->AnchoredPosition(); };
    EXPECT_EQ(knob(), Vec2(-40, 0));
    music->SetOn(true);
    shell.world.Step(kPastAnimations);
    EXPECT_EQ(knob(), Vec2(40, 0));
    // The scale is set through a static call and not through the fixture, so it is put back for
    // whatever runs next.
    Engine::Time::SetScale(1);
}

TEST(SettingsPanelMail, TheBodyLeavesRoomAboveTheMarkerAndTheAddressCannotAddHeaders) {
    // In the expected text the build number 42 stands in brackets right behind the version, giving
    // 2.18.0(42).
    const AppBulkInfo info{"Melvra", "2.18.0", 42, "sdk-7", "device-9"};
    EXPECT_EQ(SettingsPanel::GetAppBulkInfo(info),
              "\n\n\n---DO NOT CHANGE INFO BELOW---\nGame Name: Melvra\nGame Version: 2.18.0(42)\n"
              "Zephrin ID: sdk-7\nIDFV: device-9\n");

    Testing::ShellWorld shell;
    int clicks = 0;
    Engine::Object& owner = Engine::Object::Create("Listener");
    // Adds 1 for the contact event and 0 for any other id.
    ShellAnalytics::onEvent().Subscribe(
        &owner, [&](const std::string& id, OfferOutcome) { clicks += id == "contact_us_clicked"; });
    // Unescaped, the ampersand would end the address and start a bcc field of its own in the link.
    Testing::ShellWorld::Remote().contactUsMail = "help@melvra.example&bcc=spy@example.com";
    Engine::Object& root = Engine::Object::Create("SettingsPanel");
    root.SetActive(false);
    // The panel is inactive and has no fields set, so writing the mail must not depend on the
    // window having been displayed.
    root.Add<SettingsPanel>().ContactUsClick();

    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(shell.Links().opened.size(), 1u);
    // The encoded line break follows the label directly, which means the id is empty but its line
    // is still there.
    EXPECT_NE(shell.Links().opened.front().find("Zephrin%20ID%3A%20%0A"), std::string::npos) << "no SDK yet";

    ShellAnalytics::SdkUserIdSource() = [] { return std::string("sdk-7"); };
    root.Get<SettingsPanel>()->ContactUsClick();
    ASSERT_EQ(shell.Links().opened.size(), 2u);
    // A reference into the list of recorded links, good only as long as no further link is opened.
    const std::string& mail = shell.Links().opened.back();
    EXPECT_NE(mail.find("Zephrin%20ID%3A%20sdk-7%0A"), std::string::npos) << mail;
    // In the address & becomes %26 and = becomes %3D, while @ stays as it is. The only bare
    // ampersand in this prefix is the one between subject and body.
    EXPECT_TRUE(mail.starts_with("mailto:help@melvra.example%26bcc%3Dspy@example.com?subject=Melvra&body=")) << mail;
    // The brackets around the build number are encoded as well, as %28 and %29.
    EXPECT_NE(mail.find("Game%20Version%3A%202.18.0%2842%29"), std::string::npos) << mail;
}

} // namespace
