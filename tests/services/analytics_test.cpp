/*
 * Sends events through the analytics manager and the land's event senders, then reads them back
 * from the local analytics file, where each line names a service and an event. The tests in
 * AnalyticsTest call the manager directly. SendersTest adds a land event handler that asks for the
 * player's area through a callback, so changing the area changes the reports that follow. Expected
 * lists are in sending order, one list for each service.
 */
#include "engine/content/content.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/settings/game_settings.h"
#include "framework/core/shell/shell_analytics.h"
#include "framework/idle/economy/currency.h"
#include "services/events/land_event_handler.h"
#include "tests/support/ad_world.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using namespace VornikStudio;
using namespace Game::BrindelleEvents;
using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public testing::Test {
protected:
    // What the named service heard, in order: event names, or whole lines.
    std::vector<std::string> Heard(std::string_view service) const {
        // Lines of other services are skipped and the order is kept, so an event that goes to two
        // services is checked in two separate lists.
        std::vector<std::string> names;
        for (const std::string& line : world.AnalyticsLines())
            if (const nlohmann::json report = nlohmann::json::parse(line); report.at("service") == service)
                names.push_back(report.at("event"));
        return names;
    }

    Testing::AdWorld world;
};

TEST_F(AnalyticsTest, ADesignEventIsNamedFromItsPartsAndShortenedForTheAppAnalytics) {
    AnalyticsManager& analytics = *world.analytics;
    // For the app analytics, farm:stand_2 becomes farm:st_2 and then farm:two, as the second group
    // matches what the first one left. Afterwards inner underscores go and colons turn into
    // underscores, giving farm_two_upgrade_money_nolevel.
    analytics.abbreviationGroup = {{"stand", "st"}, {"st_2", "two"}, {"ab", "ab_"}};
    EXPECT_TRUE(analytics.TrySendingEvent("farm", "Stand_2", EventCategory::Upgrade, CostType::Currency,
                                          EventOutcome::No_Level));
    // Without groups the parts are still lowercased, and the underscores inside them vanish from
    // the app name only: p_cafe stays whole in the design event and becomes pcafe for the app.
    analytics.abbreviationGroup = {};
    analytics.TrySendingEvent("p_cafe", "Milk_Band_stand", EventCategory::DailyQuest, CostType::Free,
                              EventOutcome::ReBuy);
    // The first group cuts the area off and the second removes all that is left. The app analytics
    // get nothing, while the design event goes out under its full name.
    analytics.abbreviationGroup = {{"farm:", ""}, {"x:upgrade:money:no_level", ""}};
    analytics.TrySendingEvent("farm", "x", EventCategory::Upgrade, CostType::Currency, EventOutcome::No_Level);

    EXPECT_THAT(Heard("design"),
                ElementsAre("farm:stand_2:upgrade:money:no_level", "p_cafe:milk_band_stand:daily_quest:free:rebuy",
                            "farm:x:upgrade:money:no_level"));
    EXPECT_THAT(Heard("app"),
                ElementsAre("farm_two_upgrade_money_nolevel", "pcafe_milkbandstand_dailyquest_free_rebuy"))
        << "groups apply in order, each to what the last left; a name that comes out empty is not sent";

    // The switch stops the event before any service hears of it, and the return value tells the
    // caller so.
    analytics.IsAnalyticsOff = true;
    EXPECT_FALSE(analytics.TrySendingEvent("farm", "y", EventCategory::Other, CostType::Other, EventOutcome::Show));
    EXPECT_EQ(Heard("design").size(), 3u);
}

