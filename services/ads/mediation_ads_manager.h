// The ad layer over the outside ad-mediation service. It starts the service with the install's id, keeps one
// rewarded ad loaded (reloading after every show, retrying failed loads ever more slowly), shows it on request and
// reports every paid impression to attribution and analytics. With no service offered by the Host it runs the local
// one, and is itself the stage where that shows its placeholder card.
#pragma once

#include "engine/content/template.h"
#include "platform/ad_mediation.h"
#include "services/ads/ads_manager.h"

namespace VornikStudio {

class AdPlaceholder;

class MediationAdsManager : public AdsManager, public Platform::AdMediationListener, public Platform::AdStage {
public:
    static constexpr std::string_view RewardAdCompletedEventName = "rw_ad_completed";
    static constexpr std::string_view kRewardedFormat = "Rewarded";
    static constexpr int kMaxRetryExponent = 6;

    ~MediationAdsManager() override;

    void Describe(Fields& fields) override;

    bool IsInitialized() const override { return _isInitialized; }
    bool IsRewardedAdsReady() const override;
    void InitAds() override;
    void InitRewardedAds() override;
    void LoadRewarded() override;
    void DisplayRewardedAd(Completion callback) override;
    void SetGdprConsent(bool hasConsent) override;
    void AddDefaultConditions() override;

    void OnImpressionTrackedEvent(const Platform::AdInfo& ad, std::string_view format);

    // The service in use, for others that listen to it.
    Platform::AdMediation& Sdk();
    // Seconds before the next load after `retryAttempt` failures in a row.
    static float RetryDelay(int retryAttempt);

    // The stage of the local service.
    void Later(std::function<void()> action) override;
    void ShowPlaceholder(float seconds, std::function<void(bool isWatched)> closed) override;
    AdPlaceholder* Placeholder() const { return _placeholder.Get(); }

private:
    void OnInitialized(bool isSuccessful) override;
    void OnRewardedLoaded(const Platform::AdInfo& ad) override;
    void OnRewardedLoadFailed(const std::string& adUnit, const std::string& reason) override;
    void OnRewardedRevenuePaid(const Platform::AdInfo& ad) override;
    void OnRewardedHidden(const Platform::AdInfo& ad) override;
    void OnRewardedDisplayFailed(const Platform::AdInfo& ad, const std::string& reason) override;
    void OnRewardedReceivedReward(const Platform::AdInfo& ad) override;

    const std::string& RewardedUnit() const;

    // Settings of the build. Secret: neither is ever logged.
    std::string _sdkKey;
    std::vector<std::string> _rewardedAdUnitIds;
    Template<AdPlaceholder> _placeholderTemplate;
    // How impressions are labelled for attribution and analytics, and the network whose impressions reach the app
    // analytics only while the remote switch for it is on.
    std::string _revenueSource;
    std::string _adPlatform;
    std::string _filteredNetwork;

    std::unique_ptr<Platform::LocalAdMediation> _ownSdk;
    Platform::AdMediation* _sdk = nullptr;
    Ref<AdPlaceholder> _placeholder;
    bool _isInitialized = false;
    bool _isListeningForInit = false;
    bool _isListeningForRewarded = false;
};

} // namespace VornikStudio
