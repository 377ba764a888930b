#include "services/analytics/outside_services.h"

#include "engine/scene/world.h"
#include "framework/core/prelude.h"
#include "platform/files.h"

namespace VornikStudio {

namespace {

struct LocalServices {
    std::unique_ptr<Platform::AnalyticsLog> log;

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

} // namespace VornikStudio