TEST_F(AnalyticsTest, ImpressionsAndMilestonesGoOnlyWhereTheyAreMeantTo) {
    std::vector<std::string> relayed;
    // Stands in for the publishing SDK and notes the key and the number of parameters it was
    // handed.
    Publishing().adImpression = [&](const std::string& key, const ImpressionParameters& parameters) {
        relayed.push_back(fmt::format("{} with {}", key, parameters.size()));
    };
    Publishing().installId = [] { return std::string("install-7"); };
    // Covers text, a whole number and a flag, plus an empty value and a single character, two
    // kinds the app analytics do not take.
    const ImpressionParameters parameters{
        {"text", std::string("a")}, {"whole", 3}, {"flag", true}, {"nothing", std::any()}, {"odd", 'c'}};
    world.analytics->SendAdImpressionEvent("ad_impression", &parameters, false);
    EXPECT_THAT(Heard("app"), IsEmpty()) << "the publishing SDK alone";
    world.analytics->SendAdImpressionEvent("ad_impression", &parameters, true);
    // The last argument adds the app analytics and does not replace the relay, which gets the full
    // five parameters both times.
    EXPECT_THAT(relayed, ElementsAre("ad_impression with 5", "ad_impression with 5"));
    // The flag is written as the text True, not as a JSON boolean, and the last two values are
    // missing.
    const nlohmann::ordered_json logged = nlohmann::ordered_json::parse(world.AnalyticsLines().back());
    EXPECT_EQ(logged["parameters"].dump(), R"({"text":"a","whole":3,"flag":"True"})")
        << "values of no type the app analytics take are left out";

    // A null token sends nothing, so the attribution list below holds only the second call.
    world.analytics->SendProgressRewardedEvent(nullptr);
    const std::string token = "abc123";
    world.analytics->SendProgressRewardedEvent(&token);
    ASSERT_THAT(Heard("attribution"), ElementsAre("abc123"));
    const nlohmann::ordered_json milestone = nlohmann::ordered_json::parse(world.AnalyticsLines().back());
    // The id comes from the installId hook set above.
    EXPECT_EQ(milestone["callbackParameters"].dump(), R"({"zephrin_id":"install-7"})");
    EXPECT_EQ(milestone["partnerParameters"].dump(), R"({"game_version":"2.18.0"})");
}

// Adds a land event handler whose senders ask the fixture for the player's area.
class SendersTest : public AnalyticsTest {
protected:
    SendersTest() {
        world.analytics->abbreviationGroup = {};
        events = &Engine::Object::Create("LandEventHandler").Add<LandEventHandler>();
        events->SetReferences();
        // The callback reads the member each time it is asked, so a test moves the player just by
        // assigning to area.
        events->InjectMapReferences([this] { return area; });
    }

    // The scene object owns the component; this pointer only refers to it.
    LandEventHandler* events = nullptr;
    std::string area = "cafe";
};

TEST_F(SendersTest, EachReportIsSentUnderItsOwnNameInThePlayersCurrentArea) {
    const CharacterEventSender& characters = events->GetCharacterEventSender();
    const OtherEventSender& other = events->GetOtherEventSender();
    // Upgrade levels are reported one higher than they are passed: level 0 gives back_capacity_1
    // and level 2 gives income_3. The farmer's number 1 is sent as it stands.
    characters.SendCashierBuyEvent("Cashier_1", 0);
    characters.SendCharacterHireEvent("farmer", 1, CostType::Currency);
    characters.SendCharacterUpgradeEvent("player", CharacterUpgradeType::back_capacity, 0, CostType::Free);
    characters.SendFeatureUpgradeEvent("economy", FeatureUpgradeType::Income, 2, CostType::Rewarded);
    events->dailyObjectiveEventSender->SendTimeBasedRewardEvent(2, 4, CostType::Free);
    events->dailyObjectiveEventSender->SendQuestEvent(3, 1, EventOutcome::Show);
    events->plommiEventSender->SendSceneChangeNoLevelEvent("plommi", EventCategory::Zone);
    // Later reports carry p_farm, apart from two: the pop-up that is given kFarmArea and the map
    // event, which both go out under farm.
    area = "p_farm";
    other.SendUpgradePopupEvent("upgrade_zone", EventCategory::Zone, EventOutcome::Skip, kFarmArea);
    other.SendUpgradePopupEvent("upgrade_zone", EventCategory::Offer, EventOutcome::Show);
    other.SendRewardedPointEvent(3, EventOutcome::Pass);
    other.SendMapEvent("map", EventOutcome::Click);
    // The update prompt is heard through the shell; the contact report is not sent anywhere.
    ShellAnalytics::onEvent()("update", OfferOutcome::No_Level);
    ShellAnalytics::onEvent()("contact_us_clicked", OfferOutcome::Click);
    // The area comes from the argument here, not from the callback, and the point is chosen by it:
    // cafe reports cafe_point and p_cafe reports farm_point.
    events->PlayerAreaSender().SendYourLastLocation("cafe");
    events->PlayerAreaSender().SendYourLastLocation("p_cafe");

    // Fifteen calls give fourteen lines, as the contact report leaves none.
    EXPECT_THAT(Heard("design"),
                ElementsAre("cafe:cashier_1:hire:free:no_level", "cafe:farmer_1:hire:money:no_level",
                            "cafe:player_back_capacity_1:upgrade:free:no_level",
                            "cafe:economy_income_3:upgrade:rewarded:no_level",
                            "cafe:time_offer_2x4:time_offer:free:no_level", "cafe:quest_3x1:daily_quest:other:show",
                            "cafe:plommi:zone:other:no_level", "farm:upgrade_zone:zone:other:skip",
                            "p_farm:upgrade_zone:offer:other:show", "p_farm:rewarded_point_3:offer:other:pass",
                            "farm:map:other:other:click", "p_farm:update:offer:other:no_level",
                            "cafe:cafe_point:other:other:no_level", "p_cafe:farm_point:other:other:no_level"));
}

