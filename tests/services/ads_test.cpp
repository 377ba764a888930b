#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/core/popups/base_pop_up.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/remote_config_data.h"
#include "services/ads/ad_controller.h"
#include "services/ads/ad_placeholder.h"
#include "tests/support/ad_world.h"
#include "tests/support/field_setter.h"
#include "tests/support/scripted_mediation.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using namespace VornikStudio;
using Testing::Answers;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ScriptedMediation;

// The scripted service takes the place of the real mediation, so nothing is reported unless a test
// calls one of its Report methods.
class ScriptedAdsTest : public testing::Test {
protected:
    // The service is put into the host here, ahead of any StartAds call, so that the manager meets
    // the scripted one when it starts.
    ScriptedAdsTest() : sdk(world.test.host.Provide<Platform::AdMediation, ScriptedMediation>()) {}

    // Started, initialised and with an ad loaded.
    MediationAdsManager& ReadyAds() {
        // The order matters: the initialised report makes the manager ask for its first ad, and
        // the loaded report then answers that request.
        MediationAdsManager& ads = world.StartAds();
        sdk.ReportInitialized();
        sdk.ReportLoaded();
        return ads;
    }

    // The services the local analytics file heard from, with the event names.
    std::vector<std::string> Reports() const {
        // Lines are kept in the order they were written, so a test can check the sequence across
        // services. A line without either field throws and fails the test.
        std::vector<std::string> reports;
        for (const std::string& line : world.AnalyticsLines()) {
            const nlohmann::ordered_json report = nlohmann::ordered_json::parse(line);
            reports.push_back(report.at("service").get<std::string>() + " " + report.at("event").get<std::string>());
        }
        return reports;
    }

    // Must stay declared before sdk, whose initialiser already uses the host inside it.
    Testing::AdWorld world;
    ScriptedMediation& sdk;
};

// Covers the two early refusals: before the service has reported in, and after that while the
// first ad is still loading.
TEST_F(ScriptedAdsTest, NoAdIsShownBeforeTheServiceIsReadyAndHasAnAdLoaded) {
    MediationAdsManager& ads = world.StartAds();
    EXPECT_EQ(AdsManager::Instance().Get(), &ads);
    EXPECT_EQ(sdk.initializeCalls, 1);
    EXPECT_EQ(sdk.extraParameters.at("zephrin_sdk_version"), "0.3.7");

    int initialised = 0;
    const Engine::Tracked listener;
    ads.onAdsManagerInitialized.Subscribe(&listener, [&] { ++initialised; });
    Answers early;
    ads.DisplayRewardedAd(early.Callback());
    EXPECT_THAT(early.given, ElementsAre(false)) << "answered before the call returns";

    // No frame is stepped here: the ready flag, the event and the first load request all have to
    // follow within the report itself.
    sdk.ReportInitialized();
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(sdk.loads, 1) << "the first ad starts loading";

    // The load was requested but not reported finished, so the show is refused before it reaches
    // the service, which the zero shows confirm.
    Answers loading;
    ads.DisplayRewardedAd(loading.Callback());
    EXPECT_THAT(loading.given, ElementsAre(false));
    EXPECT_EQ(sdk.shows, 0);
}

