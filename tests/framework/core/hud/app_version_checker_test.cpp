/*
 * Checks which update window opens for a given installed version, and what is stored and reported
 * along the way. Each test builds a VersionCheck, which writes the stored flags, titles the
 * version table's entries and wires two prompts, two thanks windows and the checker onto one
 * canvas. The test then calls CheckVersion itself and reads the outcome from three places: the
 * open window, the flags in the preferences and the "update" events collected since construction.
 * The flags a prompt leaves behind are the ones the thanks test starts from, so the two tests
 * describe one sequence across an update.
 */
#include "framework/core/shell/app_version_checker.h"

#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/shell/shell_analytics.h"
#include "framework/core/shell/version_upgrade_pop_up.h"
#include "platform/preferences.h"
#include "tests/framework/core/hud/shell_world.h"
#include "tests/support/field_setter.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

// Used in both directions: seeded before the checker runs and read back afterwards. Tests fill it
// by position, so {1, 0, 0, 1} means a hard update whose prompt was shown and whose thanks are
// still to come.
struct Prefs {
    int isHard = -1, isSoft = -1, isUpdatedShown = -1, isPromptShown = -1; // -1: not stored.
};

// A land's canvas with both prompts, both thanks and the checker, for one installed version.
class VersionCheck {
public:
    explicit VersionCheck(std::string_view installed, Prefs before = {}) : shell(installed) {
        Platform::Preferences& preferences = Preferences();
        // A negative value writes no key at all, so the checker meets a missing flag rather than a
        // stored 0.
        const auto store = [&](std::string_view key, int value) {
            if (value >= 0)
                preferences.SetInt(key, value);
        };
        store("is_hard_update", before.isHard);
        store("is_soft_update", before.isSoft);
        store("is_updated_popup_showed", before.isUpdatedShown);
        store("is_force_popup_showed", before.isPromptShown);
        // The built-in table, with a title for each entry to see whose texts show.
        auto& table = Testing::ShellWorld::Remote().appVersions;
        table["1.0.0"].title = "hidden";
        table["2.18.0"].title = "soft";
        table["2.17.6"].title = "hard";

        // The checker has to exist before the prompts, because AddPrompt copies the pointer into
        // each of them. The windows in turn have to exist before the container list and the canvas
        // are set up.
        Engine::Object& root = Engine::Object::Create("PopUpCanvas");
        canvas = &root.Add<PopUpCanvas>();
        checker = &root.Add<AppVersionChecker>();
        Testing::SetFields(*canvas, {{"overlayImage", &Engine::Object::Create("Overlay", &root).Add<Engine::Image>()}});
        soft = &AddPrompt(root, PopUpTypes::SoftUpdatePopUp);
        hard = &AddPrompt(root, PopUpTypes::HardUpdatePopUp);
        softThanks = &Add<BasePopUp>(root, PopUpTypes::SoftUpdateThanksPopUp);
        hardThanks = &Add<BasePopUp>(root, PopUpTypes::HardUpdateThanksPopUp);
        checker->updatePopupContainers = {{soft, UpdateType::Soft}, {hard, UpdateType::Hard}};
        checker->softUpdateThanksPopUp = softThanks;
        checker->forcedUpdateThanksPopUp = hardThanks;
        canvas->SetReference();
        canvas->Initialize();
        // Other features may report through the same event, so only the "update" id is kept. The
        // lambda holds this, so the VersionCheck must stay where it was built.
        ShellAnalytics::onEvent().Subscribe(&root, [this](const std::string& id, OfferOutcome outcome) {
            if (id == "update")
                events.push_back(outcome);
        });
    }

    // Builds the parts both kinds of window share: an object named after its type, an inactive
    // Content child and a Close button. The button test later looks the close button up by that
    // name.
    template <class T>
    static T& Add(Engine::Object& root, PopUpTypes type) {
        Engine::Object& object = Engine::Object::Create(std::string(NameOf(type)), &root);
        T& popUp = object.Add<T>();
        Engine::Object& content = Engine::Object::Create("Content", &object);
        content.SetActive(false);
        // The type is passed as an int, since the field is set by name and not through the enum.
        Testing::SetFields(popUp, {{"popUpType", static_cast<int>(type)},
                                   {"popUpTransform", &content},
                                   {"closeButton", &Engine::Object::Create("Close", &object).Add<Engine::Button>()}});
        return popUp;
    }

    // Adds to the shared window what a prompt needs besides: a title, an update button and the
    // checker. It is not static because it reads the checker member.
    VersionUpgradePopUp& AddPrompt(Engine::Object& root, PopUpTypes type) {
        VersionUpgradePopUp& prompt = Add<VersionUpgradePopUp>(root, type);
        Engine::Object& object = prompt.GetObject();
        Testing::SetFields(prompt, {{"title", &Engine::Object::Create("Title", &object).Add<Engine::Label>()},
                                    {"updateButton", &Engine::Object::Create("Update", &object).Add<Engine::Button>()},
                                    {"appVersionChecker", checker}});
        return prompt;
    }

