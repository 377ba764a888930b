// A world with the ad layer and analytics of the first scene: what start-up makes, from the shipped content, with
// the remote switch for rewarded ads on.
#pragma once

#include "services/ads/mediation_ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

namespace Testing {

class AdWorld {
public:
    AdWorld();

    // The ad layer as start-up makes and starts it.
    VornikStudio::MediationAdsManager& StartAds();

    // The lines of the local analytics file, as JSON text.
    std::vector<std::string> AnalyticsLines() const;

    TempFolder data;
    TempFolder extraContent; // Beside the shipped content, hiding what it names.
    TestWorld test;
    VornikStudio::AnalyticsManager* analytics = nullptr;
};

// Where the callback of one show request writes its answers.
struct Answers {
    std::vector<bool> given;

    VornikStudio::AdsManager::Completion Callback() {
        return [this](bool isRewarded) { given.push_back(isRewarded); };
    }
};

} // namespace Testing
