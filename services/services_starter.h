// Starts analytics, the ad layer and the event senders of a scene that no start-up chain runs: showcases. On its
// start step it waits for the remote values when the scene holds their client (they switch rewarded ads on), then
// does what start-up does with these services: analytics first, then the ad layer from its template, then the
// senders, bound to an area that stays "farm".
#pragma once

#include "engine/content/template.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

class MediationAdsManager;

class ServicesStarter : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void StartServices();

    Template<MediationAdsManager> _adsManager;
};

} // namespace VornikStudio
