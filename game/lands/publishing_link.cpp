/*
 * Fills the framework's hooks with calls into the publishing SDK, so that the framework can ask
 * for the install id, report ad impressions and pass on attribution without depending on the SDK.
 * One call to ConnectPublishingSdk sets the callbacks, offers the SDK's consent form where the
 * host has none, and finally connects the receiver that copies attribution records into the SDK's
 * core.
 */
#include "game/lands/publishing_link.h"

#include "engine/scene/world.h"
#include "framework/core/shell/shell_analytics.h"
#include "framework/core/utilities/attribution_helper.h"
#include "platform/host.h"
#include "services/analytics/outside_services.h"
#include "services/publishing_sdk/cmp_service.h"
#include "services/publishing_sdk/payloads.h"
#include "services/publishing_sdk/zephrin.h"
#include "services/publishing_sdk/zephrin_core.h"
#include "services/publishing_sdk/zephrin_logger.h"

#include <optional>
#include <variant>

namespace Game {

using ZephrinSDK::Core::Params;
using ZephrinSDK::Core::ZephrinCore;

namespace {

// The SDK's side of the attribution hand-over. The SDK knows nothing of the framework, so the game adapts it here.
class SdkAcquisitionReceiver : public VornikStudio::IUserAcquisitionReceiver {
public:
    void SetUserAcquisition(const VornikStudio::AttributionRecord& record) override {
        // The whole record is replaced at once, so nothing from an earlier report stays behind in
        // a field.
        ZephrinCore::Instance().ua = {.adId = record.adId,
                                      .network = record.network,
                                      .adGroup = record.adGroup,
                                      .campaign = record.campaign,
                                      .creative = record.creative,
                                      .clickLabel = record.clickLabel,
                                      .trackerName = record.trackerName,
                                      .trackerToken = record.trackerToken,
                                      .costType = record.costType,
                                      .costCurrency = record.costCurrency,
                                      .costAmount = record.costAmount,
                                      .fbInstallReferrer = record.installReferrer};
    }
    void Log(const std::string& message) override { ZephrinSDK::Core::ZephrinLogger::Log(message); }
    void RequestUserUpdate() override {
        // Existing() can give null, and the request is then dropped.
        if (ZephrinCore* core = ZephrinCore::Existing())
            core->RequestUserUpdate();
    }
};

} // namespace

void ConnectPublishingSdk() {
    VornikStudio::PublishingLink& link = VornikStudio::Publishing();
    // The id is asked for at each call rather than captured here, so callers get what the SDK
    // holds at that moment.
    link.installId = [] { return ZephrinSDK::Core::Zephrin::ZephrinId(); };
    link.adImpression = [](const std::string& key, const VornikStudio::ImpressionParameters& given) {
        Params parameters;
        for (const auto& [name, value] : given)
            if (const std::optional<VornikStudio::ImpressionValue> read = VornikStudio::ReadImpressionValue(value))
                std::visit([&](const auto& kept) { parameters.Set(name, Params::Value(kept)); }, *read);
        ZephrinSDK::Core::Zephrin::AdImpression(key, parameters);
    };
    // The settings panel's support mail and privacy button.
    VornikStudio::ShellAnalytics::SdkUserIdSource() = [] { return ZephrinSDK::Core::Zephrin::ZephrinId(); };
    Platform::Host& host = Engine::World::Current().GetHost();
    if (!host.Find<Platform::ConsentForm>()) // A device's own form comes first.
        host.Provide<Platform::ConsentForm, ZephrinSDK::Core::CmpConsentForm>();
    // Lives for the run, as the SDK does; a report that came before the SDK ran is handed over now.
    static SdkAcquisitionReceiver receiver;
    // The receiver is passed by reference and has to outlive this function, hence the static. A
    // waiting report may arrive during this call, when the hooks above are already set.
    VornikStudio::AttributionHelper::Connect(receiver);
}

} // namespace Game