TEST_F(ScriptedAdsTest, EachShowIsAnsweredOnceOnALaterFrameByWhicheverNotificationComesFirst) {
    // One way for a show to end: the notifications to fire, in order, and the single answer the
    // caller must get.
    struct Case {
        std::string_view name;
        std::function<void(ScriptedMediation&)> finish;
        bool expected;
    };
    // The first notification settles the answer. In the second case hidden comes first and gives
    // false, and the reward after it neither changes that nor adds a second answer.
    const std::vector<Case> cases{
        {"reward, then closed", [](ScriptedMediation& s) { s.ReportReward(), s.ReportHidden(); }, true},
        {"closed, then a late reward", [](ScriptedMediation& s) { s.ReportHidden(), s.ReportReward(); }, false},
        {"closed early", [](ScriptedMediation& s) { s.ReportHidden(); }, false},
    };
    MediationAdsManager& ads = ReadyAds();
    for (const Case& test : cases) {
        // The close in the pass before only started a new load, so it has to be reported finished
        // or the next show would be refused. The count is taken after this, so it measures one
        // case alone.
        sdk.ReportLoaded();
        const int loadsBefore = sdk.loads;
        Answers answers;
        ads.DisplayRewardedAd(answers.Callback());
        test.finish(sdk);
        EXPECT_THAT(answers.given, IsEmpty()) << test.name << ": the answer waits for the main thread's next frame";
        world.test.Step();
        EXPECT_THAT(answers.given, ElementsAre(test.expected)) << test.name;
        // Exactly one more load is expected with or without a reward, so a reward must not start a
        // load of its own.
        EXPECT_EQ(sdk.loads, loadsBefore + 1) << test.name << ": closing loads the next ad";
    }
}

TEST_F(ScriptedAdsTest, ASecondShowWhileOneWaitsIsRefusedAndTheFirstCallerStillGetsItsAnswer) {
    MediationAdsManager& ads = ReadyAds();
    Answers first;
    Answers second;
    ads.DisplayRewardedAd(first.Callback());
    sdk.isReady = true; // A service that would happily show another.
    ads.DisplayRewardedAd(second.Callback());
    // Refused at once, and the service saw a single show, so the readiness it claims does not get
    // past the show in progress.
    EXPECT_THAT(second.given, ElementsAre(false));
    EXPECT_EQ(sdk.shows, 1);

    // Finishing the first show must answer only its own caller: the second list still holds its
    // one refusal afterwards.
    sdk.ReportReward();
    sdk.ReportHidden();
    world.test.Step();
    EXPECT_THAT(first.given, ElementsAre(true));
    EXPECT_THAT(second.given, ElementsAre(false));
}

TEST_F(ScriptedAdsTest, FailedLoadsAreRetriedEverSlowerUpToAMinuteAndASuccessStartsOver) {
    // The delay is two to the power of the failures, held from the sixth on: 5 failures give 32
    // seconds, 6 give 64 and 9 still give 64.
    for (const auto& [failures, seconds] : std::vector<std::pair<int, float>>{{1, 2}, {5, 32}, {6, 64}, {9, 64}})
        EXPECT_EQ(MediationAdsManager::RetryDelay(failures), seconds) << failures << " failures";

    MediationAdsManager& ads = world.StartAds();
    sdk.ReportInitialized();
    // Two failures without a frame between them leave two retries waiting, of two and four
    // seconds, both counted from this moment.
    sdk.ReportLoadFailed();
    sdk.ReportLoadFailed();
    EXPECT_EQ(ads.retryAttempt, 2);
    const int loads = sdk.loads;
    // At 60 frames a second, 122 frames pass the two-second mark with two to spare. The 120 after
    // them reach frame 242, just past the four-second mark at 240.
    world.test.Step(60 * 2 + 2);
    EXPECT_EQ(sdk.loads, loads + 1) << "the first retry, after two seconds";
    world.test.Step(60 * 2);
    EXPECT_EQ(sdk.loads, loads + 2) << "the second, after four";
    // A loaded ad clears the failure count, so a later failure would start again from the shortest
    // delay.
    sdk.ReportLoaded();
    EXPECT_EQ(ads.retryAttempt, 0);
}

