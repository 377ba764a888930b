/*
 * Maps a remote key's name to code that reads its text into one field of RemoteConfig. Key pairs a
 * name with a member pointer, and ConverterOf picks the converter for the field's type at compile
 * time. An entry's apply runs that converter on a fresh value and moves the result into the config
 * only once reading has succeeded. Plain numbers pass through ParseNumber, which holds them to the
 * range named in the table, and flags through ParseBool. FindRemoteKey owns the table and hands
 * out pointers into it.
 */
#include "framework/core/remote/remote_keys.h"

#include "framework/core/remote/remote_converters.h"
#include "framework/core/remote/remote_ranges.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace VornikStudio {
namespace {

using namespace RemoteRange;
using RemoteText::Reject;
using RemoteText::Trimmed;

// Accepts the two words in any mix of case, so TRUE passes, while 1, yes and an empty text are
// rejected.
bool ParseBool(std::string_view key, std::string_view text) {
    const auto spells = [text](std::string_view word) {
        // The lambda takes unsigned char because std::tolower is undefined for most negative
        // values, which a plain char can hold for non-ASCII bytes.
        return std::ranges::equal(text, word, {}, [](unsigned char letter) { return std::tolower(letter); });
    };
    if (!spells("true") && !spells("false"))
        Reject(key, "true or false");
    return spells("true");
}

template <class Number>
Number ParseNumber(std::string_view key, std::string_view text, NumberRange range) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // For a value too big for its type, from_chars leaves number at zero but still moves stop past
    // the digits. So 99999999999 for a 32-bit int gets through the format check below and is
    // reported as out of range, not as malformed.
    const bool isTooLarge =
        error == std::errc::result_out_of_range && stop == end; // For the type, let alone the field.
    // from_chars also reads inf and nan into floating-point types; isfinite turns those down.
    if ((error != std::errc() && !isTooLarge) || stop != end || !std::isfinite(number))
        Reject(key, std::is_integral_v<Number> ? "a whole number" : "a number");
    // With kTimer, 0.1 to 604800, an int field gets 1 to 604800. The rounding neither admits nor
    // excludes a whole number.
    if constexpr (std::is_integral_v<Number>)
        range = {std::ceil(range.min), std::floor(range.max)}; // So that the warning names whole numbers.
    // isTooLarge has to be tested again, because number is then zero, which a range such as
    // kSeconds holds.
    if (isTooLarge || !range.Holds(static_cast<double>(number)))
        RemoteText::RejectOutOfRange(key, range, text);
    return number;
}

// Flags, numbers and texts: their own text, read strictly.
struct PlainConverter {
    // Key copies this into RemoteKey::rejectsRecord, so the kind of field decides it, not the
    // single key.
    static constexpr bool kRejectsRecord = true;

    // Texts are kept as they come, spaces included, while flags and numbers are trimmed first. The
    // range counts for numbers alone. bool needs its own branch before the numeric one, as
    // from_chars does not read it.
    template <class T>
    static void Read(std::string_view key, std::string_view text, T& field, NumberRange range) {
        if constexpr (std::is_same_v<T, std::string>)
            field = std::string(text);
        else if constexpr (std::is_same_v<T, bool>)
            field = ParseBool(key, Trimmed(text));
        else
            field = ParseNumber<T>(key, Trimmed(text), range);
    }
};

template <class T>
auto ConverterOf() {
    // A requires expression on a template type yields false where the member is absent, so int can
    // be tested here without a compile error.
    constexpr bool isMap = requires {
        typename T::mapped_type;
    };
    constexpr bool isRecord = requires {
        &T::Describe;
    };
    // Only the branch taken is instantiated, which lets the returns differ in type. Key needs
    // nothing but that type, through decltype. Whatever is no map, record, number, flag or
    // std::string, such as a std::vector, ends in the last branch.
    if constexpr (isMap || isRecord)
        return DictionaryConverter{};
    else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
        return PlainConverter{};
    else
        return StringListConverter{};
}

// `range` holds for the value, or for every number in a map or list; records name the ranges of their own fields.
template <class T>
RemoteKey Key(std::string_view name, T RemoteConfig::*field, NumberRange range = {}) {
    using Converter = decltype(ConverterOf<T>());
    // name is captured as a view, so its characters must outlive the entry; the table passes
    // string literals, which do.
    return {name, Converter::kRejectsRecord, [name, field, range](RemoteConfig& config, std::string_view text) {
                // Reading into a fresh value leaves the config as it was when Read throws. It also
                // means that a map or list replaces the old one rather than adding to it.
                T value{};
                Converter::Read(name, text, value, range);
                config.*field = std::move(value);
            }};
}

} // namespace

