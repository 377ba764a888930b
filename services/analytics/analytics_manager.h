// Where the game's analytics leave the program. A design event, given as its five parts, becomes one name for the
// design-event service and a shorter one for the app analytics; paid ad impressions go to the app analytics and to
// the publishing SDK; progress milestones go to attribution. Start-up calls `Initialize` once, before the ad layer.
#pragma once

#include "framework/core/singleton.h"
#include "framework/core/utilities/string_extensions.h"
#include "services/analytics/event_parts.h"
#include "services/analytics/outside_services.h"

namespace VornikStudio {

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    std::vector<StringExtensions::AbbreviationGroup> abbreviationGroup; // Applied in order to app-analytics names.
    bool IsAnalyticsOff = false;

    void Describe(Fields& fields) override;

    void Initialize();

    // `area` is the player's area as analytics spell it ("cafe", "p_farm"). Answers whether analytics are on.
    bool TrySendingEvent(std::string_view area, std::string_view id, EventCategory category, CostType costType,
                         EventOutcome outcome);
    void SendAdImpressionEvent(const std::string& key, const ImpressionParameters* parameters,
                               bool isSentToAppAnalytics);
    void SendProgressRewardedEvent(const std::string* token);
    // Reaches no service: the reports that call it are not counted.
    void SendEvent(std::string_view key, const ImpressionParameters* parameters = nullptr);

    static std::string DesignEventName(std::string_view area, std::string_view id, EventCategory category,
                                       CostType costType, EventOutcome outcome);
    std::string AppAnalyticsName(std::string designEventName) const;
};

} // namespace VornikStudio
