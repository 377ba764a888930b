/*
 * Runs the cycle of rewarded ads on an ad service picked at first use. InitAds configures and
 * starts the service; its OnInitialized report then opens the rewarded path if the remote config
 * allows it, and from there a hidden or failed show asks for the next ad. One stored callback ties
 * DisplayRewardedAd to the reports that come later: reward, hiding and display failure post a
 * Complete, and the first to run takes the callback. The rewarded reports do nothing until
 * InitRewardedAds has set _isListeningForRewarded.
 */
#include "services/ads/mediation_ads_manager.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/utilities/v_logger.h"
#include "services/ads/ad_placeholder.h"
#include "services/analytics/analytics_manager.h"

#include <algorithm>
#include <cctype>

namespace VornikStudio {

namespace {

// The character is taken as unsigned because std::isalnum is undefined for negative values, which
// a plain char can hold.
bool IsSdkKey(std::string_view key) {
    constexpr std::size_t kLength = 86;
    return key.size() == kLength &&
           std::ranges::all_of(key, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

// Upper-case hexadecimal digits are refused: "a" to "f" pass, "A" to "F" do not.
bool IsAdUnitId(std::string_view id) {
    constexpr std::size_t kLength = 16;
    return id.size() == kLength &&
           std::ranges::all_of(id, [](unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}

// Both sides are lowered through the projections, so "Some ADS" contains "ads". An empty `part`
// matches an empty range and answers false.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return !std::ranges::search(text, part, {}, lower, lower).empty();
}

} // namespace

// Sdk() may never have run, and then there is nothing to undo. Otherwise the service can belong to
// the Host and outlive this layer, so it must not keep pointers to it as listener or stage. An own
// service is still alive here, since members are destroyed after this body.
MediationAdsManager::~MediationAdsManager() {
    if (!_sdk)
        return;
    _sdk->RemoveListener(*this);
    if (auto* local = dynamic_cast<Platform::LocalAdMediation*>(_sdk))
        local->SetStage(nullptr);
}

void MediationAdsManager::Describe(Fields& fields) {
    AdsManager::Describe(fields);
    // The key is read from the file but never shown by inspection.
    if (fields.IsReading())
        fields("sdkKey", _sdkKey);
    fields("rewardedAdUnitIds", _rewardedAdUnitIds)("placeholder", _placeholderTemplate);
    fields("revenueSource", _revenueSource)("adPlatform", _adPlatform)("filteredNetwork", _filteredNetwork);
    // The checks below judge only what was read from the file. An empty key passes them, an empty
    // list of ad units does not.
    if (!fields.IsReading())
        return;
    // Named by field, never shown: both are the build's secrets.
    if (!_sdkKey.empty() && !IsSdkKey(_sdkKey))
        fields.Fail("sdkKey: must be 86 letters, digits, '-' or '_'");
    if (_rewardedAdUnitIds.empty() || !std::ranges::all_of(_rewardedAdUnitIds, IsAdUnitId))
        fields.Fail("rewardedAdUnitIds: must hold ad unit ids of 16 lowercase hexadecimal digits, the first one used");
}

// Finds the service on the first call and keeps it, so the calls that follow reach the same one.
// The Host's service comes first; a local one is made and owned here only when the Host has none.
Platform::AdMediation& MediationAdsManager::Sdk() {
    if (!_sdk) {
        _sdk = World::Current().GetHost().Find<Platform::AdMediation>();
        if (!_sdk) {
            _ownSdk = std::make_unique<Platform::LocalAdMediation>();
            _sdk = _ownSdk.get();
        }
        // Tested by type and not by who made it, because the Host may offer a local service as
        // well, and that needs a stage too.
        if (auto* local = dynamic_cast<Platform::LocalAdMediation*>(_sdk))
            local->SetStage(this);
    }
    return *_sdk;
}

// The first id is the one in use. The static string gives the returned reference something lasting
// to point to when the list is empty.
const std::string& MediationAdsManager::RewardedUnit() const {
    static const std::string kNone;
    return _rewardedAdUnitIds.empty() ? kNone : _rewardedAdUnitIds.front();
}

// Doubles with each failure: 1 gives 2 seconds, 3 gives 8, and 6 or more stay at 64. The clamp
// also keeps the shift within the range of int.
float MediationAdsManager::RetryDelay(int retryAttempt) {
    return static_cast<float>(1 << std::clamp(retryAttempt, 0, kMaxRetryExponent));
}

void MediationAdsManager::InitAds() {
    Platform::AdMediation& sdk = Sdk();
    sdk.SetVerboseLogging(false);
    sdk.SetCreativeDebugger(false);
    AddDefaultConditions();
    // The flag keeps a second InitAds from adding the listener twice. Listening begins before
    // Initialize below, so the report of the start cannot be missed.
    if (!std::exchange(_isListeningForInit, true))
        sdk.AddListener(*this);
    // The one mediated network that wants data-processing options takes an empty list, which changes nothing here.
    VLogger::Log("AdSettings SetDataProcessingOptions setting");
    VLogger::Log("AdSettings SetDataProcessingOptions set!");
    const std::string installId = Publishing().InstallId();
    // The key, the user id and the extra parameters are handed over before Initialize, so that the
    // service has them when it starts.
    sdk.SetSdkKey(_sdkKey);
    sdk.SetUserId(installId);
    sdk.SetExtraParameter("zephrin_id", installId);
    sdk.SetExtraParameter("zephrin_sdk_version", std::string(kPublishingSdkVersion));
    sdk.Initialize();
}

void MediationAdsManager::OnInitialized(bool isSuccessful) {
    // A repeated report stops here, so the first load and the event happen once.
    if (_isInitialized)
        return;
    VLogger::LogInitialization("The ad service is initialised; loading ads");
    VLogger::LogInitialization(fmt::format("The ad service reports success: {}", isSuccessful));
    if (RemoteConfigData::Configs().isRewardedActive)
        InitRewardedAds();
    // Set before the event is raised, so that its subscribers already find IsInitialized true.
    _isInitialized = true;
    onAdsManagerInitialized();
}

void MediationAdsManager::InitRewardedAds() {
    // Set before the load, because the handlers drop reports while it is false and would lose the
    // result of this first one.
    _isListeningForRewarded = true;
    VLogger::Log("Load the first rewarded ad");
    LoadRewarded();
}

void MediationAdsManager::LoadRewarded() {
    Sdk().LoadRewarded(RewardedUnit());
}

// Being const, it does not look the service up as Sdk() does: before the first Sdk() call the
// answer is false.
bool MediationAdsManager::IsRewardedAdsReady() const {
    return _sdk && _sdk->IsRewardedReady(RewardedUnit());
}

void MediationAdsManager::DisplayRewardedAd(Completion callback) {
    // A second request while one waits is refused, so that the first caller still gets its answer.
    if (!IsInitialized() || !_isListeningForRewarded || !IsRewardedAdsReady() || IsShowing()) {
        callback(false);
        return;
    }
    // Stored before the show starts, so that a report arriving during ShowRewarded finds its
    // callback, and IsShowing already refuses another request.
    StoreCompletion(std::move(callback));
    Sdk().ShowRewarded(RewardedUnit());
}

// May come before InitAds: Sdk() then finds or makes the service at this point.
void MediationAdsManager::SetGdprConsent(bool hasConsent) {
    Sdk().SetHasUserConsent(hasConsent);
}

void MediationAdsManager::AddDefaultConditions() {
    bannerAdConditionHandler.AddNewCondition("isBannerAdLoaded", false);
    bannerAdConditionHandler.AddNewCondition("isEditorPermissionGranted", true);
    bannerAdConditionHandler.AddNewCondition("notOnSplashScreen", false);
    // These all start as true. kGamePopUpsClosed is the key that the subscription in
    // AdsManager::Init changes, so it turns false when a pop-up opens.
    for (const std::string_view key :
         std::initializer_list<std::string_view>{"isEditorPermissionGranted", "isNotShowingAds", "isAdNotLocked",
                                                 kGamePopUpsClosed, "isChanging", "isNotChangingScene"})
        interstitialAdConditionHandler.AddNewCondition(std::string(key), true);
}

// Ends the run of failures, so the next failed load waits 2 seconds again.
void MediationAdsManager::OnRewardedLoaded(const Platform::AdInfo&) {
    if (_isListeningForRewarded)
        retryAttempt = 0;
}

void MediationAdsManager::OnRewardedLoadFailed(const std::string&, const std::string&) {
    if (!_isListeningForRewarded)
        return;
    // Counted before the delay is worked out: the first failure waits RetryDelay(1), 2 seconds,
    // not 1.
    retryAttempt += 1;
    After(RetryDelay(retryAttempt), [this] { LoadRewarded(); });
}

// Does not wait for the ad to be hidden. Once this answer has run, the Complete(false) posted by
// OnRewardedHidden finds no callback.
void MediationAdsManager::OnRewardedReceivedReward(const Platform::AdInfo&) {
    if (_isListeningForRewarded)
        World::Current().Post(this, [this] { Complete(true); });
}

void MediationAdsManager::OnRewardedHidden(const Platform::AdInfo&) {
    if (!_isListeningForRewarded)
        return;
    // Comes after every show, rewarded or not; it reaches the caller only if no reward has
    // answered before it. The next load does not wait for that answer.
    World::Current().Post(this, [this] { Complete(false); });
    LoadRewarded();
}

// An ad that could not be shown ends like a hidden one: the waiting caller gets false and another
// ad is loaded.
void MediationAdsManager::OnRewardedDisplayFailed(const Platform::AdInfo& ad, const std::string&) {
    OnRewardedHidden(ad);
}

void MediationAdsManager::OnRewardedRevenuePaid(const Platform::AdInfo& ad) {
    if (!_isListeningForRewarded)
        return;
    // `ad` is captured by value, because the action runs after this call has returned and the
    // reference may no longer be valid.
    World::Current().Post(this, [this, ad] {
        OnImpressionTrackedEvent(ad, kRewardedFormat);
        if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
            analytics->SendEvent(RewardAdCompletedEventName);
    });
}

// Attribution is told of every impression that gets here; the analytics part below also needs the
// remote config.
void MediationAdsManager::OnImpressionTrackedEvent(const Platform::AdInfo& ad, std::string_view format) {
    const std::string installId = Publishing().InstallId();
    AttributionService().TrackAdRevenue({.source = _revenueSource,
                                         .revenue = ad.revenue,
                                         .currency = "USD",
                                         .network = ad.networkName,
                                         .unit = ad.adUnitIdentifier,
                                         .placement = ad.placement,
                                         .callbackParameters = {{"ad_format", std::string(format)},
                                                                {"network_placement", ad.networkPlacement},
                                                                {"creative_id", ad.creativeIdentifier},
                                                                {"zephrin_id", installId}}});
    if (!RemoteConfigData::IsReady())
        return;
    // False only when a filter is set, the network's name contains it and the remote switch is
    // off. Even then the call below goes ahead, since the publishing SDK still gets the
    // impression.
    const bool isSentToAppAnalytics = _filteredNetwork.empty() ||
                                      !ContainsIgnoringCase(ad.networkName, _filteredNetwork) ||
                                      RemoteConfigData::Configs().isAdmobImpressionActive;
    // Texts go in as std::string on purpose: ReadImpressionValue matches exact types and would
    // drop a string literal or a string_view.
    const ImpressionParameters parameters{
        {"ad_platform", _adPlatform},       {"ad_source", ad.networkName}, {"ad_unit_name", ad.adUnitIdentifier},
        {"ad_format", std::string(format)}, {"value", ad.revenue},         {"currency", std::string("USD")}};
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
        analytics->SendAdImpressionEvent("ad_impression", &parameters, isSentToAppAnalytics);
}

void MediationAdsManager::Later(std::function<void()> action) {
    World::Current().Post(this, std::move(action));
}

void MediationAdsManager::ShowPlaceholder(float seconds, std::function<void(bool isWatched)> closed) {
    // The card is made at the first request and used again for later ones.
    if (!_placeholder && _placeholderTemplate)
        _placeholder = _placeholderTemplate.Instantiate(&GetObject());
    if (!_placeholder) {
        // Nothing to show it on: the ad cannot have been watched.
        Later([closed = std::move(closed)] { closed(false); });
        return;
    }
    _placeholder->Show(seconds, std::move(closed));
}

} // namespace VornikStudio
