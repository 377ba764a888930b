/*
 * Registers the types for ads, analytics and the publishing SDK, plus a services starter, in one
 * pass of Add calls on the caller's registry.
 */
#include "app/types/types.h"

#include "engine/content/type_registry.h"
#include "services/ads/ad_placeholder.h"
#include "services/ads/mediation_ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/events/land_event_handler.h"
#include "services/progress/progress_event_handler.h"
#include "services/publishing_sdk/samples/zephrin_example.h"
#include "services/publishing_sdk/zephrin_core.h"
#include "services/publishing_sdk/zephrin_settings.h"
#include "services/publishing_sdk/zephrin_ui.h"
#include "services/publishing_sdk/zephrin_views.h"
#include "services/services_starter.h"

namespace App {

void RegisterServiceTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // Grouped by folder.

    // Ads
    types.Add<VornikStudio::MediationAdsManager>();
    types.Add<VornikStudio::AdPlaceholder>();

    // Analytics
    types.Add<VornikStudio::AnalyticsManager>();
    // This type is in the Game namespace, but its header is under services/events, which places it
    // in this list and not in RegisterGameTypes.
    types.Add<Game::BrindelleEvents::LandEventHandler>();
    types.Add<VornikStudio::ProgressEventHandler>();

    // The publishing SDK
    types.Add<ZephrinSDK::Core::ZephrinSettings>();
    types.Add<ZephrinSDK::Core::ZephrinCore>();
    types.Add<ZephrinSDK::Core::ZephrinViews>();
    types.Add<ZephrinSDK::Core::ZephrinUI>();
    // Row and ZephrinExample come from the SDK's samples scope, and zephrin_example.h is the
    // include from that folder. Removing the samples means removing these two lines too.
    types.Add<ZephrinSDK::Samples::Scripts::Row>();
    types.Add<ZephrinSDK::Samples::Scripts::ZephrinExample>();

    // Scenes without a start-up chain
    types.Add<VornikStudio::ServicesStarter>();
}

} // namespace App
