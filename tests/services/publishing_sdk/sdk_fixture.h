// Runs of the game's SDK for tests: a world with the SDK's settings in a content folder of its own, a data folder
// that a later run can reuse (a restart), and a backend on a loopback port that checks every signature itself.
#pragma once

#include "app/types/types.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"
#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/publishing_plugin.h"
#include "platform/stand_ins.h"
#include "services/publishing_sdk/zephrin.h"
#include "services/publishing_sdk/zephrin_callbacks.h"
#include "services/publishing_sdk/zephrin_core.h"
#include "services/publishing_sdk/zephrin_settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/hmac.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace Testing {

// The maker's server as the tests need it: a loopback server that checks every signature itself. Its answers per
// path can be changed while it runs.
class FakeBackend {
public:
    static constexpr std::string_view kSecret = "test-secret-0123456789";
    static constexpr std::string_view kAppId = "melvra-test";

    struct Arrival {
        std::string method;
        std::string path;
        std::string body;
        std::string appId;
        bool isSigned = false;
        nlohmann::json Payload() const {
            return nlohmann::json::parse(nlohmann::json::parse(body).at("data").get<std::string>());
        }
    };

    FakeBackend() { _server.Reply(200, "{}"); }

    std::string BaseUrl() const { return _server.Url("/v2"); }

    void Answer(const std::string& path, int status, std::string body) {
        _server.ReplyTo(path, status, std::move(body));
    }
    // An open answer that lets every event through.
    void AnswerOpenWithEventsOn(const std::string& zephrinId) {
        Answer("/v2/user/open", 200,
               nlohmann::json{{"zephrinId", zephrinId},
                              {"token", "server-token-secret"},
                              {"settings",
                               {{"isEventCollectionEnabled", true},
                                {"isReachabilityCheckEnabled", false},
                                {"isRequestLogicEnabled", false},
                                {"disabledActivityKinds", nlohmann::json::array()}}}}
                   .dump());
    }
    void Hold() { _server.Hold(); }
    void Release() { _server.Release(); }
    bool IsHeld() const { return _server.IsHeld(); }

    std::vector<Arrival> Arrivals() const {
        std::vector<Arrival> arrivals;
        for (const LoopbackServer::Request& request : _server.Requests()) {
            const auto header = [&request](const std::string& name) {
                const auto found = request.headers.find(name);
                return found != request.headers.end() ? found->second : std::string();
            };
            arrivals.push_back({request.method, request.target.substr(0, request.target.find('?')), request.body,
                                header("App-Id"), header("Authorization") == Sign(request.body)});
        }
        return arrivals;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const Arrival& arrival : Arrivals())
            if (arrival.path == "/v2/events")
                names.push_back(arrival.Payload().at("eventName").get<std::string>());
        return names;
    }

private:
    // The server's own check of the signature: HMAC-SHA256 of the body under the secret, in lower-case hex.
    static std::string Sign(const std::string& body) {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        HMAC(EVP_sha256(), kSecret.data(), static_cast<int>(kSecret.size()),
             reinterpret_cast<const unsigned char*>(body.data()), body.size(), digest, &length);
        std::string hex;
        for (unsigned int i = 0; i < length; ++i)
            hex += fmt::format("{:02x}", digest[i]);
        return hex;
    }

    LoopbackServer _server;
};

// A failed request as the native side reports it: an event of `name` that the server refused.
inline std::string FailureReport(const std::string& name, const std::string& url) {
    const std::string body = nlohmann::json{{"isOffline", false},
                                            {"isFail", false},
                                            {"sessionId", 1},
                                            {"data", nlohmann::json{{"eventName", name}}.dump()}}
                                 .dump();
    return nlohmann::json{{"method", "POST"}, {"url", url}, {"tryCount", 1}, {"statusCode", 500}, {"data", body}}
        .dump();
}

