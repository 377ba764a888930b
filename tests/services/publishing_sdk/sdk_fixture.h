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
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/hmac.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

namespace Testing {

// The maker's server as the tests need it. Its answers per path can be changed while it runs.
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

    FakeBackend() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(_mutex);
            _arrivals.push_back({request.method, request.path, request.body, request.get_header_value("App-Id"),
                                 request.get_header_value("Authorization") == Sign(request.body)});
            _released.wait(lock, [this] { return !_isHeld; });
            const auto found = _answers.find(request.path);
            const auto [status, body] = found != _answers.end() ? found->second : std::pair{200, std::string("{}")};
            response.status = status;
            response.set_content(body, "application/json");
        };
        _server.Get(".*", answer).Post(".*", answer).Put(".*", answer);
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::yield();
    }

    ~FakeBackend() {
        Release();
        _server.stop();
        _thread.join();
    }

    std::string BaseUrl() const { return fmt::format("http://127.0.0.1:{}/v2", _port); }

    void Answer(const std::string& path, int status, std::string body) {
        const std::scoped_lock lock(_mutex);
        _answers[path] = {status, std::move(body)};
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
    void Hold() {
        const std::scoped_lock lock(_mutex);
        _isHeld = true;
    }
    void Release() {
        const std::scoped_lock lock(_mutex);
        _isHeld = false;
        _released.notify_all();
    }

    std::vector<Arrival> Arrivals() const {
        const std::scoped_lock lock(_mutex);
        return _arrivals;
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

    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _isHeld = false;
    std::map<std::string, std::pair<int, std::string>> _answers;
    std::vector<Arrival> _arrivals;
};

// One run of the game with the SDK. Runs share a data folder to stand for restarts.
class SdkRun {
public:
    struct Options {
        std::string baseUrl;
        std::string appId = std::string(FakeBackend::kAppId);
        std::string appSecret = std::string(FakeBackend::kSecret);
        float openTimeout = 5;
        std::string logLevel = "Suppress";
        std::string advertisingId;
        bool withShippedContent = false; // The game's content below the test's own, for the SDK's views.
    };

    SdkRun(const std::filesystem::path& dataFolder, Options options) {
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
        _previousSink = Platform::Log::Redirect([this](Platform::Log::Level level, std::string_view line) {
            lines.emplace_back(line);
            _previousSink(level, line);
        });
        ZephrinSDK::Core::ZephrinCallbacks::Get().OnSDKInitialized.Subscribe(&_owner, [this] { ++initializedCount; });
    }

    ~SdkRun() {
        test.world.Quit();
        Platform::Log::Redirect(std::move(_previousSink));
    }

    // Frames of 1/60 s, with the network and the device's clock moved on, until `isDone` or `seconds` of game time.
    bool RunUntil(const std::function<bool()>& isDone, double seconds = 20) {
        auto& clock = test.host.Get<Platform::SimulatedClock>();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int frame = 0; frame < seconds * 60 && std::chrono::steady_clock::now() < end; ++frame) {
            if (isDone())
                return true;
            test.host.Get<Platform::Http>().Poll();
            test.Step();
            clock.Advance(TestWorld::kFrameSeconds);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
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
    std::vector<std::string> lines; // Everything logged in the run.

private:
    Platform::Log::Sink _previousSink;
    Engine::Tracked _owner;
};

} // namespace Testing