// Names are matched exactly, case included. The pointer leads into a static table, so callers may
// keep it and must not delete it.
const RemoteKey* FindRemoteKey(std::string_view name) {
    // Built on the first call and constant from then on. A key's spelling is independent of its
    // field's: is_star_system_active fills isActive.
    static const std::vector<RemoteKey> keys{
        Key("notificationMessages", &RemoteConfig::notificationMessages),
        Key("contact_us_mail", &RemoteConfig::contactUsMail),
        Key("is_app_rating_active", &RemoteConfig::isAppRatingActive),
        Key("app_rating_duration", &RemoteConfig::appRatingDuration, kSeconds),
        Key("app_version_group", &RemoteConfig::appVersions),
        Key("premium_users", &RemoteConfig::premiumUsers),
        Key("is_active_for_premium_users", &RemoteConfig::isActiveForPremiumUsers),
        Key("is_rewarded_active", &RemoteConfig::isRewardedActive),
        Key("rewarded_load_delay", &RemoteConfig::rewardedLoadDelay, kSeconds),
        Key("is_admob_impression_active", &RemoteConfig::isAdmobImpressionActive),
        Key("item_selling_prices", &RemoteConfig::itemSellingPrices, kMoney),
        Key("is_economy_upgrades_open", &RemoteConfig::isEconomyUpgradesOpen),
        Key("features", &RemoteConfig::remoteFeatureItems),
        Key("isWorkerHiresOpen", &RemoteConfig::isWorkerHiresOpen),
        Key("is_upgrade_exclamations_active", &RemoteConfig::isShopExclamationsActive),
        Key("level_system_configs", &RemoteConfig::levelSystemConfigs),
        Key("diamond_configs", &RemoteConfig::diamondConfigs),
        Key("is_crundaland_active", &RemoteConfig::isCrundalandActive),
        Key("is_navigation_opens_at_start", &RemoteConfig::isMapSelectionOpensOnEntrance),
        Key("navigation_panel_descriptions", &RemoteConfig::remoteSelectableMaps),
        Key("plommi_ground_texture", &RemoteConfig::plommiGroundTexture),
        Key("plommi_grass_color", &RemoteConfig::grassColorCode),
        Key("crunda_ground_texture", &RemoteConfig::crundaGroundTexture),
        Key("crunda_grass_color", &RemoteConfig::crundaGrassColor),
        Key("camera_configs", &RemoteConfig::cameraProgressionConfigData),
        Key("is_showing_zones_at_start", &RemoteConfig::isShowingTargetsAtEntrance),
        Key("max_zone_show_count", &RemoteConfig::maxZoneShowCount, kCount),
        Key("is_compass_button_enabled", &RemoteConfig::isCompassButtonEnabled),
        Key("is_buttons_fade_out", &RemoteConfig::isButtonsFadeOut),
        Key("locked_zone_texts", &RemoteConfig::lockedZoneTexts),
        Key("is_tutorial_story_active", &RemoteConfig::isTutorialStoryActive),
        Key("recycler_controls", &RemoteConfig::recyclerRemoteData),
        Key("milk_tank_config", &RemoteConfig::milkTankConfig),
        Key("tree_recovery_time", &RemoteConfig::treeRecoveryTime, kSeconds),
        Key("customer_configs", &RemoteConfig::customerConfigs),
        Key("table_cleaning_configs", &RemoteConfig::tableCleaningConfigs),
        Key("cleaning_system_configs", &RemoteConfig::cleaningSystemConfigs),
        Key("is_sleeping_customer_system_active", &RemoteConfig::isSleepingCustomerSystemActive),
        Key("sleeping_customer_timer", &RemoteConfig::sleepingCustomerTimer, kTimer),
        Key("customer_waking_up_time", &RemoteConfig::customerWakingUpTime, kSeconds),
        Key("customer_amount_sleeping_customer_system", &RemoteConfig::customerAmountRequiredToActivateSleepingSystem,
            kCount),
        Key("sleeping_customer_prize", &RemoteConfig::sleepingCustomerPrize, kMoney),
        Key("reward_gain_values", &RemoteConfig::rewardedGainValues),
        Key("reward_spawn_settings", &RemoteConfig::rewardedSpawnGroup),
        Key("is_daily_rewards_active", &RemoteConfig::isDailyRewardsActive),
        Key("daily_rewards", &RemoteConfig::dailyRewards),
        Key("daily_reward_time", &RemoteConfig::dailyRewardTime, kTimer),
        Key("is_time_based_rewards_active", &RemoteConfig::isTimeBasedRewardsActive),
        Key("time_based_rewards", &RemoteConfig::timeBasedRewards),
        Key("time_based_reward_wait_time", &RemoteConfig::timeBasedReward, kTimer),
        Key("time_based_reward_daily_refresh", &RemoteConfig::timeBasedRewardRefresh, kTimer),
        Key("is_daily_quests_active", &RemoteConfig::isDailyQuestsActive),
        Key("melvra_daily_quests", &RemoteConfig::melvraDailyQuests),
        Key("plommi_daily_quests", &RemoteConfig::plommiDailyQuests),
        Key("quest_completion_time", &RemoteConfig::questCompletionTime, kTimer),
        Key("pass_system_configs", &RemoteConfig::passSystemConfigs),
        Key("cosmetic_cards", &RemoteConfig::cosmeticCardConfigs),
        Key("is_table_selection_active", &RemoteConfig::isTableSelectionActive),
        Key("is_heatmap_event_active", &RemoteConfig::isHeatmapEventActive),
        Key("diamond_spawn_timer", &RemoteConfig::diamondSpawnTimer, kTimer),
        Key("collect_diamond_texts", &RemoteConfig::collectDiamondTextCount, kCount),
        Key("is_rewarded_system_active", &RemoteConfig::isRewardedsEnabled),
        Key("is_star_system_active", &RemoteConfig::isActive),
        Key("zone_costs", &RemoteConfig::zoneCosts, kMoney),
        Key("building_costs", &RemoteConfig::buildingCosts, kMoney),
    };
    // The search stops at the first match, so of two entries with the same name the second would
    // never be reached.
    const auto found = std::ranges::find(keys, name, &RemoteKey::name);
    return found == keys.end() ? nullptr : &*found;
}

} // namespace VornikStudio
