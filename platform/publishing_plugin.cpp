#include "platform/publishing_plugin.h"

#include "platform/app_info.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/save_store.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <unistd.h>

namespace Platform {

struct LocalPublishingPlugin::Send {
    std::shared_ptr<const HttpCall> call;
    std::string method;
    std::string url;
    std::string body;
    int tryCount = 0;
};

namespace {

bool HasScheme(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// Resident memory of this process in megabytes; 1 when the system does not say, as the phone library answers.
int ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident))
        return 1;
    return static_cast<int>(resident * sysconf(_SC_PAGESIZE) / (1024 * 1024));
}

} // namespace

LocalPublishingPlugin::LocalPublishingPlugin(Http& http, DataFolder& folder, const AppInfo& app, Options options)
    : _http(http), _folder(folder), _app(app), _options(std::move(options)) {}

LocalPublishingPlugin::~LocalPublishingPlugin() = default;

void LocalPublishingPlugin::InitializePlugin(const std::string& /*settingsJson*/, Listener listener) {
    _listener = std::move(listener);
    _firstInstallTime = ReadFirstInstallTime();
    if (_listener.event)
        _listener.event(R"({"name":"OnPluginInitialized"})");
}

// The first start writes the install time; every later one reads it back. The file goes through a save store of its
// own, so that a damaged one is found, and its last good copy used, rather than read as another time.
std::int64_t LocalPublishingPlugin::ReadFirstInstallTime() {
    SaveStore store(_folder);
    try {
        if (store.KeyExists(kFirstInstallTimeKey, kFirstInstallTimeFile))
            return store.Load(kFirstInstallTimeKey, kFirstInstallTimeFile).get<std::int64_t>();
    } catch (const std::exception& error) {
        // With no good copy left the time is lost: this start counts as the first, as on a fresh install.
        Log::Warning("{}: the first install time is unreadable ({}); taking this start's", kFirstInstallTimeFile,
                     error.what());
    }
    const std::int64_t now = _options.nowMilliseconds ? _options.nowMilliseconds() : 0;
    try {
        store.Save(kFirstInstallTimeKey, now, kFirstInstallTimeFile);
    } catch (const FileError& error) {
        Log::Warning("{} could not be saved: {}", kFirstInstallTimeFile, error.what());
    }
    return now;
}

std::string LocalPublishingPlugin::TestBridge(const std::string& argument) {
    return "Local plugin\nTestBridge\n" + argument;
}

std::string LocalPublishingPlugin::GetAppVersion() {
    return _app.version;
}

void LocalPublishingPlugin::ShowCmp() {
    // There is no consent form on the desktop; answer at once so that nobody waits for one.
    if (_listener.event)
        _listener.event(R"({"name":"OnCmpCompleted"})");
}

void LocalPublishingPlugin::NativeRequest(const std::string& method, const std::string& url, const std::string& body,
                                          const std::string& appId, const std::string& authToken, int tryCount) {
    if (!HasScheme(url))
        return; // No server is set: accepted and dropped.
    HttpRequest request{.url = url, .method = method, .body = body};
    request.headers = {{"Content-Type", "application/json"}, {"Authorization", authToken}, {"App-Id", appId}};
    _sends.push_back(std::make_unique<Send>(Send{_http.Send(request), method, url, body, tryCount}));
}

void LocalPublishingPlugin::Poll() {
    // Reporting may start a new send, so finished ones are taken out first.
    std::vector<std::unique_ptr<Send>> finished;
    std::erase_if(_sends, [&finished](std::unique_ptr<Send>& send) {
        if (!send->call->isDone)
            return false;
        finished.push_back(std::move(send));
        return true;
    });
    for (const auto& send : finished)
        if (!send->call->Succeeded())
            Report(*send);
}

void LocalPublishingPlugin::Report(const Send& send) {
    if (!_listener.message)
        return;
    nlohmann::ordered_json failure = {{"method", send.method},     {"url", send.url},
                                      {"tryCount", send.tryCount}, {"statusCode", send.call->status},
                                      {"isOffline", false},        {"data", send.body}};
    _listener.message("OnFailedRequest", failure.dump());
}

void LocalPublishingPlugin::ShowAlert(const std::string& title, const std::string& message) {
    _views.push_back({PublishingView::Kind::Alert, "", {title, message}});
}

void LocalPublishingPlugin::ShowForceUpdate(const std::string& title, const std::string& message) {
    _views.push_back({PublishingView::Kind::ForceUpdate, "", {title, message}});
}

void LocalPublishingPlugin::ShowNetworkOfflineView(const std::string& content, const std::string& buttonTitle) {
    _views.push_back({PublishingView::Kind::Offline, "", {content, buttonTitle}});
}

void LocalPublishingPlugin::ShowBlockedPopupView(const std::string& title, const std::string& content,
                                                 const std::string& warningContent, const std::string& buttonTitle) {
    _views.push_back({PublishingView::Kind::Blocked, "", {title, content, warningContent, buttonTitle}});
}

void LocalPublishingPlugin::ShowPopupView(const std::string& popupType, const std::vector<std::string>& texts) {
    _views.push_back({PublishingView::Kind::Popup, popupType, texts});
}

int LocalPublishingPlugin::GetMemoryUsage() {
    return ResidentMegabytes();
}

int LocalPublishingPlugin::GetMemoryUsagePercentage() {
    return _options.memoryMegabytes > 0 ? ResidentMegabytes() * 100 / _options.memoryMegabytes : 1;
}

void LocalPublishingPlugin::SendUserAction(const std::string& action) {
    if (_listener.message)
        _listener.message("OnUserConsentAction", action);
}

} // namespace Platform
