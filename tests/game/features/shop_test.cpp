/*
 * Plays the free rewards of the shop from the player's side: the tests click the window's buttons,
 * move a simulated clock and read back the slots' states, the timer's text and the claim record.
 * SetUp builds the scene, puts scripted ads in place and then calls Wire, which loads the extra
 * data and initializes the canvas. A test calls Wire again to play a restart or to make the panel
 * take up changed remote configuration. Prizes other than money arrive through a global event and
 * are collected in a list.
 */
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/features/shop/grant_prize.h"
#include "game/features/shop/shop.h"
#include "game/features/shop/time_based_rewards.h"
#include "platform/clock.h"
#include "services/ads/ads_manager.h"
#include "tests/support/content_world.h"
#include "tests/support/scripted_ads.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;
using Testing::ScriptedAds;

// The game's shop window in a canvas of its own, with its HUD button beside it and the shipped steps: money 25, 50
// and 65, then a ticket, 360 s apart, and a refresh 43200 s after the land load before the fourth claim.
class ShopTest : public testing::Test {
protected:
    void SetUp() override {
        run.UseGameContent();
        run.WriteBoughtBuildings({});
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "PopUps", "components": { "Canvas": {}, "PopUpCanvas": { "overlayImage": "PopUps/Overlay:Image" } },
              "children": [{ "name": "Overlay", "template": "ui/kit/dim", "active": false },
                           { "name": "Shop", "template": "ui/popups/shop_pop_up",
                             "components": { "ShopController": { "shopButton": "/ShopButton:ShopButton" } } }] },
            { "name": "ShopButton", "template": "ui/kit/icon_button", "active": false,
              "components": { "ShopButton": { "saveID": "shop_button", "button": "/ShopButton:Button" } } },
            { "name": "Ads" }
        ])");
        IdleInventory::Instance()->Init();
        // The scripted ads go in before the wiring, so that no pop-up is initialized without an
        // ads manager.
        ads = &ContentWorld::Find("Ads").Add<ScriptedAds>();
        AdsManager::Init(*ads);
        onNonCurrencyPrizeGranted().Subscribe(&watcher,
                                              [this](const NonCurrencyPrize& prize) { prizes.push_back(prize); });
        Wire();
    }
    // The handler captures this fixture, while the event is reached through a free function and
    // not owned by it; the handler must be gone before the fixture is.
    void TearDown() override { onNonCurrencyPrizeGranted().Unsubscribe(&watcher); }

    // As a land's wiring does: the extra data in, then the canvas's pop-ups.
    void Wire() {
        // The saved data has to be loaded before the canvas initializes its pop-ups, since the
        // tests expect the stored claims and the button's availability to be in place once Wire
        // returns.
        Shared<ExtraDataHandler>().SetReferences();
        Shared<ExtraDataHandler>().Load();
        PopUpCanvas& canvas = *PopUpCanvas::Instance();
        canvas.SetReference();
        canvas.Initialize();
        panel = &ContentWorld::Find("PopUps/Shop").Require<TimeBasedRewardedSystem>();
        shop = &ContentWorld::Find("PopUps/Shop").Require<ShopPopUp>();
        run.Step();
    }
    // Moves the clock in one jump, then runs 40 frames so that the panel can notice the new time.
    // Negative seconds set the clock back.
    void Clock(double seconds) {
        run.host.Get<Platform::SimulatedClock>().Advance(seconds);
        run.Step(40);
    }
    void OpenShop() {
        // The scene starts with the button inactive, as for a player who has not been given the
        // shop yet.
        ContentWorld::Find("ShopButton").SetActive(true);
        ContentWorld::Find("ShopButton").Require<Button>().onClick();
        run.Step(60);
    }
    // Raises the click on the button itself, without a pointer, so a button that is hidden at the
    // moment can be pressed too. The tests use this to show that such a click claims nothing.
    static void Press(std::string_view name) {
        ContentWorld::Find(fmt::format("PopUps/Shop/Window/Content/Scroll/List/Free/{}", name))
            .Require<Button>()
            .onClick();
    }
    static std::string Timer() {
        return ContentWorld::Find("PopUps/Shop/Window/Content/Scroll/List/Free/Timer/Label").Require<Label>().Text();
    }
    static bool Shown(std::string_view name) {
        return ContentWorld::Find(fmt::format("PopUps/Shop/Window/Content/Scroll/List/Free/{}", name)).IsActive();
    }
    // A snapshot in slot order, to be compared with the four expected states at once.
    std::vector<DailyRewardState> States() const {
        std::vector<DailyRewardState> states;
        for (const Ref<TimeBaseReward>& slot : panel->Slots())
            states.push_back(slot->State());
        return states;
    }

    ContentWorld run;
    ScriptedAds* ads = nullptr;
    TimeBasedRewardedSystem* panel = nullptr;
    ShopPopUp* shop = nullptr;
    Tracked watcher;
    std::vector<NonCurrencyPrize> prizes;
};

