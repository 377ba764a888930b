// The ad-mediation service: it loads and shows rewarded ads and tells its listeners what happened.
// Its notifications may come on any thread, so a listener re-posts them before it touches game state.
// Unless the Host offers another, the game uses LocalAdMediation, which shows a placeholder of the game's own.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Platform {

// What the service says of one ad.
struct AdInfo {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string placement;
    std::string networkPlacement;
    std::string creativeIdentifier;
    double revenue = 0; // In US dollars.
};

class AdMediationListener {
public:
    virtual ~AdMediationListener() = default;

    virtual void OnInitialized(bool /*isSuccessful*/) {}
    virtual void OnRewardedLoaded(const AdInfo&) {}
    virtual void OnRewardedLoadFailed(const std::string& /*adUnit*/, const std::string& /*reason*/) {}
    virtual void OnRewardedDisplayed(const AdInfo&) {}
    virtual void OnRewardedClicked(const AdInfo&) {}
    virtual void OnRewardedRevenuePaid(const AdInfo&) {}
    virtual void OnRewardedHidden(const AdInfo&) {}
    virtual void OnRewardedDisplayFailed(const AdInfo&, const std::string& /*reason*/) {}
    virtual void OnRewardedReceivedReward(const AdInfo&) {}
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    // Several may listen; each is told in the order it was added.
    void AddListener(AdMediationListener& listener);
    void RemoveListener(AdMediationListener& listener);

    virtual void SetVerboseLogging(bool isOn) = 0;
    virtual void SetCreativeDebugger(bool isOn) = 0;
    virtual void SetSdkKey(const std::string& key) = 0; // Secret: never log it.
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetExtraParameter(const std::string& name, const std::string& value) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    // Answers through OnInitialized, never inside the call.
    virtual void Initialize() = 0;

    virtual void LoadRewarded(const std::string& adUnit) = 0;
    virtual bool IsRewardedReady(const std::string& adUnit) const = 0;
    virtual void ShowRewarded(const std::string& adUnit) = 0;

protected:
    // A copy, so that a listener may leave while it is told.
    template <class Call>
    void Tell(const Call& call) {
        for (AdMediationListener* listener : std::vector(_listeners))
            call(*listener);
    }

private:
    std::vector<AdMediationListener*> _listeners;
};

// Where the local service shows its placeholder: the game's screen and its frames.
class AdStage {
public:
    virtual ~AdStage() = default;

    // Runs `action` on a later frame.
    virtual void Later(std::function<void()> action) = 0;
    // Shows the placeholder for `seconds` and calls `closed` once, with whether it was watched to the end.
    virtual void ShowPlaceholder(float seconds, std::function<void(bool isWatched)> closed) = 0;
};

// Loads at once (answering on a later frame) and shows a placeholder card that pays nothing.
class LocalAdMediation : public AdMediation {
public:
    static constexpr std::string_view kNetworkName = "Melvra Placeholder";

    // Test switches.
    bool isFillMissing = false;    // Every load fails.
    bool isDisplayFailing = false; // Every show fails.
    bool isClosedEarly = false;    // Every show closes on the next frame, unwatched, with no card.
    float placeholderSeconds = 3;

    // Until there is a stage, nothing answers.
    void SetStage(AdStage* stage) { _stage = stage; }

    void SetVerboseLogging(bool) override {}
    void SetCreativeDebugger(bool) override {}
    void SetSdkKey(const std::string&) override {}
    void SetUserId(const std::string& id) override { userId = id; }
    void SetExtraParameter(const std::string& name, const std::string& value) override {
        extraParameters[name] = value;
    }
    void SetHasUserConsent(bool hasConsent) override { this->hasConsent = hasConsent; }
    void Initialize() override;

    void LoadRewarded(const std::string& adUnit) override;
    bool IsRewardedReady(const std::string& adUnit) const override;
    void ShowRewarded(const std::string& adUnit) override;

    std::string userId;
    std::map<std::string, std::string> extraParameters;
    bool hasConsent = false;

private:
    AdInfo InfoFor(const std::string& adUnit) const;
    void Finish(const std::string& adUnit, bool isWatched);

    AdStage* _stage = nullptr;
    std::map<std::string, bool> _isReady;
    bool _isShowing = false;
};

} // namespace Platform
