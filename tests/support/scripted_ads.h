// An ad layer for feature tests that answers every show at once, with the answer the test has set. Add it to an
// object of the test's scene and hand it to `AdsManager::Init`.
#pragma once

#include "services/ads/ads_manager.h"

namespace Testing {

class ScriptedAds : public VornikStudio::AdsManager {
public:
    bool isWatchedThrough = true;
    int shows = 0;

    bool IsInitialized() const override { return true; }
    bool IsRewardedAdsReady() const override { return true; }
    void InitAds() override {}
    void InitRewardedAds() override {}
    void LoadRewarded() override {}
    void DisplayRewardedAd(Completion callback) override {
        ++shows;
        callback(isWatchedThrough);
    }
    void SetGdprConsent(bool) override {}
};

} // namespace Testing