// Attribution hears of each paid impression, while the app analytics depend on the remote values
// being ready and on the network.
TEST_F(ScriptedAdsTest, APaidImpressionReachesAttributionAlwaysAndAppAnalyticsOnceTheRemoteValuesAreIn) {
    ReadyAds();
    sdk.ReportRevenue();
    world.test.Step();
    EXPECT_THAT(Reports(), ElementsAre("attribution ad_revenue")) << "not ready yet";

    RemoteConfigData::MarkReady();
    sdk.ReportRevenue();
    world.test.Step();
    // From here the impression comes from a network with AdMob in its name, which needs a remote
    // switch of its own before the app analytics hear of it.
    sdk.ad.networkName = "SomeAdMobBidder";
    sdk.ReportRevenue();
    world.test.Step();
    RemoteConfigData::Configs().isAdmobImpressionActive = true;
    sdk.ReportRevenue();
    world.test.Step();
    // Four revenue reports give six lines: one before the remote values are ready, two after, one
    // for the filtered network and two once its switch is on.
    EXPECT_THAT(Reports(), ElementsAre("attribution ad_revenue", "attribution ad_revenue", "app ad_impression",
                                       "attribution ad_revenue", "attribution ad_revenue", "app ad_impression"))
        << "the filtered network's impression reaches the app analytics only while its remote switch is on";
    const nlohmann::ordered_json impression = nlohmann::ordered_json::parse(world.AnalyticsLines()[2]);
    EXPECT_EQ(impression["parameters"].dump(), R"({"ad_platform":"Mediation","ad_source":"Sample Network",)"
                                               R"("ad_unit_name":"00000000000000a1","ad_format":"Rewarded",)"
                                               R"("value":0.25,"currency":"USD"})");
    const nlohmann::ordered_json revenue = nlohmann::ordered_json::parse(world.AnalyticsLines()[1]);
    EXPECT_EQ(revenue["callbackParameters"].dump(),
              R"({"ad_format":"Rewarded","network_placement":"slot","creative_id":"creative","zephrin_id":""})");
}

TEST_F(ScriptedAdsTest, WithRewardedAdsSwitchedOffRemotelyNothingLoadsAndEveryShowIsRefused) {
    // Set before the manager starts, because the initialised report would otherwise request the
    // first ad.
    RemoteConfigData::Configs().isRewardedActive = false;
    MediationAdsManager& ads = world.StartAds();
    sdk.ReportInitialized();
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(sdk.loads, 0);
    // With the manager initialised and the service claiming an ad, the remote switch is the only
    // thing left that can refuse the show.
    sdk.isReady = true;
    Answers answers;
    ads.DisplayRewardedAd(answers.Callback());
    EXPECT_THAT(answers.given, ElementsAre(false));
}

TEST_F(ScriptedAdsTest, ASecondLayerTakesOverAtOnceAndTheLandsControllerCompletesTheTutorialCondition) {
    MediationAdsManager& first = world.StartAds();
    Engine::Object& firstObject = first.GetObject();
    // Started while the first layer is still alive. The newcomer becomes the instance and the
    // older object is switched off with no frame between.
    MediationAdsManager& second = world.StartAds();
    EXPECT_EQ(AdsManager::Instance().Get(), &second);
    EXPECT_FALSE(firstObject.IsActive()) << "switched off in the same frame";

    // Added unfulfilled, so it holds interstitials back until the controller completes it. The
    // controller is not handed a manager, yet it has to reach the second one.
    second.interstitialAdConditionHandler.AddNewCondition("targetTutorialCompleted", false);
    EXPECT_FALSE(second.interstitialAdConditionHandler.IsAllConditionsFulfilled());
    AdController controller;
    controller.Initialize();
    controller.SetInterstitialConditionToComplete();
    EXPECT_TRUE(second.interstitialAdConditionHandler.IsAllConditionsFulfilled());
}

