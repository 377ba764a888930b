// What every game event sender shares: the player's area at the moment of sending, and the analytics manager.
// The gameplay code never builds an analytics name; it calls a sender that knows the category, cost type and
// outcome of its kind of report.
#pragma once

#include "services/analytics/analytics_manager.h"

#include <functional>

namespace Game::BrindelleEvents {

using namespace VornikStudio;

// The player's area as analytics spell it ("cafe", "p_farm"). Each land binds its player's.
using AreaSource = std::function<std::string()>;

inline constexpr std::string_view kFarmArea = "farm";
inline constexpr std::string_view kCafeArea = "cafe";

class EventSender {
public:
    // An unbound sender reports the farm: nothing should send before the first land is wired.
    void Bind(AreaSource area) { _area = std::move(area); }

protected:
    std::string CurrentArea() const { return _area ? _area() : std::string(kFarmArea); }

    void Send(std::string_view id, EventCategory category, CostType costType, EventOutcome outcome) const {
        SendIn(CurrentArea(), id, category, costType, outcome);
    }
    static void SendIn(std::string_view area, std::string_view id, EventCategory category, CostType costType,
                       EventOutcome outcome) {
        if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
            analytics->TrySendingEvent(area, id, category, costType, outcome);
    }

private:
    AreaSource _area;
};

} // namespace Game::BrindelleEvents
