/*
 * Checks that the daily reward window claims a day only after its rewarded ad reports success. The
 * fixture loads the pop-up canvas from the game's content, hands a fake ad service to AdsManager
 * and opens the daily reward pop-up. Pressing Double leaves a completion waiting in the fake, and
 * the test delivers the verdict later through Answer, so the state between press and answer can be
 * inspected. A claim is watched from two sides: an event counter on the pop-up's controller and
 * the claimed count in the player's record.
 */
#include "engine/ui/controls/button.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/saves/persist_manager.h"
#include "game/features/daily/daily_reward.h"
#include "services/ads/ads_manager.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

// An ad service that answers when the test says, with what the test says.
class AnsweredAds : public AdsManager {
public:
    bool IsInitialized() const override { return true; }
    bool IsRewardedAdsReady() const override { return true; }
    void InitAds() override {}
    void InitRewardedAds() override {}
    void LoadRewarded() override {}
    // The callback is kept rather than run, so the window stays in its waiting state until Answer
    // passes on a verdict.
    void DisplayRewardedAd(Completion callback) override { StoreCompletion(std::move(callback)); }
    void SetGdprConsent(bool) override {}
    void Answer(bool isRewarded) { Complete(isRewarded); }
};

// The game's own board in a canvas of its own, on its first day.
class DailyRewardAd : public testing::Test {
protected:
    DailyRewardAd() {
        run.UseGameContent();
        run.Load(R"([
            { "name": "PersistManager", "components": { "PersistManager": {} } },
            { "name": "PopUpCanvas", "template": "ui/popups/pop_up_canvas",
              "children": [{ "name": "DailyReward", "template": "ui/popups/daily_reward_pop_up" }] }
        ])");
        PersistManager::Instance()->Initialize();
        ads = &Engine::Object::Create("Ads").Add<AnsweredAds>();
        AdsManager::Init(*ads);
        PopUpCanvas& canvas = ContentWorld::Find("PopUpCanvas").Require<PopUpCanvas>();
        canvas.SetReference();
        canvas.Initialize();
        run.TakeErrors(); // This canvas has no tap-to-claim window.
        popUp = &ContentWorld::Find("PopUpCanvas/DailyReward").Require<DailyRewardPopUp>();
        popUp->Controller().onDailyRewardClaimed.Subscribe(ads, [this] { ++claimedEvents; });
        canvas.OpenPopUp(PopUpTypes::DailyRewardPopUp);
        run.Step(40);
    }

    void PressDouble() {
        // Raises the click event directly instead of simulating a tap, so whether the button is
        // interactable has to be asserted separately.
        ContentWorld::Find("PopUpCanvas/DailyReward/Window/Double").Require<Engine::Button>().onClick();
    }

    // Declared first, so the world exists before the constructor body creates objects in it. The
    // pointers below refer to components in that world and own nothing.
    ContentWorld run;
    AnsweredAds* ads = nullptr;
    DailyRewardPopUp* popUp = nullptr;
    int claimedEvents = 0;
};

TEST_F(DailyRewardAd, OnlyAWatchedAdClaimsTheDayAndSaysSo) {
    PressDouble();
    EXPECT_FALSE(ContentWorld::Find("PopUpCanvas/DailyReward/Window/Claim").Require<Engine::Button>().interactable)
        << "both buttons wait for the ad";
    // The refused ad must leave Double usable again, or the second round below could not start
    // from the same window.
    ads->Answer(false);
    EXPECT_EQ(claimedEvents, 0) << "an ad not watched to its end claims nothing";
    EXPECT_EQ(PersistManager::Instance()->ClaimedRewardCount(), 0);
    EXPECT_TRUE(ContentWorld::Find("PopUpCanvas/DailyReward/Window/Double").Require<Engine::Button>().interactable);

    PressDouble();
    ads->Answer(true);
    EXPECT_EQ(claimedEvents, 1);
    EXPECT_EQ(PersistManager::Instance()->ClaimedRewardCount(), 1);
    EXPECT_EQ(popUp->Controller().TargetDay(), 2);
    EXPECT_FALSE(ContentWorld::Find("PopUpCanvas/DailyReward/Window/Double").Require<Engine::Button>().interactable)
        << "the next day is not due yet";
}

} // namespace
