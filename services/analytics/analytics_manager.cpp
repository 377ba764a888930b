#include "services/analytics/analytics_manager.h"

#include "engine/content/fields.h"
#include "framework/core/utilities/v_logger.h"
#include "platform/app_info.h"

#include <algorithm>

namespace VornikStudio {

namespace {

// Null when the app analytics cannot take the value.
std::optional<Platform::AnalyticsValue> ToAnalyticsValue(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value))
        return *text;
    if (const auto* number = std::any_cast<double>(&value))
        return *number;
    if (const auto* number = std::any_cast<float>(&value))
        return static_cast<double>(*number);
    if (const auto* number = std::any_cast<std::int64_t>(&value))
        return *number;
    if (const auto* number = std::any_cast<std::int32_t>(&value))
        return static_cast<std::int64_t>(*number);
    if (const auto* flag = std::any_cast<bool>(&value))
        return std::string(*flag ? "True" : "False");
    return std::nullopt;
}

} // namespace

void AnalyticsManager::Describe(Fields& fields) {
    fields("abbreviationGroup", abbreviationGroup);
}

void AnalyticsManager::Initialize() {
    DesignEventsService().Initialize();
}

std::string AnalyticsManager::DesignEventName(std::string_view area, std::string_view id, EventCategory category,
                                              CostType costType, EventOutcome outcome) {
    return fmt::format("{}:{}:{}:{}:{}", area, LowerCase(id), StringExtensions::GetEnumDescription(category),
                       StringExtensions::GetEnumDescription(costType), LowerCase(NameOf(outcome)));
}

std::string AnalyticsManager::AppAnalyticsName(std::string designEventName) const {
    std::string name = StringExtensions::CheckAbbreviation(std::move(designEventName), abbreviationGroup);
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
    const ImpressionParameters& given = parameters ? *parameters : kNone;
    if (isSentToAppAnalytics) {
        Platform::AnalyticsParameters converted;
        for (const auto& [name, value] : given)
            if (const auto analyticsValue = ToAnalyticsValue(value))
                converted.emplace_back(name, *analyticsValue);
        AppAnalyticsService().LogEvent(key, converted);
    }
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
