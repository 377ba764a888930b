/*
 * Opens the upgrade list through its opener, by zone or by button, buys levels in its tabs, and
 * checks the reports sent, the availability of tabs, the marks and the resting places of the
 * window and headers. The fixture turns each report into one line of text, so that whole sequences
 * can be compared in order. Saved data and the player level hook are put in place before the list
 * loads. Opening, closing and changes of money are followed by enough frames for animations to end
 * wherever a test reads their result.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/upgrades/upgrade_links.h"
#include "framework/idle/upgrades/upgrade_panel.h"
#include "framework/idle/upgrades/upgrade_panel_button.h"
#include "framework/idle/upgrades/upgrade_pop_up.h"
#include "framework/idle/upgrades/upgrade_views.h"
#include "tests/support/upgrade_list_scene.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

constexpr int kPastAnimations = 60; // Frames: longer than the pop-up's slide and every mark's pop.
// Tests make a std::string of this before adding a path, because + does not join a string_view to
// a literal.
constexpr std::string_view kTabs = "PopUps/Upgrade/Window/Tabs/";

class UpgradePopUpTest : public testing::Test {
protected:
    // Subscribes before the list loads, so reports from the load itself arrive too.
    UpgradePopUpTest() {
        Shared<UpgradeLinks>().onPopUpReport.Subscribe(
            &listener, [this](const std::string& id, UpgradeReportCategory category, OfferOutcome outcome) {
                reports.push_back(fmt::format("{} {} {}", id, NameOf(category), NameOf(outcome)));
            });
    }

    void Load() {
        list.Load();
        // Drops what the load reported, so that tests can compare complete lists from their first
        // action on.
        reports.clear();
    }

    // Raises the button's event directly, with no pointer input involved.
    void Click(std::string_view path) const { list.Get<Engine::Button>(path).onClick(); }
    // The button must have a child called Mark, since the result of the search is dereferenced.
    Engine::Object& Mark(std::string_view path) const {
        return *list.Get<Engine::Button>(path).GetObject().Find("Mark");
    }

    Testing::UpgradeListScene list;
    Engine::Tracked listener;
    std::vector<std::string> reports;
};

TEST_F(UpgradePopUpTest, ClosingByItsButtonLetsTheNextZoneVisitOpenItAgain) {
    Load();
    UpgradePanelButton& opener = list.Opener();
    opener.OpenFromZone();
    EXPECT_TRUE(list.PopUp().IsOpen());
    EXPECT_EQ(reports, (std::vector<std::string>{"upgrade_pop_up Offer Click", "upgrade_zone Offer Click"}));
    // A repeated visit to a zone whose list is already open. The close and reopening below must
    // work in spite of it.
    opener.OpenFromZone();
    list.run.World().Step(kPastAnimations);

    Click("PopUps/Upgrade/Window/Close");
    EXPECT_FALSE(list.PopUp().IsOpen());
    EXPECT_FALSE(opener.IsActive());
    // Lets the closing slide end before the next visit.
    list.run.World().Step(kPastAnimations);
    opener.OpenFromZone();
    EXPECT_TRUE(list.PopUp().IsOpen());
}

TEST_F(UpgradePopUpTest, ClosingReportsASkipUnlessAHireOrCharacterLevelWasBought) {
    Load();
    UpgradePanelButton& opener = list.Opener();
    opener.OpenWithClick();
    list.PopUp().ClosePopUp();
    // The two clicks come from opening. Closing then sends Skip and Show for the pop-up, followed
    // by the same pair for the button that opened it.
    EXPECT_EQ(reports, (std::vector<std::string>{"upgrade_pop_up Offer Click", "upgrade_button Offer Click",
                                                 "upgrade_pop_up Offer Skip", "upgrade_pop_up Offer Show",
                                                 "upgrade_button Offer Skip", "upgrade_button Offer Show"}));

    // A building level is no purchase here; the player's free speed level is.
    list.run.World().Step(kPastAnimations);
    opener.OpenFromZone();
    IdleInventory::EarnMoney(40);
    Click(std::string(kTabs) + "Machine/Rows/Shed/BuyHolder/Buy");
    EXPECT_FALSE(opener.IsBoughtAnything());
    Click(std::string(kTabs) + "Player/Rows/Speed/BuyHolder/Buy");
    EXPECT_TRUE(opener.IsBoughtAnything());
    // Leaves only the reports of the second close, in which No_Level takes the place of Skip and
    // the zone that of the button.
    reports.clear();
    list.PopUp().ClosePopUp();
    EXPECT_EQ(reports, (std::vector<std::string>{"upgrade_pop_up Offer No_Level", "upgrade_zone Offer No_Level",
                                                 "upgrade_pop_up Zone No_Level", "upgrade_zone Offer Show",
                                                 "upgrade_pop_up Offer Show"}));
    // Closing also clears the purchase flag, so the next opening starts from nothing bought.
    EXPECT_FALSE(opener.IsBoughtAnything());
}

TEST_F(UpgradePopUpTest, ADisabledOpenerHearsNoPurchase) {
    Load();
    UpgradePanelButton& opener = list.Opener();
    opener.OpenWithClick();
    // Disabled only after it has opened the list. The same click on an enabled opener sets the
    // flag, as the test above shows.
    opener.SetEnabled(false);
    Click(std::string(kTabs) + "Player/Rows/Speed/BuyHolder/Buy");
    EXPECT_FALSE(opener.IsBoughtAnything());
}

// Each land that loads sets the pop-ups up again, while this list may be closed below the screen and its tabs'
// headers raised.
TEST_F(UpgradePopUpTest, ASecondSetUpKeepsThePlacesOfTheWindowAndTheHeaders) {
    Load();
    Engine::Object& window = *list.PopUp().GetObject().Find("Window");
    Engine::Object& header = list.Get<Engine::Image>(std::string(kTabs) + "Machine/Button/Header").GetObject();
    // Both places are noted before the first opening. The Machine tab is not selected yet and its
    // header is raised, so the designed place is found by taking kHeaderRise off.
    const Engine::Vec3 rest = window.LocalPosition();
    const Engine::Vec3 headerRest =
        header.LocalPosition() - Engine::Vec3(0, UpgradePanelSystem::UpgradePanel::kHeaderRise, 0);
    list.Opener().OpenWithClick();
    list.run.World().Step(kPastAnimations);
    Click("PopUps/Upgrade/Window/Close");
    list.run.World().Step(kPastAnimations);

    // The window is down at its closed place now. A set-up that took the current place as the
    // place of rest would make the next opening end there.
    list.PopUp().Initialize(*PopUpCanvas::Instance());
    list.Opener().OpenWithClick();
    list.run.World().Step(kPastAnimations);
    EXPECT_EQ(window.LocalPosition(), rest);
    Click(std::string(kTabs) + "Machine/Button");
    list.run.World().Step(kPastAnimations);
    EXPECT_EQ(header.LocalPosition(), headerRest) << "a selected tab's header comes down to where it was designed";
}

// An opener in another scene than its pop-up cannot name the tabs, and is handed them by type.
TEST_F(UpgradePopUpTest, AnOpenerFindsATabItDoesNotNameByItsType) {
    Load();
    const UIIdleViewBase& shed = list.Get<UIIdleViewBase>(std::string(kTabs) + "Machine/Rows/Shed");
    // The tab's lock is read from one of its rows, as a row is locked along with its tab.
    EXPECT_TRUE(shed.IsLocked());
    list.Opener().MakePanelAvailable(UpgradePanelTypes::Machine);
    EXPECT_FALSE(shed.IsLocked());
}

TEST_F(UpgradePopUpTest, SavedAvailabilityRestoresTheTabsItHoldsAndLeavesTheRest) {
    list.run.Open();
    ExtraDataHandler& extra = Shared<ExtraDataHandler>();
    // The bare key holds the opener's own availability, and a number after it stands for a tab: 0
    // is Player, 1 is Farm and 3 is Machine. No value is saved for Machine, so it keeps the one
    // from the scene.
    extra.SaveExtraData("list", false);
    extra.SaveExtraData("list0", false);
    extra.SaveExtraData("list1", true);
    // Has to come before the load, when the opener reads its saved state.
    extra.SaveToSaveStore();
    Load();

    UpgradePanelButton& opener = list.Opener();
    EXPECT_FALSE(opener.IsAvailable());
    EXPECT_FALSE(list.Get<Engine::Button>("UpgradeList/Opener").GetObject().IsActiveSelf());
    EXPECT_FALSE(opener.IsPanelAvailable(UpgradePanelTypes::Player));
    EXPECT_TRUE(opener.IsPanelAvailable(UpgradePanelTypes::Farm));
    EXPECT_FALSE(opener.IsPanelAvailable(UpgradePanelTypes::Machine)) << "the designer's";
    // A locked tab locks its rows, but never its hire rows while hires are open.
    EXPECT_TRUE(list.Get<UIIdleViewBase>(std::string(kTabs) + "Player/Rows/Speed").IsLocked());
    EXPECT_FALSE(list.Get<UIIdleViewBase>(std::string(kTabs) + "Player/Rows/Hire").IsLocked());

    opener.MakePanelAvailable(UpgradePanelTypes::Machine);
    opener.MakeAvailable();
    // Writes the changed availability under the same keys, including list3, which had no value
    // before.
    opener.SaveExtraData();
    EXPECT_EQ(extra.LoadExtraData<bool>("list"), true);
    EXPECT_EQ(extra.LoadExtraData<bool>("list3"), true);
}

TEST_F(UpgradePopUpTest, MarksShowWhatIsAffordableOncePastTheFirstLevel) {
    int level = 1;
    // Captures the level by reference, so the assignment further down changes the answer without
    // another load.
    Shared<UpgradeLinks>().playerLevel = [&level] { return std::optional(level); };
    Load();
    IdleInventory::EarnMoney(100);
    list.run.World().Step(kPastAnimations);
    EXPECT_FALSE(Mark("UpgradeList/Opener").IsActiveSelf()) << "at level 1";

    level = 2;
    // The new level alone makes nothing look again. The extra coin is there to cause a change of
    // money.
    IdleInventory::EarnMoney(1);
    list.run.World().Step(kPastAnimations);
    EXPECT_TRUE(Mark("UpgradeList/Opener").IsActiveSelf());
    EXPECT_TRUE(list.Get<UpgradePanelSystem::UpgradePanel>(std::string(kTabs) + "Player").IsReadyToActivateCheckmark());
    EXPECT_FALSE(list.Get<UpgradePanelSystem::UpgradePanel>(std::string(kTabs) + "Cafe").IsReadyToActivateCheckmark());

    // Spends the 100 and the 1 earned above, so whatever still shows a mark must cost nothing.
    IdleInventory::SpendMoney(101);
    list.run.World().Step(kPastAnimations);
    EXPECT_TRUE(Mark("UpgradeList/Opener").IsActiveSelf()) << "the player's first speed level is free";
    list.Opener().OpenWithClick();
    Click(std::string(kTabs) + "Player/Rows/Speed/BuyHolder/Buy");
    list.run.World().Step(kPastAnimations);
    EXPECT_FALSE(Mark("UpgradeList/Opener").IsActiveSelf());
}

// A tab's mark says that something there can be bought now: a row that the list hides, however cheap, does not count.
TEST_F(UpgradePopUpTest, ATabsMarkCountsOnlyTheRowsThatTheListShows) {
    Shared<UpgradeLinks>().playerLevel = [] { return std::optional(2); };
    Load();
    // The tab is opened up first, so that a missing mark can be put down to the hidden row and not
    // to a locked tab.
    list.Opener().MakePanelAvailable(UpgradePanelTypes::Farm);
    const Engine::Object& farmMark =
        *list.Get<UpgradePanelSystem::UpgradePanel>(std::string(kTabs) + "Farm").ExclamationMark();

    // The hidden case runs first. Each pass earns another 20, so in both there is enough for the
    // level and only the setting decides.
    for (const bool isIncomeOpen : {false, true}) {
        RemoteConfigData::Configs().isEconomyUpgradesOpen = isIncomeOpen;
        IdleInventory::EarnMoney(20); // The income's next level, and each change of money looks again.
        list.run.World().Step(kPastAnimations);
        EXPECT_EQ(farmMark.IsActiveSelf(), isIncomeOpen) << "income levels open: " << isIncomeOpen;
    }
    // Shown once the list opens, with nothing to pay it with: no mark.
    list.Opener().OpenWithClick();
    // Spends the whole balance, whatever the passes above have left, so the row is shown but
    // cannot be paid for.
    IdleInventory::SpendMoney(IdleInventory::TotalMoney());
    list.run.World().Step(kPastAnimations);
    EXPECT_FALSE(farmMark.IsActiveSelf());
}

} // namespace
