/*
 * Checks how the remote config is built: server values are laid over local defaults, both given as
 * keys with text, and what cannot be used falls back. Each test sets up a settings world, calls
 * Initialize, then reads the result through Configs and the warnings through the world. The config
 * is shared static state that each Initialize builds anew, so a check must follow its own call.
 * The inputs range from small hand-written values, through out-of-range, very deep and very large
 * ones, to the defaults the game ships.
 */
#include "framework/core/remote/remote_config_data.h"

#include "engine/content/content.h"
#include "framework/core/remote/remote_defaults.h"
#include "framework/core/settings/app_settings.h"
#include "tests/support/settings_world.h"

#include <gmock/gmock.h>

namespace {

using namespace VornikStudio;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// What the game ships, in short.
const Platform::RemoteValues kLocalDefaults = {
    {"is_rewarded_active", "true"},
    {"max_zone_show_count", "5"},
    {"camera_configs", R"({"is_open": true, "target_buildings": ["cow_farm"]})"},
};

// The four expected fields cover a bool, a number, a record and a map, so a row can show one key
// falling back while another takes effect, as where maxZoneShowCount is 2 but isCameraOpen stays
// true.
struct Case {
    std::string_view name;
    Platform::RemoteValues remotes;
    bool isRewardedActive;
    int maxZoneShowCount;
    bool isCameraOpen;
    std::size_t dailyRewardDays;
};

TEST(RemoteConfigDataTest, RemoteValuesLieOverTheLocalDefaultsAndBadOnesFallBackToThem) {
    Testing::SettingsWorld world;
    // The 7 reward days are not in kLocalDefaults, so they are what the config holds when neither
    // source names daily_rewards. In the row with "many", is_rewarded_active is well formed and
    // would turn false; it stays true because one bad number holds back its neighbours too.
    const Case cases[] = {
        {"none", {}, true, 5, true, 7},
        {"plain values and records, as text",
         {{"is_rewarded_active", "False"},
          {"max_zone_show_count", " 2 "},
          {"camera_configs", R"({"is_open": false})"},
          {"daily_rewards", R"({"1": {"type": "ticket", "value": 3}})"},
          {"a_key_of_a_later_version", "{"}},
         false,
         2,
         false,
         1},
        {"a bad map or record: that key alone keeps its local default",
         {{"max_zone_show_count", "2"}, {"daily_rewards", "{"}, {"camera_configs", "[1]"}},
         true,
         2,
         true,
         7},
        {"a bad plain value: no remote value applies",
         {{"is_rewarded_active", "false"}, {"daily_rewards", "{}"}, {"max_zone_show_count", "many"}},
         true,
         5,
         true,
         7},
        {"a bad list: no remote value applies",
         {{"max_zone_show_count", "2"}, {"notificationMessages", "{}"}},
         true,
         5,
         true,
         7},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Nothing is reset between rows. The row after the plain values expects isRewardedActive
        // to be true again, so Initialize has to start from the defaults and not from the last
        // result.
        RemoteConfigData::Initialize(test.remotes, kLocalDefaults);
        const RemoteConfig& configs = RemoteConfigData::Configs();
        EXPECT_EQ(configs.isRewardedActive, test.isRewardedActive);
        EXPECT_EQ(configs.maxZoneShowCount, test.maxZoneShowCount);
        EXPECT_EQ(configs.cameraProgressionConfigData.isOpen, test.isCameraOpen);
        EXPECT_EQ(configs.dailyRewards.size(), test.dailyRewardDays);
        EXPECT_EQ(configs.contactUsMail, AppSettings::Current().supportMail);
    }
    // Taken once after the loop, so the warnings of all rows are mixed; hence Contains and not an
    // exact match. The wording differs by outcome: "rejected" for the bad number, "ignored" for
    // the key that alone fell back.
    const std::vector<std::string> warnings = world.TakeWarnings();
    EXPECT_THAT(warnings, Contains(HasSubstr("rejected: max_zone_show_count")));
    EXPECT_THAT(warnings, Contains(HasSubstr("ignored: daily_rewards")));
}

// A server's slips: a number outside its field's sense costs only its own key, which keeps its default, and the
// warning names the key and the field inside it.
TEST(RemoteConfigDataTest, ANumberOutsideItsFieldsRangeIsIgnoredWithAWarningThatNamesIt) {
    Testing::SettingsWorld world;
    // The keys land in fields of different types, so each row brings its own predicate for the
    // value that stands without the remote one. The camera row sends is_open false, yet isOpen
    // must stay true as in kLocalDefaults: one bad number deep in a record drops the whole record.
    const struct {
        std::string_view key;
        std::string_view text;
        std::string_view named;
        std::function<bool(const RemoteConfig&)> keptDefault;
    } cases[] = {
        {"sleeping_customer_timer", "-2147483648",
         "sleeping_customer_timer: expected a number from 1 to 604800, not -2147483648",
         [](const RemoteConfig& configs) { return configs.sleepingCustomerTimer == 40; }},
        {"app_rating_duration", "1e308", "app_rating_duration: expected",
         [](const RemoteConfig& configs) { return configs.appRatingDuration == 0; }},
        {"item_selling_prices", R"({"melvra": [5, 2147483647]})", "item_selling_prices: melvra[1]: expected",
         [](const RemoteConfig& configs) { return configs.itemSellingPrices.empty(); }},
        {"item_selling_prices", R"({"tips": [-3]})", "item_selling_prices: tips[0]: expected",
         [](const RemoteConfig& configs) { return configs.itemSellingPrices.empty(); }},
        {"camera_configs", R"({"is_open": false, "progression_target_size": [{"count": 0, "target_ortho": 1e308}]})",
         "camera_configs: progression_target_size[0].target_ortho: expected a number from 1 to 100, not 1e+308",
         [](const RemoteConfig& configs) { return configs.cameraProgressionConfigData.isOpen; }},
        {"customer_configs", R"({"table_customer_configs": [{"map": "Melvraland", "eating_time": 1e308}]})",
         "customer_configs: table_customer_configs[0].eating_time: expected",
         [](const RemoteConfig& configs) { return configs.customerConfigs.tableCustomerConfigs.empty(); }},
        {"table_cleaning_configs", R"({"is_active": true, "table_cleaning_time": 1e308})",
         "table_cleaning_configs: table_cleaning_time: expected",
         [](const RemoteConfig& configs) { return !configs.tableCleaningConfigs.isActive; }},
        {"features", R"({"income": {"upgrade_list": {"income": [{"cost": {"money_cost": -5}, "value": 2}]}}})",
         "features: income.upgrade_list.income[0].cost.money_cost: expected",
         [](const RemoteConfig& configs) { return configs.remoteFeatureItems.empty(); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.key);
        // is_rewarded_active is true in the local defaults, so reading false afterwards proves
        // that the remote values were still applied and the loss stayed with the key under test.
        RemoteConfigData::Initialize({{"is_rewarded_active", "false"}, {std::string(test.key), std::string(test.text)}},
                                     kLocalDefaults);
        EXPECT_FALSE(RemoteConfigData::Configs().isRewardedActive) << "the other keys apply";
        EXPECT_TRUE(test.keptDefault(RemoteConfigData::Configs()));
        // Taking the warnings in each pass keeps the rows apart: exactly one is allowed, so
        // neither the valid key nor a leftover of the row before may add another.
        EXPECT_THAT(world.TakeWarnings(), ElementsAre(AllOf(HasSubstr("ignored"), HasSubstr(test.named))));
    }

    RemoteConfigData::Initialize({{"item_selling_prices", R"({"melvra": [100000]})"}}, {});
    EXPECT_EQ(RemoteConfigData::Configs().itemSellingPrices.at("melvra"), std::vector<int>{100'000}) << "in range";
}

// Copying or printing a value nested a million deep would overflow the stack.
TEST(RemoteConfigDataTest, AValueNestedAMillionDeepIsIgnoredAndItsWarningIsShort) {
    Testing::SettingsWorld world;
    constexpr int kDepth = 1'000'000;
    const std::string deep = std::string(kDepth, '[') + std::string(kDepth, ']');
    // One deep value is the whole text of its key and the other sits inside a record, so both
    // places are covered. The brackets balance, which leaves depth as the only trouble.
    // max_zone_show_count shows that the rest applies: 2 instead of the local 5.
    RemoteConfigData::Initialize(
        {{"max_zone_show_count", "2"}, {"camera_configs", deep}, {"premium_users", R"({"tester": )" + deep + "}"}},
        kLocalDefaults);
    EXPECT_EQ(RemoteConfigData::Configs().maxZoneShowCount, 2);
    EXPECT_TRUE(RemoteConfigData::Configs().cameraProgressionConfigData.isOpen);
    EXPECT_TRUE(RemoteConfigData::Configs().premiumUsers.empty());
    const std::vector<std::string> warnings = world.TakeWarnings();
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("camera_configs"), HasSubstr("premium_users")));
    // The bound shows that the value was not copied into the warning, since one copy would add
    // about two million characters.
    for (const std::string& warning : warnings)
        EXPECT_LT(warning.size(), 200u) << warning.substr(0, 200);
}

TEST(RemoteConfigDataTest, FiftyThousandPremiumUsersLoadInTheirOrder) {
    Testing::SettingsWorld world;
    constexpr int kUsers = 50'000;
    std::string users = "{";
    for (int user = 0; user < kUsers; ++user)
        users += fmt::format(R"({}"device-{}": "id-{}")", user ? ", " : "", user, user);
    RemoteConfigData::Initialize({{"premium_users", users + "}"}}, {});
    const auto& premiumUsers = RemoteConfigData::Configs().premiumUsers;
    ASSERT_EQ(premiumUsers.size(), std::size_t{kUsers});
    EXPECT_EQ(premiumUsers.begin()->first, "device-0");
    EXPECT_EQ(premiumUsers.at("device-49999").text, "id-49999");
}

TEST(RemoteConfigDataTest, EveryRebuildRaisesReady) {
    Testing::SettingsWorld world;
    int readies = 0;
    const Engine::Tracked listener;
    RemoteConfigData::OnReady().Subscribe(&listener, [&] { ++readies; });
    // "many" is a bad number, so no remote value applies here, and still the event has to be
    // raised. The second call passes nothing at all and raises it again, which makes 2.
    RemoteConfigData::Initialize({{"max_zone_show_count", "many"}}, {});
    RemoteConfigData::Initialize({}, {});
    EXPECT_EQ(readies, 2);
    EXPECT_FALSE(RemoteConfigData::IsReady()); // That is the app-services client's to say.
}

// A land wires itself from these records, and stalls or fails when one is missing or empty.
TEST(RemoteConfigDataTest, TheShippedDefaultsLoadAndHoldWhatTheLandsNeed) {
    Testing::SettingsWorld world;
    // The content has to be open before the asset can be loaded by name. Its values then serve as
    // the local defaults with no remote ones, so the checks below see the config as it is without
    // a server.
    Engine::Shared<Engine::Content>().Open(world.test.types,
                                           {Testing::SettingsWorld::ShippedContent(), world.content.Path()});
    RemoteConfigData::Initialize({}, Engine::LoadAsset<RemoteDefaults>("remote_defaults").Values());
    const RemoteConfig& configs = RemoteConfigData::Configs();

    EXPECT_EQ(configs.melvraDailyQuests.size(), 7u);
    EXPECT_EQ(configs.plommiDailyQuests.size(), 7u);
    for (const auto* quests : {&configs.melvraDailyQuests, &configs.plommiDailyQuests})
        for (const auto& [day, quest] : *quests)
            EXPECT_FALSE(quest.questList.empty()) << day;
    for (const char* land : {"Melvraland", "Plommiland", "Crundaland"})
        EXPECT_TRUE(configs.cleaningSystemConfigs.mapConfigs.contains(land)) << land;
    EXPECT_TRUE(configs.rewardedGainValues.contains("vacuum_cleaner"));
    EXPECT_FALSE(configs.rewardedSpawnGroup.empty());
    EXPECT_FALSE(configs.passSystemConfigs.prizeConfigs.empty());
    // One product covers three fields: if any of them were 0, the whole would be 0 and the check
    // would fail.
    EXPECT_GT(configs.milkTankConfig.generatedMilkPerBottle * configs.milkTankConfig.usedMilkPerCrunda *
                  configs.milkTankConfig.fullMilkAmount,
              0);
    EXPECT_TRUE(configs.tableCleaningConfigs.isActive);
    EXPECT_TRUE(configs.premiumUsers.empty());
    EXPECT_TRUE(configs.isRewardedActive);
    EXPECT_TRUE(configs.isCrundalandActive);
    EXPECT_THAT(world.TakeWarnings(), IsEmpty()) << "every shipped number lies in its field's range";
}

} // namespace
