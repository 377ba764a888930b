// The native side of the publishing SDK: device and consent queries, the SDK's own views, and the sending of its
// fire-and-forget requests. The SDK reaches it through the Host; a phone build would put the maker's library behind
// it, and the desktop runs on LocalPublishingPlugin below.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class DataFolder;
class Http;
struct AppInfo;
struct HttpCall;

// A view that the plugin was asked to show. Texts are in the order of the call that asked for it.
struct PublishingView {
    enum class Kind { Alert, ForceUpdate, Offline, Blocked, Popup };
    Kind kind = Kind::Alert;
    std::string popupType; // "LOADING", "ERROR" or "CONTENT" for a pop-up.
    std::vector<std::string> texts;
};

class PublishingPlugin {
public:
    // The folder of the data folder that holds the SDK's files, the plugin's and its core's alike.
    static constexpr std::string_view kFolder = "Zephrin";

    // How the plugin reports back. `message` goes to the SDK's object by method name ("OnFailedRequest",
    // "OnUserConsentAction", ...); `event` is a background event, a JSON object with a "name".
    struct Listener {
        std::function<void(std::string_view method, const std::string& argument)> message;
        std::function<void(const std::string& json)> event;
    };

    virtual ~PublishingPlugin() = default;

    virtual void InitializePlugin(const std::string& settingsJson, Listener listener) = 0;
    virtual std::string TestBridge(const std::string& argument) = 0;
    virtual std::string GetSdkVersion() = 0;
    virtual std::string GetAppVersion() = 0;
    virtual std::string GetAppBuildNumber() = 0;
    virtual std::string GetLocale() = 0;
    virtual std::string GetConsentStatus() = 0;
    virtual std::string GetAdvertisementId() = 0;
    virtual void ShowCmp() = 0;
    virtual bool HasSupportedCmp() = 0;
    virtual bool IsGdpr() = 0;
    virtual bool CanShowAds() = 0;
    virtual bool CanShowPersonalizedAds() = 0;
    virtual void RequestPermissionForAppTracking() = 0;
    virtual void NativeRequest(const std::string& method, const std::string& url, const std::string& body,
                               const std::string& appId, const std::string& authToken, int tryCount) = 0;
    virtual void ShowAlert(const std::string& title, const std::string& message) = 0;
    virtual void ShowForceUpdate(const std::string& title, const std::string& message) = 0;
    virtual void ShowNetworkOfflineView(const std::string& content, const std::string& buttonTitle) = 0;
    virtual void ShowBlockedPopupView(const std::string& title, const std::string& content,
                                      const std::string& warningContent, const std::string& buttonTitle) = 0;
    virtual void ShowPopupView(const std::string& popupType, const std::vector<std::string>& texts) = 0;
    virtual int GetMemoryUsage() = 0;
    virtual int GetMemoryUsagePercentage() = 0;
    virtual std::int64_t GetFirstInstallTime() = 0;

    // Once a frame, on the main thread: finished sends are reported from here.
    virtual void Poll() {}
};

// The desktop stand-in. It answers the queries with this machine's facts, keeps the views it was asked to show for
// the SDK's own screens to draw, and sends requests over real HTTP. A request to an address without a scheme (no
// server is set) is accepted locally and dropped. A send that gets no 2xx answer comes back as "OnFailedRequest".
class LocalPublishingPlugin : public PublishingPlugin {
public:
    static constexpr std::string_view kFirstInstallTimeFile = "Zephrin/FirstInstallTime.dat"; // In kFolder.
    static constexpr std::string_view kFirstInstallTimeKey = "value";                         // UTC milliseconds.

    struct Options {
        std::string advertisingId; // Empty unless a tester sets one.
        std::string locale = "EN";
        int memoryMegabytes = 4096;
        std::function<std::int64_t()> nowMilliseconds; // UTC.
    };

    LocalPublishingPlugin(Http& http, DataFolder& folder, const AppInfo& app, Options options);
    ~LocalPublishingPlugin() override;

    void InitializePlugin(const std::string& settingsJson, Listener listener) override;
    std::string TestBridge(const std::string& argument) override;
    std::string GetSdkVersion() override { return "0.3.7"; }
    std::string GetAppVersion() override;
    std::string GetAppBuildNumber() override { return "0"; }
    std::string GetLocale() override { return _options.locale; }
    std::string GetConsentStatus() override { return "NotDetermined"; }
    std::string GetAdvertisementId() override { return _options.advertisingId; }
    void ShowCmp() override;
    bool HasSupportedCmp() override { return false; }
    bool IsGdpr() override { return false; }
    bool CanShowAds() override { return false; }
    bool CanShowPersonalizedAds() override { return false; }
    void RequestPermissionForAppTracking() override {}
    void NativeRequest(const std::string& method, const std::string& url, const std::string& body,
                       const std::string& appId, const std::string& authToken, int tryCount) override;
    void ShowAlert(const std::string& title, const std::string& message) override;
    void ShowForceUpdate(const std::string& title, const std::string& message) override;
    void ShowNetworkOfflineView(const std::string& content, const std::string& buttonTitle) override;
    void ShowBlockedPopupView(const std::string& title, const std::string& content, const std::string& warningContent,
                              const std::string& buttonTitle) override;
    void ShowPopupView(const std::string& popupType, const std::vector<std::string>& texts) override;
    int GetMemoryUsage() override;
    int GetMemoryUsagePercentage() override;
    std::int64_t GetFirstInstallTime() override { return _firstInstallTime; }
    void Poll() override;

    // For the SDK's screens: the views asked for, oldest first, and the player's answer to one of them.
    const std::vector<PublishingView>& Views() const { return _views; }
    std::vector<PublishingView> TakeViews() { return std::exchange(_views, {}); }
    void SendUserAction(const std::string& action); // "TOS_ACCEPT" or "RETRY_CONNECTION".

private:
    struct Send;
    void Report(const Send& send);
    std::int64_t ReadFirstInstallTime();

    Http& _http;
    DataFolder& _folder;
    const AppInfo& _app;
    Options _options;
    Listener _listener;
    std::int64_t _firstInstallTime = 0;
    std::vector<PublishingView> _views;
    std::vector<std::unique_ptr<Send>> _sends;
};

} // namespace Platform
