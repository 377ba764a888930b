// The start-up chain of the first scene. Each step brings one service up and waits for it to report ready before the
// next begins: the publishing SDK, remote configuration, analytics and ads, then the player's save and the persistent
// scene "Initialize", whose container takes over. Nothing here has a time-out: a service that never reports keeps the
// splash up, as the bar shows.
#pragma once

#include "framework/core/singleton.h"
#include "game/lands/once_event.h"
#include "game/prelude.h"
#include "services/ads/mediation_ads_manager.h"

namespace Game {

class Splash;

class SDKInitializer : public Singleton<SDKInitializer> {
public:
    static constexpr std::string_view kInitializeScene = "Initialize";

    Ref<Splash> splash;
    Template<MediationAdsManager> mediationAdsManager; // The ad layer, made once and kept for the run.
    std::string attributionAppToken;                   // Twelve letters, or empty for the local service.

    void Describe(Fields& fields) override;

    // Once, at the end of start-up; a late handler is called at once.
    OnceEvent& OnSDKLoadComplete() { return _onSDKLoadComplete; }
    bool IsSDKLoadComplete() const { return _onSDKLoadComplete.HasHappened(); }
    void InvokeSDKInitialization() { _onSDKLoadComplete.Raise(); }

    // The steps, in their order; each waits where the comment in the source says.
    void InitializeZephrin();
    void OnZephrinReady();
    void OnAppServicesReady();
    void InitializeAttribution();
    void StartAnalyticsAndAds();
    void OnAdsManagerInitialized();
    Routine LoadInitializeScene();

private:
    void OnStart() override;
    void OnDisable() override;
    void SetBarTarget(float progress);

    OnceEvent _onSDKLoadComplete;
    bool _isStartedInitializing = false;
};

// The banner's condition that the game is past its splash.
void SetBannerShown(bool isShown);

} // namespace Game