// The event names of the failed requests that wait to be sent again.
inline std::vector<std::string> FailedNames(const ZephrinSDK::Core::ZephrinCore& core) {
    std::vector<std::string> names;
    for (const ZephrinSDK::Core::Request& request : core.FailedQueue())
        names.push_back(nlohmann::json::parse(request.data).value("eventName", ""));
    return names;
}

// One run of the game with the SDK. Runs share a data folder to stand for restarts.
class SdkRun {
public:
    struct Options {
        // The server the run talks to; without one, `baseUrl` says where the SDK looks for it.
        const FakeBackend* backend = nullptr;
        std::string baseUrl;
        std::string appId = std::string(FakeBackend::kAppId);
        std::string appSecret = std::string(FakeBackend::kSecret);
        float openTimeout = 5;
        std::string logLevel = "Suppress";
        std::string advertisingId;
        bool withShippedContent = false; // The game's content below the test's own, for the SDK's views.
    };

    SdkRun(const std::filesystem::path& dataFolder, Options options) : _backend(options.backend) {
        if (_backend && options.baseUrl.empty())
            options.baseUrl = _backend->BaseUrl();
        if (!options.withShippedContent) {
            test.types.Add<ZephrinSDK::Core::ZephrinSettings>();
            test.types.Add<ZephrinSDK::Core::ZephrinCore>();
        }
        std::filesystem::create_directories(content.Path() / "Zephrin");
        std::ofstream(content.Path() / "Zephrin/Settings.json")
            << nlohmann::json{{"type", "ZephrinSettings"},          {"appId", options.appId},
                              {"appSecret", options.appSecret},     {"baseUrl", options.baseUrl},
                              {"openTimeout", options.openTimeout}, {"logLevel", options.logLevel}}
                   .dump();
        if (options.withShippedContent)
            App::RegisterTypes(test.types);
        std::vector<std::filesystem::path> folders = {content.Path()};
        if (options.withShippedContent)
            folders.insert(folders.begin(), std::filesystem::path(MELVRA_SOURCE_FOLDER) / "content");
        Engine::Shared<Engine::Content>().Open(test.types, folders);
        Platform::ProvideBasics(test.host, dataFolder);
        Platform::ProvideStandIns(test.host);
        if (!options.advertisingId.empty())
            test.host.Provide<Platform::PublishingPlugin, Platform::LocalPublishingPlugin>(
                test.host.Get<Platform::Http>(), test.host.Get<Platform::DataFolder>(),
                test.host.Get<Platform::AppInfo>(),
                Platform::LocalPublishingPlugin::Options{.advertisingId = options.advertisingId});
        ZephrinSDK::Core::ZephrinCallbacks::Get().OnSDKInitialized.Subscribe(&_owner, [this] { ++initializedCount; });
    }

    ~SdkRun() { test.world.Quit(); }

    // Frames of 1/60 s, with the device's clock moved on, until `isDone` or `seconds` of game time. Before each frame
    // the network is moved on until the answers that are coming have come, so that the SDK's time-outs, which count
    // game time, never run out on a server that is only slow to be scheduled on a busy machine. A backend that holds
    // its answers is the test's own slow server: frames go on without it.
    bool RunUntil(const std::function<bool()>& isDone, double seconds = 20) {
        auto& clock = test.host.Get<Platform::SimulatedClock>();
        auto& http = test.host.Get<Platform::Http>();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (isDone())
                return true;
            for (http.Poll(); http.IsBusy() && !(_backend && _backend->IsHeld()); http.Poll()) {
                if (std::chrono::steady_clock::now() > end)
                    return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            test.Step();
            clock.Advance(TestWorld::kFrameSeconds);
        }
        return isDone();
    }
    void Run(double seconds) {
        RunUntil([] { return false; }, seconds);
    }

    ZephrinSDK::Core::ZephrinCore& Core() { return ZephrinSDK::Core::ZephrinCore::Instance(); }

    TempFolder content;
    TestWorld test;
    int initializedCount = 0;
    LogCapture log{{.passOn = true}}; // Everything logged in the run.

private:
    const FakeBackend* _backend;
    Engine::Tracked _owner;
};

} // namespace Testing
