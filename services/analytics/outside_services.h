// The outside analytics services of the run: the Host's, or else one local AnalyticsLog in the data folder that
// serves as all three.
#pragma once

#include "platform/analytics_services.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace VornikStudio {

Platform::DesignEvents& DesignEventsService();
Platform::AppAnalytics& AppAnalyticsService();
Platform::Attribution& AttributionService();

// A paid impression as the ad layer describes it. A value of a type that a service cannot take is left out there.
using ImpressionParameters = std::vector<std::pair<std::string, std::any>>;

// One impression value, its number widened to the two kinds every service knows; none for another type. Each service
// then spells it as it takes it.
using ImpressionValue = std::variant<std::string, double, std::int64_t, bool>;
std::optional<ImpressionValue> ReadImpressionValue(const std::any& value);

// What analytics and ads need of the publishing SDK. Start-up fills it in once the SDK runs; until then the
// install has no id and impressions go nowhere.
struct PublishingLink {
    std::function<std::string()> installId;
    std::function<void(const std::string& key, const ImpressionParameters&)> adImpression;

    std::string InstallId() const { return installId ? installId() : std::string(); }
};
PublishingLink& Publishing();

// The publishing SDK's version, as the outside services are told it.
inline constexpr std::string_view kPublishingSdkVersion = "0.3.7";

} // namespace VornikStudio
