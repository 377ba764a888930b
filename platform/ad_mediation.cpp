/*
 * Keeps the list of listeners and plays rewarded ads locally on an `AdStage`. A load answers on a
 * later frame and marks its unit ready; a show uses that readiness up and ends in `Finish`, so
 * each show needs a load of its own. Only one ad shows at a time.
 */
#include "platform/ad_mediation.h"

#include <algorithm>

namespace Platform {

void AdMediation::AddListener(AdMediationListener& listener) {
    _listeners.push_back(&listener);
}

void AdMediation::RemoveListener(AdMediationListener& listener) {
    // Erases every entry for this listener, so one that was added twice is gone after a single
    // call.
    std::erase(_listeners, &listener);
}

void LocalAdMediation::Initialize() {
    if (_stage)
        _stage->Later([this] { Tell([](AdMediationListener& listener) { listener.OnInitialized(true); }); });
}

void LocalAdMediation::LoadRewarded(const std::string& adUnit) {
    if (!_stage)
        return;
    // The unit's name is copied, since the caller's string may be gone by then. The switch inside
    // is read on that later frame, not when the load is asked for.
    _stage->Later([this, adUnit] {
        if (isFillMissing) {
            _isReady[adUnit] = false;
            Tell([&](AdMediationListener& listener) { listener.OnRewardedLoadFailed(adUnit, "No fill"); });
            return;
        }
        _isReady[adUnit] = true;
        const AdInfo info = InfoFor(adUnit);
        Tell([&](AdMediationListener& listener) { listener.OnRewardedLoaded(info); });
    });
}

bool LocalAdMediation::IsRewardedReady(const std::string& adUnit) const {
    // A unit that was never loaded has no entry and counts as not ready. While an ad is showing,
    // no unit is ready.
    const auto found = _isReady.find(adUnit);
    return !_isShowing && found != _isReady.end() && found->second;
}

void LocalAdMediation::ShowRewarded(const std::string& adUnit) {
    const AdInfo info = InfoFor(adUnit);
    if (!_stage || _isShowing || !IsRewardedReady(adUnit) || isDisplayFailing) {
        const std::string reason = isDisplayFailing ? "Display failed" : "No ad is ready";
        // Unlike a failed load, this answers inside the call.
        Tell([&](AdMediationListener& listener) { listener.OnRewardedDisplayFailed(info, reason); });
        return;
    }
    _isShowing = true;
    // Both flags change before the listeners are told, so one that asks about readiness from its
    // callback already finds the ad used up.
    _isReady[adUnit] = false;
    Tell([&](AdMediationListener& listener) { listener.OnRewardedDisplayed(info); });
    if (isClosedEarly)
        _stage->Later([this, adUnit] { Finish(adUnit, false); });
    else
        _stage->ShowPlaceholder(placeholderSeconds, [this, adUnit](bool isWatched) { Finish(adUnit, isWatched); });
}

void LocalAdMediation::Finish(const std::string& adUnit, bool isWatched) {
    // A second close of the same show stops here, so its reward cannot be told twice.
    if (!_isShowing)
        return;
    _isShowing = false;
    const AdInfo info = InfoFor(adUnit);
    if (isWatched) {
        Tell([&](AdMediationListener& listener) { listener.OnRewardedRevenuePaid(info); });
        Tell([&](AdMediationListener& listener) { listener.OnRewardedReceivedReward(info); });
    }
    // Comes last in both cases: a watched ad tells revenue, reward, then hidden; an unwatched one
    // tells hidden alone.
    Tell([&](AdMediationListener& listener) { listener.OnRewardedHidden(info); });
}

AdInfo LocalAdMediation::InfoFor(const std::string& adUnit) const {
    return {.networkName = std::string(kNetworkName),
            .adUnitIdentifier = adUnit,
            .placement = "",
            .networkPlacement = "placeholder",
            .creativeIdentifier = "placeholder_card",
            .revenue = 0};
}

} // namespace Platform
