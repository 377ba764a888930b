#include "app/types/types.h"

#include "engine/content/type_registry.h"
#include "services/ads/ad_placeholder.h"
#include "services/ads/mediation_ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/events/land_event_handler.h"
#include "services/progress/progress_event_handler.h"
#include "services/services_starter.h"

namespace App {

void RegisterServiceTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // Grouped by folder.

    // Ads
    types.Add<VornikStudio::MediationAdsManager>();
    types.Add<VornikStudio::AdPlaceholder>();

    // Analytics
    types.Add<VornikStudio::AnalyticsManager>();
    types.Add<Game::BrindelleEvents::LandEventHandler>();
    types.Add<VornikStudio::ProgressEventHandler>();

    // Scenes without a start-up chain
    types.Add<VornikStudio::ServicesStarter>();
}

} // namespace App