TEST_F(ScriptedAdsTest, InterstitialsWaitWhileAPopUpOfTheLandIsOpenAndNotAfterTheLandHasGone) {
    MediationAdsManager& ads = world.StartAds();
    // Looks the condition up by its key on each call, so it reads the present state. The entry has
    // to be in the list by then, as the result is dereferenced directly.
    const auto popUpsClosed = [&] {
        const auto& conditions = ads.interstitialAdConditionHandler.Conditions();
        return std::ranges::find(conditions, AdsManager::kGamePopUpsClosed, &AdCondition::conditionKey)
            ->isConditionFulfilled;
    };

    // Builds a small land by hand: a canvas with its overlay, and one Shop pop-up with content and
    // a close button. SetFields fills in the references before SetReference and Initialize run.
    Engine::Object& land = Engine::Object::Create("PopUpCanvas");
    PopUpCanvas& canvas = land.Add<PopUpCanvas>();
    Testing::SetFields(canvas, {{"overlayImage", &Engine::Object::Create("Overlay", &land).Add<Engine::Image>()}});
    Engine::Object& shop = Engine::Object::Create("Shop", &land);
    BasePopUp& popUp = shop.Add<BasePopUp>();
    Engine::Object& content = Engine::Object::Create("Content", &shop);
    Testing::SetFields(popUp, {{"popUpType", static_cast<int>(PopUpTypes::Shop)},
                               {"popUpTransform", &content},
                               {"closeButton", &Engine::Object::Create("Close", &shop).Add<Engine::Button>()}});
    canvas.SetReference();
    canvas.Initialize();

    // Opening and closing both have to reach the condition within the call, as no frame is stepped
    // before the checks.
    canvas.OpenPopUp(PopUpTypes::Shop);
    EXPECT_FALSE(popUpsClosed());
    canvas.ClosePopUp(PopUpTypes::Shop);
    EXPECT_TRUE(popUpsClosed());

    canvas.OpenPopUp(PopUpTypes::Shop);
    // Nobody closes the pop-up here. The ads manager outlives the land, so a condition left
    // unfulfilled would hold interstitials back with no pop-up remaining to close.
    land.Destroy();
    world.test.Step();
    EXPECT_TRUE(popUpsClosed()) << "the land went with its pop-up open";
}

TEST(AdConditionHandlerTest, SetAndRemoveReachTheFirstEntryOfAKeyAndAnEmptyListHolds) {
    const Engine::Tracked listener;
    AdConditionHandler handler;
    int raised = 0;
    handler.onAllConditionFulfilled.Subscribe(&listener, [&] { ++raised; });
    // An empty list counts as fulfilled, and asking is what raises the event, so two questions
    // raise it twice.
    EXPECT_TRUE(handler.IsAllConditionsFulfilled());
    EXPECT_TRUE(handler.IsAllConditionsFulfilled());
    EXPECT_EQ(raised, 2) << "raised by every yes";

    // A key may be added twice and both entries are kept. One unfulfilled entry is enough for a
    // no.
    handler.AddNewCondition("x", false);
    handler.AddNewCondition("x", true);
    EXPECT_FALSE(handler.IsAllConditionsFulfilled());
    // Neither call matches an entry, and neither adds one: after one removal below, a single entry
    // is left of the two.
    handler.SetCondition("X", true);
    handler.SetCondition("never added", true);
    EXPECT_FALSE(handler.IsAllConditionsFulfilled()) << "keys keep their letter case";
    handler.SetCondition("x", true);
    EXPECT_TRUE(handler.IsAllConditionsFulfilled());
    // Only the first entry turns false and is then removed, so the one that remains is the second,
    // still fulfilled.
    handler.SetCondition("x", false);
    handler.RemoveCondition("x");
    ASSERT_EQ(handler.Conditions().size(), 1u);
    EXPECT_TRUE(handler.Conditions()[0].isConditionFulfilled) << "the first entry went";
    // Two from the empty list and one from the yes above; the answers of no raised nothing.
    EXPECT_EQ(raised, 3);
}

// The local service, with its placeholder card on the screen.
class PlaceholderAdsTest : public testing::Test {
protected:
    Testing::AdWorld world;
};

