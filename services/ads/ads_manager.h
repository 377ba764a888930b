// The game's one door to ads. It shows rewarded ads only: every feature that pays a reward for watching one calls
// `AdsManager::Instance()->DisplayRewardedAd(callback)` and grants the reward only when the callback gets true.
// Start-up makes the concrete layer from its template, hands it to `Init` and then waits for
// `onAdsManagerInitialized`; the layer lives for the rest of the run.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"
#include "services/ads/ad_condition_handler.h"

#include <functional>

namespace VornikStudio {

class AdsManager : public Component {
public:
    // The interstitial condition that holds while no pop-up of the land is open.
    static constexpr std::string_view kGamePopUpsClosed = "isGamePopUpsClosed";

    using Completion = std::function<void(bool isRewarded)>;

    // Bound by `Init` alone, and empty before it.
    static Ref<AdsManager> Instance();
    // A layer bound before is switched off at once and destroyed; `layer` takes its place and starts its ad service.
    static void Init(AdsManager& layer);

    bool dontDestroy = true;
    int retryAttempt = 0; // Failed loads in a row.
    AdConditionHandler bannerAdConditionHandler;
    AdConditionHandler interstitialAdConditionHandler;

    Event<> onAdsManagerInitialized; // Once, on a frame after `Init`.
    Event<> onAdsShowing;            // The rewarded path raises neither of these two.
    Event<> onAdComplete;

    void Describe(Fields& fields) override;

    virtual bool IsInitialized() const = 0;
    virtual bool IsRewardedAdsReady() const = 0;
    virtual void InitAds() = 0;
    virtual void InitRewardedAds() = 0;
    virtual void LoadRewarded() = 0;
    // Calls `callback` once: with false before it returns when no ad can be shown, which includes while another
    // show waits for its answer; else on a later frame, with whether the reward was earned.
    virtual void DisplayRewardedAd(Completion callback) = 0;
    virtual void SetGdprConsent(bool hasConsent) = 0;
    virtual void AddDefaultConditions() {}

    bool IsShowing() const { return static_cast<bool>(_adCompletionCallback); }

protected:
    // Each answers the waiting show once; the later ones find nothing and do nothing.
    void StoreCompletion(Completion callback) { _adCompletionCallback = std::move(callback); }
    void Complete(bool isRewarded);

private:
    Completion _adCompletionCallback;
};

} // namespace VornikStudio
