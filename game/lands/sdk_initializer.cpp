/*
 * Runs the start-up chain one service after another: publishing SDK, remote configuration,
 * attribution, analytics and ads, saved state, then the persistent scene. Each stage ends by
 * calling the next or by subscribing it to a ready report, so the order lives in these calls.
 * Where a manager is absent, its stage is stepped over and the chain goes on. Only a failure to
 * load the last scene, or to find its container, stops it. The splash bar moves to a fixed mark at
 * each stage.
 */
#include "game/lands/sdk_initializer.h"

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "framework/core/hud/loading_bar.h"
#include "framework/core/managers/time_manager.h"
#include "framework/core/remote/app_services_manager.h"
#include "framework/core/saves/persist_manager.h"
#include "framework/core/utilities/attribution_helper.h"
#include "framework/core/utilities/v_logger.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/lands/preland_system_container.h"
#include "game/lands/publishing_link.h"
#include "game/lands/splash.h"
#include "game/lands/start_up_services.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/outside_services.h"
#include "services/publishing_sdk/zephrin.h"
#include "services/publishing_sdk/zephrin_callbacks.h"
#include "services/publishing_sdk/zephrin_settings.h"

namespace Game {

using namespace ZephrinSDK::Core;

namespace {

constexpr std::size_t kAttributionTokenLength = 12;
// The attribution service waits this long beyond the SDK's own open time-out, so that the SDK's id is settled.
constexpr double kAttributionDelayBeyondOpenSeconds = 0.5;

void LogStep(std::string_view message) {
    VLogger::LogInitialization(message);
}

} // namespace

void SetBannerShown(bool isShown) {
    // Changes one named condition of the banner instead of showing or hiding it directly; without
    // an ad manager nothing happens.
    if (const Ref<AdsManager> ads = AdsManager::Instance())
        ads->bannerAdConditionHandler.SetCondition("notOnSplashScreen", isShown);
}

void SDKInitializer::Describe(Fields& fields) {
    fields("splash", splash)("mediationAdsManager", mediationAdsManager)("attributionAppToken", attributionAppToken);
    // An empty token is accepted; any other must have exactly 12 characters.
    if (!attributionAppToken.empty() && attributionAppToken.size() != kAttributionTokenLength)
        fields.Fail(fmt::format("attributionAppToken must have {} letters", kAttributionTokenLength));
    fields.Status("isStartedInitializing", _isStartedInitializing).Status("isSDKLoadComplete", IsSDKLoadComplete());
}

void SDKInitializer::OnStart() {
    InitializeZephrin();
}

void SDKInitializer::OnDisable() {
    ZephrinCallbacks::Get().OnSDKInitialized.Unsubscribe(this);
}

void SDKInitializer::SetBarTarget(float progress) {
    // The splash is optional, and without it the chain runs the same with no bar.
    if (splash)
        splash->SetTarget(progress);
}

// Waits for the publishing SDK's initialised report.
void SDKInitializer::InitializeZephrin() {
    if (splash)
        splash->loadingBar->Show(true);
    // Cleared before the SDK is asked to start, so that the first ready report passes the check in
    // OnZephrinReady.
    _isStartedInitializing = false;
    LogStep("Started initializing");
    if (StartUpService* standIn = Shared<StartUpServices>().publishingSdk.get()) {
        // The report may come after this component is gone, so the life handle is checked before
        // `this` is touched.
        standIn->Begin([life = GetLife(), this] {
            if (life.IsAlive())
                OnZephrinReady();
        });
        return;
    }
    // Subscribed before Initialize, or a report raised during that call would be missed.
    ZephrinCallbacks::Get().OnSDKInitialized.Subscribe(this, &SDKInitializer::OnZephrinReady);
    Zephrin::Initialize();
}

// Waits for the remote configuration, which comes with the fetched values or the defaults.
void SDKInitializer::OnZephrinReady() {
    LogStep("Zephrin is ready");
    // Lets one report through. A second would connect the SDK and run the rest of the chain again.
    if (_isStartedInitializing) {
        LogStep("Zephrin is doubleddd");
        return;
    }
    _isStartedInitializing = true;
    // The link is made only for the real SDK, not when a service from StartUpServices takes its
    // place.
    if (!Shared<StartUpServices>().publishingSdk)
        ConnectPublishingSdk();
    SetBarTarget(0.2f);
    LogStep("Zephrin is initalized.");
    LogStep("Waiting for the remote configuration");
    const Ref<AppServicesManager> services = AppServicesManager::Instance();
    if (!services) {
        LogStep("No app-services manager in the scene: going on with the built-in remote values");
        // With no manager there is no report to wait for, so the next stage is called directly.
        OnAppServicesReady();
        return;
    }
    // Subscribed before Init, so a configuration that is ready at once is still heard.
    AppServicesManager::OnRemoteConfigReady().Subscribe(this, &SDKInitializer::OnAppServicesReady);
    services->Init();
}

void SDKInitializer::OnAppServicesReady() {
    SetBarTarget(0.4f);
    // Removed on the first report, so a later one cannot start attribution and ads again. When the
    // stage was called directly there is nothing to remove.
    AppServicesManager::OnRemoteConfigReady().Unsubscribe(this);
    // The app services get the same install id that attribution sends below, so both know the
    // install by one id.
    if (const Ref<AppServicesManager> services = AppServicesManager::Instance())
        services->UpdateUserId(Publishing().InstallId());
    LogStep("App services are initialized");
    InitializeAttribution();
    LogStep("Attribution is initialized");
    // The server clock settles on its own; nothing waits for it.
    Start(TimeManager::InitializeTimeOffset());
    StartAnalyticsAndAds();
}

void SDKInitializer::InitializeAttribution() {
    // Stays null when a service from StartUpServices is used or the SDK has no settings. The delay
    // is then 0.5 seconds; with an open time-out of 5 it is 5.5.
    const ZephrinSettings* settings = Shared<StartUpServices>().publishingSdk ? nullptr : Zephrin::Settings();
    const std::string installId = Publishing().InstallId();
    AttributionService().Start({
        .appToken = attributionAppToken,
        .delaySeconds = (settings ? settings->openTimeout : 0) + kAttributionDelayBeyondOpenSeconds,
        .externalDeviceId = installId,
        .sessionCallbackParameters = {{"zephrin_id", installId}},
        .sessionPartnerParameters = {{"zephrin_sdk_version", std::string(kPublishingSdkVersion)}},
        .onAttributionChanged = [](const AttributionRecord& record) { AttributionHelper::OnAttributionChange(record); },
    });
}

// Waits for the ad manager's ready report.
void SDKInitializer::StartAnalyticsAndAds() {
    SetBarTarget(0.6f);
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
        analytics->Initialize();
    else
        LogStep("No analytics manager in the scene: stepping over it");
    if (!mediationAdsManager) {
        LogStep("No ad layer is set: stepping over it");
        // Calls the handler that the ad manager's report would have called, so both ways go on
        // through the same steps.
        OnAdsManagerInitialized();
        return;
    }
    // Has to come before the next line, which uses the instance without a check.
    AdsManager::Init(mediationAdsManager.Instantiate());
    AdsManager::Instance()->onAdsManagerInitialized.Subscribe(this, &SDKInitializer::OnAdsManagerInitialized);
}

void SDKInitializer::OnAdsManagerInitialized() {
    // The ad manager may be absent here, as this stage is also reached without an ad layer.
    // Unsubscribing keeps a repeated report from loading the persistent scene twice.
    if (const Ref<AdsManager> ads = AdsManager::Instance())
        ads->onAdsManagerInitialized.Unsubscribe(this);
    LogStep("Initializing is persist.");
    if (const Ref<PersistManager> persist = PersistManager::Instance())
        persist->Initialize();
    LogStep("Initializing is idle inventory.");
    if (const Ref<IdleInventory> inventory = IdleInventory::Instance())
        inventory->Init();
    LogStep("complete   IdleInventory.Instance.Init();.");
    // Set before the load begins, so the banner's condition is already off while the persistent
    // scene comes in.
    SetBannerShown(false);
    Start(LoadInitializeScene());
}

// Waits for the persistent scene to load, then hands over to its container.
Routine SDKInitializer::LoadInitializeScene() {
    LogStep("Loading initialize scene coroutine started");
    // Loaded beside the present scene, which keeps this component and the splash bar in place
    // during the wait.
    const RoutineHandle load = Shared<Scenes>().Load(std::string(kInitializeScene), Scenes::As::Additional);
    SetBarTarget(0.8f);
    co_await load;
    // The end of the wait is not taken as success; the scene has to be found in the list before
    // the bar is filled.
    if (!Shared<Scenes>().Find(kInitializeScene)) {
        Platform::Log::Error("the start-up chain could not load the scene \"{}\"", kInitializeScene);
        co_return;
    }
    LogStep("Initialize scene loaded");
    SetBarTarget(1.0f);
    // Looked up only after the load, because the container is expected to come with that scene.
    const Ref<PrelandSystemContainer> preland = PrelandSystemContainer::Instance();
    if (!preland) {
        Platform::Log::Error("the scene \"{}\" has no PrelandSystemContainer", kInitializeScene);
        co_return;
    }
    // Reached only with the scene loaded and its container found; from here the container carries
    // the start-up on.
    preland->StartGame();
    LogStep("Loading idledemo scene");
}

} // namespace Game
