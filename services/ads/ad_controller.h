// A land's handle on the ad layer, held and initialised by the land's container. The layer itself has run since
// start-up, so initialising only looks it up.
#pragma once

#include "framework/core/prelude.h"
#include "services/ads/mediation_ads_manager.h"

namespace VornikStudio {

class AdController {
public:
    void Initialize();
    // The first land's tutorial has reached the point after which interstitials would be allowed.
    void SetInterstitialConditionToComplete();

private:
    Ref<MediationAdsManager> _mediationAdsManager;
};

} // namespace VornikStudio
