/*
 * Finds the ad layer through AdsManager's instance.
 */
#include "services/ads/ad_controller.h"

namespace VornikStudio {

void AdController::Initialize() {
    // The cast gives null when the running layer is of another kind.
    _mediationAdsManager = dynamic_cast<MediationAdsManager*>(AdsManager::Instance().Get());
}

void AdController::SetInterstitialConditionToComplete() {
    // Does nothing without an ad layer, or when the layer lists no such condition.
    if (const Ref<AdsManager> layer = AdsManager::Instance())
        layer->interstitialAdConditionHandler.SetCondition("targetTutorialCompleted", true);
}

} // namespace VornikStudio