using enum DailyRewardState;

TEST_F(ShopTest, TheFourStepsOpenOneAfterAnotherAndTheSetRefreshes) {
    OpenShop();
    ASSERT_TRUE(shop->IsOpen());
    EXPECT_EQ(States(), (std::vector{Claimable, Locked, Locked, Locked}))
        << "a new player's first step is free at once";
    EXPECT_TRUE(Shown("Claim"));
    EXPECT_FALSE(Shown("ClaimNow"));

    Press("Claim");
    // No frame runs between the click and these checks: states, buttons and timer must be up to
    // date when the click returns.
    EXPECT_EQ(States(), (std::vector{AlreadyTaken, Locked, Locked, Locked}));
    EXPECT_EQ(panel->State(), TimeBasedRewardedStates::WaitingNextTimeBasedRewardDate);
    EXPECT_TRUE(Shown("ClaimNow"));
    EXPECT_FALSE(Shown("Claim"));
    EXPECT_EQ(Timer(), "06m 00s");
    Press("Claim");
    EXPECT_EQ(panel->Record().claimedRewardCount, 1) << "the button of a step not yet due claims nothing";

    Clock(300);
    EXPECT_EQ(Timer(), "01m 00s");
    // 300 + 61 = 361 s since the claim, one second past the wait of 360.
    Clock(61);
    EXPECT_EQ(States(), (std::vector{AlreadyTaken, Claimable, Locked, Locked}))
        << "the countdown ends in the next step";
    panel->Slots()[1]->claimButton->onClick(); // The slot's own button claims as the big one does.
    Clock(361);
    Press("Claim");
    Clock(361);
    Press("Claim");
    EXPECT_EQ(panel->Record().claimedRewardCount, 4);
    EXPECT_TRUE(panel->Record().isClaimedAllRewards);
    EXPECT_EQ(States(), (std::vector{AlreadyTaken, AlreadyTaken, AlreadyTaken, AlreadyTaken}));
    // With the whole set claimed the panel waits for the refresh date and no longer for a next
    // step.
    EXPECT_EQ(panel->State(), TimeBasedRewardedStates::WaitingNextRefreshDate);
    EXPECT_FALSE(Shown("ClaimNow")) << "no ad hurries the refresh";
    // The refresh counts from the land's load before the fourth claim, 18 minutes before it.
    EXPECT_EQ(Timer(), "11h 41m");

    Clock(43200);
    EXPECT_EQ(States(), (std::vector{Claimable, Locked, Locked, Locked}));
    Press("Claim");
    // The count runs on over the refresh, from 4 to 5, though the slots begin again at the first.
    EXPECT_EQ(panel->Record().claimedRewardCount, 5);
}

TEST_F(ShopTest, AnAdClaimsTheNextStepAtOnceOnlyWhenWatchedThrough) {
    OpenShop();
    Press("Claim");
    // An ad broken off leaves the count at 1; the same button works again for the next ad.
    ads->isWatchedThrough = false;
    Press("ClaimNow");
    EXPECT_EQ(panel->Record().claimedRewardCount, 1);
    ads->isWatchedThrough = true;
    Press("ClaimNow");
    EXPECT_EQ(panel->Record().claimedRewardCount, 2);
    EXPECT_EQ(States(), (std::vector{AlreadyTaken, AlreadyTaken, Locked, Locked}));
    EXPECT_EQ(Timer(), "06m 00s") << "the wait starts again from the ad";
}

