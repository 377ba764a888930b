/*
 * Starts a scene's services in a fixed order, either at once or when the remote values arrive.
 * OnStart makes that choice and StartServices does the work, skipping analytics or the event
 * senders when they have no instance.
 */
#include "services/services_starter.h"

#include "engine/content/fields.h"
#include "framework/core/remote/app_services_manager.h"
#include "framework/core/remote/remote_config_data.h"
#include "services/ads/mediation_ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/events/land_event_handler.h"

namespace VornikStudio {

void ServicesStarter::Describe(Fields& fields) {
    fields.Required("adsManager", _adsManager);
}

void ServicesStarter::OnStart() {
    // With no manager there is nothing to wait for, and with the values already in, waiting for
    // the signal could be waiting for one that has passed.
    if (!AppServicesManager::Instance() || RemoteConfigData::IsReady())
        return StartServices();
    // Whoever starts the remote values' client, this goes on when they are in.
    AppServicesManager::OnRemoteConfigReady().Subscribe(this, [this] {
        // Leaving first keeps a repeated signal from starting the services twice.
        AppServicesManager::OnRemoteConfigReady().Unsubscribe(this);
        StartServices();
    });
}

void ServicesStarter::StartServices() {
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
        analytics->Initialize();
    AdsManager::Init(_adsManager.Instantiate());
    if (const Ref<Game::BrindelleEvents::LandEventHandler> events =
            Game::BrindelleEvents::LandEventHandler::Instance()) {
        // The references and an empty set of map references go in before Initialize.
        events->SetReferences();
        events->InjectMapReferences({});
        events->Initialize();
    }
}

} // namespace VornikStudio