TEST_F(PlaceholderAdsTest, WatchingThePlaceholderToItsEndEarnsTheRewardAndClosingItEarlyDoesNot) {
    MediationAdsManager& ads = world.StartAds();
    EXPECT_FALSE(ads.IsInitialized()) << "never ready inside Init";
    // The local service reports back on later frames, and two are enough for both initialising and
    // loading.
    world.test.Step(2);
    ASSERT_TRUE(ads.IsInitialized());
    ASSERT_TRUE(ads.IsRewardedAdsReady());

    Answers watched;
    ads.DisplayRewardedAd(watched.Callback());
    ASSERT_NE(ads.Placeholder(), nullptr);
    EXPECT_TRUE(ads.Placeholder()->GetObject().IsActive());
    EXPECT_FALSE(ads.IsRewardedAdsReady()) << "not ready again until reloaded";
    // The countdown lasts more than two seconds: after 120 frames there is no answer, and 65
    // frames later the reward has been given and the card is hidden.
    world.test.Step(60 * 2);
    EXPECT_THAT(watched.given, IsEmpty()) << "still counting down";
    world.test.Step(60 * 1 + 5);
    EXPECT_THAT(watched.given, ElementsAre(true));
    EXPECT_FALSE(ads.Placeholder()->GetObject().IsActive());

    world.test.Step(2);
    ASSERT_TRUE(ads.IsRewardedAdsReady());
    Answers closed;
    ads.DisplayRewardedAd(closed.Callback());
    world.test.Step(30);
    // Runs the button's handler directly, half a second into the countdown, so no pointer input is
    // needed.
    ads.Placeholder()->GetObject().Find("Panel/CloseButton")->Require<Engine::Button>().onClick();
    world.test.Step(2);
    EXPECT_THAT(closed.given, ElementsAre(false));
    EXPECT_FALSE(ads.Placeholder()->GetObject().IsActive());
}

TEST_F(PlaceholderAdsTest, TheLocalServiceOffersNoFillAndFailingShowsForTrials) {
    MediationAdsManager& ads = world.StartAds();
    auto& local = dynamic_cast<Platform::LocalAdMediation&>(ads.Sdk());
    // Set before the first frame is stepped, so that the very first load already comes back
    // without an ad.
    local.isFillMissing = true;
    world.test.Step(3);
    EXPECT_FALSE(ads.IsRewardedAdsReady());
    EXPECT_EQ(ads.retryAttempt, 1);

    local.isFillMissing = false;
    // One failure means a retry after two seconds, which is 120 frames; the three extra leave room
    // for the load to report back.
    world.test.Step(60 * 2 + 3);
    ASSERT_TRUE(ads.IsRewardedAdsReady());
    // The ad is loaded and the show accepted, so this failure is answered on the next frame and
    // not inside the call.
    local.isDisplayFailing = true;
    Answers failed;
    ads.DisplayRewardedAd(failed.Callback());
    world.test.Step();
    EXPECT_THAT(failed.given, ElementsAre(false));
}

} // namespace

namespace {

// The key must stay out of the message because error text tends to end up in logs. Both fields are
// named in one message, so checking goes on past the first bad one.
TEST(AdSettingsTest, AMalformedKeyOrAdUnitIsAnErrorThatNamesTheFileAndFieldButNotTheValue) {
    Testing::AdWorld world;
    std::filesystem::create_directories(world.extraContent.Path() / "services");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // StartAds reads it. The ad unit differs from the one in the impression test only by its
    // capital A.
    std::ofstream(world.extraContent.Path() / "services/mediation_ads_manager.json") << R"({
        "name": "MediationAdsManager",
        "components": { "MediationAdsManager": {
            "sdkKey": "short-secret", "rewardedAdUnitIds": ["00000000000000A1"], "placeholder": "ui/ads/placeholder" } }
    })";
    try {
        // Has to throw; if it returns, the next line records the failure.
        world.StartAds();
        ADD_FAILURE() << "loaded";
    } catch (const std::exception& error) {
        const std::string message = error.what();
        EXPECT_THAT(message, testing::HasSubstr("services/mediation_ads_manager"));
        EXPECT_THAT(message, testing::HasSubstr("sdkKey"));
        EXPECT_THAT(message, testing::HasSubstr("rewardedAdUnitIds"));
        EXPECT_THAT(message, testing::Not(testing::HasSubstr("short-secret")));
    }
}

} // namespace