    Platform::Preferences& Preferences() { return shell.world.host.Get<Platform::Preferences>(); }
    // The reverse of the constructor's store: a missing key comes back as -1, so a test can tell
    // "never written" from 0.
    Prefs After() {
        Platform::Preferences& p = Preferences();
        const auto read = [&](std::string_view key) { return p.HasKey(key) ? p.GetInt(key) : -1; };
        return {read("is_hard_update"), read("is_soft_update"), read("is_updated_popup_showed"),
                read("is_force_popup_showed")};
    }
    // Returns the first open window in the order soft, hard, soft thanks, hard thanks, or null
    // when none is open.
    const BasePopUp* Opened() const {
        // The casts give the braced list a single element type, without which the loop would not
        // compile.
        for (const BasePopUp* popUp :
             {static_cast<BasePopUp*>(soft), static_cast<BasePopUp*>(hard), softThanks, hardThanks})
            if (popUp->IsOpen())
                return popUp;
        return nullptr;
    }

    // The raw pointers below refer to components of scene objects; this class does not delete
    // them.
    Testing::ShellWorld shell;
    PopUpCanvas* canvas = nullptr;
    AppVersionChecker* checker = nullptr;
    VersionUpgradePopUp* soft = nullptr;
    VersionUpgradePopUp* hard = nullptr;
    BasePopUp* softThanks = nullptr;
    BasePopUp* hardThanks = nullptr;
    std::vector<OfferOutcome> events;
};

TEST(AppVersionCheckerTest, PromptsByTheFirstHardThenTheFirstSoftEntryNewerThanTheInstalledVersion) {
    struct Case {
        std::string installed;
        std::string prompt; // Empty: none.
        std::string title;
    };
    const std::vector<Case> cases = {
        {"2.17.0", "hard", "hard"},   // Both newer; the texts are the last newer entry's, in table order.
        {"2.17.8", "soft", "soft"},   // The hard entry is behind.
        {"2.17.6.9", "soft", "soft"}, // A fourth part does not count.
        {"0.9", "hard", "hard"},      // Only the parts both have are compared.
        {"2.18.0", "", ""},           // The version the game ships with: nothing newer.
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.installed);
        VersionCheck check(test.installed);
        check.checker->CheckVersion();
        const BasePopUp* opened = check.Opened();
        if (test.prompt.empty()) {
            EXPECT_EQ(opened, nullptr);
            EXPECT_TRUE(check.events.empty());
            // Without a prompt the flag is not even written, so it still reads as missing.
            EXPECT_EQ(check.After().isPromptShown, -1);
            continue;
        }
        const bool isHard = test.prompt == "hard";
        EXPECT_EQ(opened, isHard ? static_cast<BasePopUp*>(check.hard) : check.soft);
        EXPECT_EQ(check.checker->ChosenPopUp()->title->Text(), test.title);
        EXPECT_EQ(check.events, std::vector{OfferOutcome::Show});
        const Prefs after = check.After();
        // After a hard prompt the four flags read 1, 0, 0, 1, and after a soft one 0, 1, 0, 1. The
        // thanks test seeds exactly these.
        EXPECT_EQ(after.isHard, isHard ? 1 : 0);
        EXPECT_EQ(after.isSoft, isHard ? 0 : 1);
        EXPECT_EQ(after.isUpdatedShown, 0);
        EXPECT_EQ(after.isPromptShown, 1);
    }
}

TEST(AppVersionCheckerTest, AfterUpdatingTheThanksForTheLastPromptsKindShowOnce) {
    for (const bool wasHard : {true, false}) {
        SCOPED_TRACE(wasHard ? "hard" : "soft");
        // 2.18.0 equals the highest entry in the table, so no prompt is due and only the stored
        // flags decide what opens.
        VersionCheck check("2.18.0", {wasHard ? 1 : 0, wasHard ? 0 : 1, 0, 1});
        check.checker->CheckVersion();
        EXPECT_EQ(check.Opened(), wasHard ? check.hardThanks : check.softThanks);
        EXPECT_EQ(check.events, std::vector{OfferOutcome::No_Level});
        EXPECT_EQ(check.Preferences().GetString("version"), "2.18.0");

        // The thanks window must be fully closed before the second check, or Opened would still
        // find the first one.
        check.canvas->CloseAllPopups();
        check.shell.world.Step(60);
        check.checker->CheckVersion();
        EXPECT_EQ(check.Opened(), nullptr) << "once only";
    }
}

TEST(AppVersionCheckerTest, TheButtonOpensTheStoreAndClosingCountsAsASkip) {
    // 2.17.8 is past the hard 2.17.6 but behind the soft 2.18.0, so the soft prompt is the one to
    // expect.
    VersionCheck check("2.17.8");
    check.checker->CheckVersion();
    ASSERT_EQ(check.Opened(), check.soft);
    check.soft->updateButton->onClick();
    // The id in the link is the packageId that ShellWorld writes into its settings; the link is
    // recorded, not followed.
    EXPECT_EQ(check.shell.Links().opened, std::vector<std::string>{"market://details?id=com.example.melvra"});
    check.shell.world.Step(60);
    Engine::Button* close = check.soft->GetObject().Find("Close")->Get<Engine::Button>();
    close->onClick();
    check.shell.world.Step(60);
    EXPECT_FALSE(check.soft->IsOpen());
    // One event for each step in order: the prompt opening, the update press and the close. Having
    // pressed update does not keep the close from counting as a skip.
    EXPECT_EQ(check.events, (std::vector{OfferOutcome::Show, OfferOutcome::No_Level, OfferOutcome::Skip}));
}

} // namespace
