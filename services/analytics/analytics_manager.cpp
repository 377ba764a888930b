/*
 * Builds the names of events and hands them to the outside services. A design event is joined from
 * its parts, sent under that full name, then shortened and sent again to the app analytics.
 * Impressions take another path: their loosely typed values are converted for the app analytics
 * but passed on as given to the publishing SDK. IsAnalyticsOff stops each of these sends before
 * any service is reached.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/content/fields.h"
#include "framework/core/utilities/v_logger.h"
#include "platform/app_info.h"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace VornikStudio {

namespace {

// App analytics has no flags: it is told "True" or "False".
Platform::AnalyticsValue ToAnalyticsValue(const ImpressionValue& value) {
    return std::visit(
        [](const auto& kept) -> Platform::AnalyticsValue {
            if constexpr (std::is_same_v<std::decay_t<decltype(kept)>, bool>)
                return std::string(kept ? "True" : "False");
            else
                return kept;
        },
        value);
}

} // namespace

void AnalyticsManager::Describe(Fields& fields) {
    fields("abbreviationGroup", abbreviationGroup);
}

void AnalyticsManager::Initialize() {
    DesignEventsService().Initialize();
}

// Unlock of "Oven_2" in "cafe" gives "cafe:oven_2:unlock:", then the cost's description and the
// outcome, such as ":no_level". `area` is not lowered here, so it must come in its final spelling.
std::string AnalyticsManager::DesignEventName(std::string_view area, std::string_view id, EventCategory category,
                                              CostType costType, EventOutcome outcome) {
    return fmt::format("{}:{}:{}:{}:{}", area, LowerCase(id), StringExtensions::GetEnumDescription(category),
                       StringExtensions::GetEnumDescription(costType), LowerCase(NameOf(outcome)));
}

std::string AnalyticsManager::AppAnalyticsName(std::string designEventName) const {
    std::string name = StringExtensions::CheckAbbreviation(std::move(designEventName), abbreviationGroup);
    // Underscores go before the colons turn into them; the other way round the separators would be
    // lost too. If no abbreviation applies, "cafe:oven_2:unlock" becomes "cafe_oven2_unlock".
    std::erase(name, '_');
    std::ranges::replace(name, ':', '_');
    return name;
}

bool AnalyticsManager::TrySendingEvent(std::string_view area, std::string_view id, EventCategory category,
                                       CostType costType, EventOutcome outcome) {
    if (IsAnalyticsOff)
        return false;
    std::string name = DesignEventName(area, id, category, costType, outcome);
    VLogger::LogAnalytics(name);
    DesignEventsService().AddDesignEvent(name);
    // The name is moved away here, so the log and the design-event service must have had it
    // before. An empty short name skips the app analytics alone, and the answer is still true.
    if (const std::string appName = AppAnalyticsName(std::move(name)); !appName.empty()) {
        VLogger::LogAnalytics2(appName);
        AppAnalyticsService().LogEvent(appName, {});
    }
    return true;
}

void AnalyticsManager::SendAdImpressionEvent(const std::string& key, const ImpressionParameters* parameters,
                                             bool isSentToAppAnalytics) {
    if (IsAnalyticsOff)
        return;
    static const ImpressionParameters kNone;
    // A null list counts as an empty one: the event is still sent, with no parameters.
    const ImpressionParameters& given = parameters ? *parameters : kNone;
    if (isSentToAppAnalytics) {
        Platform::AnalyticsParameters converted;
        // A value of an unreadable type drops out by itself; the others are still sent.
        for (const auto& [name, value] : given)
            if (const std::optional<ImpressionValue> read = ReadImpressionValue(value))
                converted.emplace_back(name, ToAnalyticsValue(*read));
        AppAnalyticsService().LogEvent(key, converted);
    }
    // Does not depend on isSentToAppAnalytics, and is skipped until start-up has set the function.
    if (Publishing().adImpression)
        Publishing().adImpression(key, given);
}

void AnalyticsManager::SendProgressRewardedEvent(const std::string* token) {
    if (!token || IsAnalyticsOff)
        return;
    AttributionService().TrackEvent({.token = *token,
                                     .callbackParameters = {{"zephrin_id", Publishing().InstallId()}},
                                     .partnerParameters = {{"game_version", Service<Platform::AppInfo>().version}}});
}

void AnalyticsManager::SendEvent(std::string_view, const ImpressionParameters*) {}

} // namespace VornikStudio
