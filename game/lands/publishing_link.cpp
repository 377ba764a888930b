#include "game/lands/publishing_link.h"

#include "services/analytics/outside_services.h"
#include "services/publishing_sdk/payloads.h"
#include "services/publishing_sdk/zephrin.h"

#include <any>
#include <optional>

namespace Game {

namespace {

using ZephrinSDK::Core::Params;

// The kinds the ad layer describes an impression with; anything else is left out.
std::optional<Params::Value> ToParamsValue(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value))
        return *text;
    if (const auto* number = std::any_cast<double>(&value))
        return *number;
    if (const auto* number = std::any_cast<float>(&value))
        return static_cast<double>(*number);
    if (const auto* number = std::any_cast<int>(&value))
        return static_cast<std::int64_t>(*number);
    if (const auto* number = std::any_cast<std::int64_t>(&value))
        return *number;
    if (const auto* flag = std::any_cast<bool>(&value))
        return *flag;
    return std::nullopt;
}

} // namespace

void ConnectPublishingSdk() {
    VornikStudio::PublishingLink& link = VornikStudio::Publishing();
    link.installId = [] { return ZephrinSDK::Core::Zephrin::ZephrinId(); };
    link.adImpression = [](const std::string& key, const VornikStudio::ImpressionParameters& given) {
        Params parameters;
        for (const auto& [name, value] : given)
            if (const std::optional<Params::Value> converted = ToParamsValue(value))
                parameters.Set(name, *converted);
        ZephrinSDK::Core::Zephrin::AdImpression(key, parameters);
    };
}

} // namespace Game
