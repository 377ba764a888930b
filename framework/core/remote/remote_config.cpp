/*
 * Supplies the fallback values that a fresh RemoteConfig starts with, and the reader for values of
 * any JSON shape.
 */
#include "framework/core/remote/remote_config.h"

#include <nlohmann/json.hpp>

namespace VornikStudio {

// The visitor replaces the JSON made from the present text. A string is then stored without
// quotes, which dump would add, while other shapes keep their JSON form: "abc" gives abc, 12 gives
// 12 and [1, 2] gives [1,2].
void VisitField(Fields& fields, AnyAsText& value) {
    Platform::Json json = value.text;
    fields.Value(json);
    value.text = json.is_string() ? json.get<std::string>() : json.dump();
}

NotificationMessage RemoteConfigData::DefaultNotificationMessage() {
    return {"We miss you!", "Come and claim your money 🤑🤑🤑"};
}

OrderedMap<std::string, AppVersionGroup> RemoteConfig::DefaultAppVersions() {
    return {{"1.0.0", {UpdateType::Hidden}}, {"2.18.0", {UpdateType::Soft}}, {"2.17.6", {UpdateType::Hard}}};
}

OrderedMap<int, RewardItemData> RemoteConfig::DefaultDailyRewards() {
    using enum DailyRewardType;
    return {{1, {MoneybagRewarded, 250}},
            {2, {Duck, 30}},
            {3, {MoneybagRewarded, 40}},
            {4, {Ticket, 1}},
            {5, {Diamond, 1}},
            {6, {Money, 200}},
            {7, {Ticket, 2}}};
}

OrderedMap<int, RewardItemData> RemoteConfig::DefaultTimeBasedRewards() {
    using enum DailyRewardType;
    return {{1, {Money, 25}}, {2, {Money, 50}}, {3, {Money, 65}}, {4, {Ticket, 1}}};
}

} // namespace VornikStudio