TEST_F(SendersTest, TheBuildingUpgradeIsFreeUntilALevelWithAPriceIsBought) {
    LevelUpgradeList line;
    // The first level costs nothing and the second costs 50.
    line.list = {IdleUpgradeSlot{.cost = {.amount = 0}}, IdleUpgradeSlot{.cost = {.amount = 50}}};
    // The level counts what has been bought, so the price looked at is that of slot level - 1:
    // level 2 reads the 50 and level 1 the 0.
    const auto costOf = [&](int level, CostType given) {
        line.level = level;
        return BuildingEventSender::UpgradeCostType(line, given);
    };
    EXPECT_EQ(costOf(0, CostType::Currency), CostType::Free) << "nothing bought yet";
    EXPECT_EQ(costOf(1, CostType::Currency), CostType::Free) << "the bought level cost nothing";
    EXPECT_EQ(costOf(2, CostType::Currency), CostType::Currency);
    EXPECT_EQ(costOf(3, CostType::Currency), CostType::Free) << "beyond the list";
    // A rewarded upgrade keeps its cost type; the price list only decides between free and
    // currency.
    EXPECT_EQ(costOf(0, CostType::Rewarded), CostType::Rewarded);
}

TEST_F(SendersTest, LifetimeDiamondsSendEachThresholdOnceAndAreKeptInTheExtraData) {
    Currency& diamond = *GameSettings::Current().diamondCurrency;
    Currency& ticket = *GameSettings::Current().ticketCurrency;
    // Saved before Initialize, which reads the lifetime amount back from the extra data.
    Shared<ExtraDataHandler>().SaveExtraData(DiamondEventSender::kLifeTimeKey, 3);
    DiamondEventSender& diamonds = events->diamondEventSender;
    // The 5 is listed twice on purpose: the list below expects it to be sent once.
    diamonds.diamondThresholds = {5, 5, 7};
    diamonds.buttonDiamondThresholds = {2};
    events->Initialize();
    ASSERT_EQ(diamonds.LifeTimeCollectedDiamond(), 3);

    // Only diamonds gained count: 3 + 3 makes 6 and passes the 5, while the spending of 4 and the
    // tickets change nothing.
    diamonds.CheckDiamondAmount(diamond, 3);
    diamonds.CheckDiamondAmount(diamond, -4);
    diamonds.CheckDiamondAmount(ticket, 10);
    EXPECT_EQ(diamonds.LifeTimeCollectedDiamond(), 6);
    EXPECT_EQ(Shared<ExtraDataHandler>().LoadExtraData<int>(DiamondEventSender::kLifeTimeKey), 6);
    // 6 + 1 reaches 7 exactly, which is enough to send that threshold.
    diamonds.CheckDiamondAmount(diamond, 1);
    // Spending 1 matches no button threshold and sends nothing. Spending 2 does, and is reported
    // under farm although the player is in the cafe.
    diamonds.CheckButtonSpending(1);
    diamonds.CheckButtonSpending(2);
    EXPECT_THAT(Heard("design"),
                ElementsAre("cafe:diamond_5:other:other:no_level", "cafe:diamond_7:other:other:no_level",
                            "farm:diamond_button_2:other:diamond:no_level"));
}

} // namespace