// Clock jumps, back or forth, and a restart never give a step twice nor take back one claimed.
TEST_F(ShopTest, ClockJumpsAndRestartsNeitherRepeatNorLoseAClaim) {
    OpenShop();
    Press("Claim");
    // An hour before the claim was made: the first step must stay taken and the second must not
    // open.
    Clock(-3600);
    EXPECT_EQ(States(), (std::vector{AlreadyTaken, Locked, Locked, Locked}));
    Press("Claim");
    EXPECT_EQ(panel->Record().claimedRewardCount, 1);

    // Plays the restart: the record goes out to the save store and back, and Wire then loads it
    // into the same scene.
    Shared<ExtraDataHandler>().Save();
    Shared<ExtraDataHandler>().SaveToSaveStore();
    Shared<ExtraDataHandler>().LoadFromSaveStore();
    Wire();
    EXPECT_EQ(panel->Record().claimedRewardCount, 1);
    EXPECT_EQ(States(), (std::vector{AlreadyTaken, Locked, Locked, Locked}));
    // 3600 s bring the clock back to the moment of the claim, and 361 s go just past the wait.
    Clock(3600 + 361);
    EXPECT_EQ(States(), (std::vector{AlreadyTaken, Claimable, Locked, Locked}));
}

TEST_F(ShopTest, ADuckStepGoesToTheTapToClaimWindowWithItsSecondsAndBoost) {
    // Key 1 is the first step here, as the single claim below shows, whereas Slots() counts from
    // 0. The entry must be in place before Wire, because SetUp has already wired the panel with
    // the default steps.
    RemoteConfigData::Configs().timeBasedRewards[1] = {.RewardType = DailyRewardType::Duck, .Value = 30};
    Wire();
    OpenShop();
    Press("Claim");
    // Put back ahead of the ASSERT, which leaves the test when it fails and would keep the duck in
    // the static configuration.
    RemoteConfigData::Configs().timeBasedRewards = RemoteConfig::DefaultTimeBasedRewards();
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_EQ(prizes[0].type, DailyRewardType::Duck);
    EXPECT_EQ(prizes[0].amount, 30);
    // The entry above sets only a type and a value; the boost and the picture are filled in
    // elsewhere.
    EXPECT_EQ(prizes[0].speedBoost, 2);
    EXPECT_NE(prizes[0].picture, nullptr);
}

TEST_F(ShopTest, TheButtonIsHandedOutOnceAndKeptAndTheWindowSlidesAway) {
    ShopButton& button = ContentWorld::Find("ShopButton").Require<ShopButton>();
    EXPECT_FALSE(button.GetObject().IsActiveSelf());
    button.MakeAvailable();
    EXPECT_TRUE(button.GetObject().IsActiveSelf());
    Shared<ExtraDataHandler>().Save();
    // Both are cleared by hand after the save, so that only the loaded record can bring them back.
    button.isAvailable = false;
    button.GetObject().SetActive(false);
    Wire();
    EXPECT_TRUE(button.isAvailable);
    EXPECT_TRUE(button.GetObject().IsActiveSelf());

    OpenShop();
    ContentWorld::Find("PopUps/Shop/Window/Content/Close").Require<Button>().onClick();
    // The window counts as closed from the click on, while its object gets 60 frames to slide out
    // before it must be inactive.
    EXPECT_FALSE(shop->IsOpen());
    run.Step(60);
    EXPECT_FALSE(ContentWorld::Find("PopUps/Shop/Window").IsActiveSelf());
}

TEST_F(ShopTest, SwitchedOffRemotelyThePanelHides) {
    // Read during Wire, so it can be set back right after it, before the checks.
    RemoteConfigData::Configs().isTimeBasedRewardsActive = false;
    Wire();
    RemoteConfigData::Configs().isTimeBasedRewardsActive = true;
    EXPECT_FALSE(ContentWorld::Find("PopUps/Shop/Window/Content/Scroll/List/Free").IsActiveSelf());
    // The panel's component sits on the shop's own object, so only the Free section may be
    // switched off.
    EXPECT_TRUE(panel->GetObject().IsActiveSelf()) << "the shop itself stays";
}

} // namespace
