// An ad service that does only what the test tells it, in the order it is told: the notifications of a real one may
// come in any order and on any thread.
#pragma once

#include "platform/ad_mediation.h"

namespace Testing {

// Calls from the code under test are only counted, stored or ignored. Listeners hear nothing until
// the test calls one of the Report methods, so a load or a show stays pending as long as the test
// likes.
class ScriptedMediation : public Platform::AdMediation {
public:
    int initializeCalls = 0;
    int loads = 0;
    int shows = 0;
    bool isReady = false;
    std::string userId;
    std::map<std::string, std::string> extraParameters;

    void SetVerboseLogging(bool) override {}
    void SetCreativeDebugger(bool) override {}
    void SetSdkKey(const std::string&) override {}
    void SetUserId(const std::string& id) override { userId = id; }
    void SetExtraParameter(const std::string& name, const std::string& value) override {
        extraParameters[name] = value;
    }
    void SetHasUserConsent(bool) override {}
    void Initialize() override { ++initializeCalls; }
    // Leaves `isReady` alone: the ad becomes ready only with ReportLoaded.
    void LoadRewarded(const std::string&) override { ++loads; }
    bool IsRewardedReady(const std::string&) const override { return isReady; }
    void ShowRewarded(const std::string&) override {
        ++shows;
        // A shown ad is used up, so another show needs another ReportLoaded. The reward and the
        // hiding are reported apart, in either order, or the reward not at all.
        isReady = false;
    }

    void ReportInitialized() {
        Tell([](Platform::AdMediationListener& listener) { listener.OnInitialized(true); });
    }
    void ReportLoaded() {
        // Set before the listeners are told, so one that asks IsRewardedReady from its callback
        // gets true.
        isReady = true;
        Tell([this](Platform::AdMediationListener& listener) { listener.OnRewardedLoaded(ad); });
    }
    void ReportLoadFailed() {
        // Does not touch `isReady`: an ad reported loaded earlier stays ready.
        Tell([](Platform::AdMediationListener& listener) { listener.OnRewardedLoadFailed("unit", "no fill"); });
    }
    void ReportReward() {
        Tell([this](Platform::AdMediationListener& listener) { listener.OnRewardedReceivedReward(ad); });
    }
    void ReportHidden() {
        Tell([this](Platform::AdMediationListener& listener) { listener.OnRewardedHidden(ad); });
    }
    void ReportRevenue() {
        Tell([this](Platform::AdMediationListener& listener) { listener.OnRewardedRevenuePaid(ad); });
    }

    // Passed by the reports of loading, reward, hiding and revenue as it stands at that moment, so
    // a test may change it between them.
    Platform::AdInfo ad{.networkName = "Sample Network",
                        .adUnitIdentifier = "00000000000000a1",
                        .placement = "",
                        .networkPlacement = "slot",
                        .creativeIdentifier = "creative",
                        .revenue = 0.25};
};

} // namespace Testing
