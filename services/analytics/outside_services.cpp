/*
 * Chooses where analytics go. Each accessor asks the Host for its service on every call and falls
 * back to the shared local log, so callers need not know which one they got. It also holds the
 * shared link to the publishing SDK and reads the loosely typed impression values.
 */
#include "services/analytics/outside_services.h"

#include "engine/scene/world.h"
#include "framework/core/prelude.h"
#include "platform/files.h"

namespace VornikStudio {

namespace {

struct LocalServices {
    std::unique_ptr<Platform::AnalyticsLog> log;

    // The log is made at first use, so a run whose Host offers all three services never creates
    // it.
    Platform::AnalyticsLog& Log() {
        if (!log)
            log = std::make_unique<Platform::AnalyticsLog>(Engine::Service<Platform::DataFolder>().Root() /
                                                           Platform::AnalyticsLog::kFileName);
        return *log;
    }
};

template <class T>
T& HostsOrLocal() {
    if (T* offered = World::Current().GetHost().Find<T>())
        return *offered;
    return Shared<LocalServices>().Log();
}

} // namespace

Platform::DesignEvents& DesignEventsService() {
    return HostsOrLocal<Platform::DesignEvents>();
}

Platform::AppAnalytics& AppAnalyticsService() {
    return HostsOrLocal<Platform::AppAnalytics>();
}

Platform::Attribution& AttributionService() {
    return HostsOrLocal<Platform::Attribution>();
}

PublishingLink& Publishing() {
    return Shared<PublishingLink>();
}

// std::any_cast matches the exact type and converts nothing, so float and int32 need branches of
// their own: a float 0.5f comes out as a double, an int32 7 as an int64. A `const char*` matches
// none of them and gives nullopt.
std::optional<ImpressionValue> ReadImpressionValue(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value))
        return *text;
    if (const auto* number = std::any_cast<double>(&value))
        return *number;
    if (const auto* number = std::any_cast<float>(&value))
        return static_cast<double>(*number);
    if (const auto* number = std::any_cast<std::int32_t>(&value))
        return static_cast<std::int64_t>(*number);
    if (const auto* number = std::any_cast<std::int64_t>(&value))
        return *number;
    if (const auto* flag = std::any_cast<bool>(&value))
        return *flag;
    return std::nullopt;
}

} // namespace VornikStudio
