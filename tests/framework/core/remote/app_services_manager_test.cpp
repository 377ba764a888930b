/*
 * Checks how AppServicesManager gets the remote configuration at start-up: from the server, from
 * the values remembered by an earlier start, or from the local defaults. Each GameStart prepares
 * the files and settings, creates the manager from a template and counts ready events; a test then
 * calls Init and runs frames with network polling. The server is a real local one that can hold
 * its answer, so late and missing answers can be played out. Whatever happens, the ready event
 * must come exactly once. The last two tests swap in a backend to see what it is told about the
 * user.
 */
#include "framework/core/remote/app_services_manager.h"

#include "engine/content/content.h"
#include "engine/content/template.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/save_file_handler.h"
#include "framework/core/settings/app_settings.h"
#include "platform/app_services.h"
#include "platform/files.h"
#include "platform/http.h"
#include "tests/support/loopback_server.h"
#include "tests/support/settings_world.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace VornikStudio;
using testing::Contains;
using testing::HasSubstr;
using Testing::LoopbackServer;
using testing::Not;

constexpr std::string_view kRemembered = Platform::HttpRemoteConfig::kRememberedFile;

// One start of the game as far as the remote configuration goes: its world, the app-services manager of the start-up
// scene and the ready events that start-up heard. The manager gives up on the server after `fetchTimeoutSeconds` of
// frames, which the test runs at 50 ms each however long they really take. By default that is more frames than can
// run before `RunUntil` stops, so a test that waits for an answer gets it however slowly a busy machine delivers it.
class GameStart {
public:
    // In seconds of frame time: 3600 s at 0.05 s is 72000 frames. RunUntil sleeps at least 1 ms
    // per frame and stops after 10 s, so it cannot run more than about 10000.
    static constexpr int kAnswerAlwaysAwaited = 3600;

    // `remembered` is what an earlier start left of its fetch.
    explicit GameStart(const std::string& address, const std::string& remembered = "",
                       int fetchTimeoutSeconds = kAnswerAlwaysAwaited) {
        // Written before the manager exists, as a file from an earlier start would be.
        if (!remembered.empty())
            world.test.host.Get<Platform::DataFolder>().Write(kRemembered, remembered);
        SaveFileHandler::CheckMigration();
        // The template below names this type, so it must be registered before that is loaded.
        world.test.types.Add<AppServicesManager>();
        // The tests tell the sources apart by these values: 5 means the local defaults, 2 the
        // server or its remembered answer. The camera flag is never sent by the server, so it
        // shows that the defaults still lie beneath.
        world.WriteContent("remote_defaults", R"({"type": "RemoteDefaults", "values": {
            "max_zone_show_count": 5, "camera_configs": {"is_open": true}}})");
        // In a fmt string a doubled brace stands for a single one, so only the lone {} is filled,
        // with the timeout.
        world.WriteContent("manager", fmt::format(R"({{"name": "AppServicesManager", "components": {{
            "AppServicesManager": {{"defaultsRawJson": "remote_defaults", "fetchTimeoutSeconds": {}}}}}}})",
                                                  fetchTimeoutSeconds));
        AppSettings::Current().remoteConfigAddress = address;
        manager = &Engine::LoadAsset<Engine::ObjectTemplate>("manager").Instantiate().Require<AppServicesManager>();
        // Subscribed here, before a test calls Init, so that no ready event can be missed.
        AppServicesManager::OnRemoteConfigReady().Subscribe(&listener, [this] { ++readies; });
    }

    // Frames, with the network moved on before each, until `isDone` or a while has really passed.
    void RunUntil(const std::function<bool()>& isDone) {
        // Bounded by real time, because the answer's arrival does not depend on how many frames
        // have run.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!isDone() && std::chrono::steady_clock::now() < end)
            RunFrame();
        if (!isDone())
            ADD_FAILURE() << "what the test waited for had not come after 10 s";
    }
    void RunUntilReady() {
        RunUntil([this] { return readies > 0; });
    }
    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            RunFrame();
    }

    const RemoteConfig& Configs() const { return RemoteConfigData::Configs(); }
    bool HasRemembered() const { return world.test.host.Get<Platform::DataFolder>().FileExists(kRemembered); }
    std::string Remembered() const { return world.test.host.Get<Platform::DataFolder>().Read(kRemembered); }

    // Declared first, so that the listener, destroyed before it, never outlives the world.
    Testing::SettingsWorld world;
    const Engine::Tracked listener;
    AppServicesManager* manager = nullptr;
    int readies = 0;

private:
    // Polls before stepping, so that an answer that has arrived is seen in the same frame. A frame
    // counts as 0.05 s for the game but sleeps only 1 ms, so 20 frames make one second of timeout.
    void RunFrame() {
        world.test.host.Get<Platform::Http>().Poll();
        world.test.Step(1, 0.05f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

TEST(AppServicesManagerTest, TheServersValuesLieOverTheLocalDefaultsAndStartUpGoesOnOnce) {
    LoopbackServer server;
    // The flag is sent as the text "true" and must still be read as a boolean.
    server.Reply(200, R"({"max_zone_show_count": 2, "is_rewarded_active": "true", "cleaning_system_configs":
                          {"cleaning_volume": 0.5}})");
    GameStart start(server.Url("/config"));
    start.manager->Init();
    start.RunUntilReady();

    EXPECT_EQ(start.readies, 1);
    EXPECT_EQ(start.Configs().maxZoneShowCount, 2);
    EXPECT_TRUE(start.Configs().isRewardedActive);
    EXPECT_EQ(start.Configs().cleaningSystemConfigs.cleaningVolume, 0.5f);
    // Absent from the answer, so it comes from the defaults: the two are merged by key, not
    // swapped whole.
    EXPECT_TRUE(start.Configs().cameraProgressionConfigData.isOpen);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method + server.Requests()[0].target, "GET/config");
    EXPECT_EQ(server.Requests()[0].headers.at("Cache-Control"), "no-cache");

    // Late listeners, and a second fetch, do not start the game twice.
    int lateReadies = 0;
    AppServicesManager::OnRemoteConfigReady().Subscribe(&start.listener, [&] { ++lateReadies; });
    start.manager->FetchData();
    // The request count shows only that the second fetch has reached the server; the 20 frames
    // after it leave time for its answer to be handled.
    start.RunUntil([&] { return server.Requests().size() == 2; });
    start.RunFrames(20);
    // The one event is the first start's. The late listener hears nothing, neither on subscribing
    // nor after the second fetch.
    EXPECT_EQ(start.readies + lateReadies, 1);
}

TEST(AppServicesManagerTest, AServerThatAnswersWronglyOrNotAtAllLeavesTheLastGoodValuesOrTheLocalDefaults) {
    LoopbackServer server;
    std::string remembered;
    {
        server.Reply(200, R"({"max_zone_show_count": 2})");
        GameStart start(server.Url());
        start.manager->Init();
        start.RunUntilReady();
        // Taken out as text, because each start has a world of its own and this one ends with the
        // block.
        remembered = start.Remembered();
        // The file does not show the configuration's keys in plain text.
        EXPECT_THAT(remembered, Not(HasSubstr("max_zone_show_count")));
    }
    // With remembered values the result is 2, without them 5. The 9 sent along with status 500
    // must never appear. A number that cannot be read spoils the whole answer: the valid
    // is_rewarded_active beside it is not taken either.
    const struct {
        std::string_view name;
        int status;
        std::string body;
        bool isRemembered; // Whether the last good values of an earlier start are there.
        int maxZoneShowCount;
    } answers[] = {
        {"a server error", 500, R"({"max_zone_show_count": 9})", true, 2},
        {"throttled", 429, "", true, 2},
        {"no JSON", 200, "<html>", true, 2},
        {"no object", 200, "[1, 2]", true, 2},
        {"a bad plain value", 200, R"({"max_zone_show_count": "many", "is_rewarded_active": true})", false, 5},
        {"a server error on a first start", 500, "{}", false, 5},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        server.Reply(answer.status, answer.body);
        GameStart start(server.Url(), answer.isRemembered ? remembered : "");
        start.manager->Init();
        start.RunUntilReady();
        EXPECT_EQ(start.readies, 1);
        EXPECT_EQ(start.Configs().maxZoneShowCount, answer.maxZoneShowCount);
        EXPECT_FALSE(start.Configs().isRewardedActive);
        EXPECT_TRUE(start.Configs().cameraProgressionConfigData.isOpen);
    }
}

TEST(AppServicesManagerTest, ASlowServerIsWaitedForWhileFramesGoOn) {
    LoopbackServer server;
    server.Reply(200, R"({"max_zone_show_count": 2})");
    server.Hold();
    GameStart start(server.Url());
    start.manager->Init();
    start.RunUntil([&] { return !server.Requests().empty(); });
    // Half a second of frame time passes with the request open, and start-up must neither go on
    // nor block.
    start.RunFrames(10);
    EXPECT_EQ(start.readies, 0);

    server.Release();
    start.RunUntilReady();
    EXPECT_EQ(start.readies, 1);
    EXPECT_EQ(start.Configs().maxZoneShowCount, 2);
}

TEST(AppServicesManagerTest, AServerThatAnswersTooLateOrIsNotThereGivesTheLocalDefaultsOnce) {
    LoopbackServer server;
    server.Reply(200, R"({"max_zone_show_count": 2})");
    server.Hold();
    std::string lateAnswer;
    {
        // Gives up after 1 s of frames; the 30 frames below make 1.5 s, while the server still
        // holds its answer.
        GameStart start(server.Url(), "", 1);
        start.manager->Init();
        start.RunFrames(30);
        EXPECT_EQ(start.readies, 1);
        EXPECT_EQ(start.Configs().maxZoneShowCount, 5);
        EXPECT_THAT(start.world.TakeWarnings(), Contains(HasSubstr("still pending")));

        server.Release();
        // The file is the only sign that the late answer came, since neither the ready count nor
        // the running values may change.
        start.RunUntil([&] { return start.HasRemembered(); });
        EXPECT_EQ(start.readies, 1);
        EXPECT_EQ(start.Configs().maxZoneShowCount, 5);
        lateAnswer = start.Remembered();
    }
    // The late answer serves the next start that gets none.
    GameStart start(LoopbackServer::DeadUrl(), lateAnswer);
    start.manager->Init();
    start.RunUntilReady();
    EXPECT_EQ(start.readies, 1);
    // No server answers this start, so the 2 can only come from the file; without it the result
    // would be 5.
    EXPECT_EQ(start.Configs().maxZoneShowCount, 2);
}

TEST(AppServicesManagerTest, WithoutTheBackendTheGameGoesOnWithTheLocalDefaultsAndSetsNoUser) {
    LoopbackServer server;
    GameStart start(server.Url());
    auto& backend = start.world.test.host.Provide<Platform::AppServices, Platform::LocalAppServices>();
    // Set before Init, which must then skip the fetch altogether: the server gets no request,
    // although its address is set.
    backend.isAvailable = false;
    start.manager->UpdateUserId("player-1");
    start.manager->Init();
    start.RunUntilReady();

    EXPECT_EQ(start.readies, 1);
    EXPECT_EQ(start.Configs().maxZoneShowCount, 5);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(backend.userId, "");
    EXPECT_FALSE(backend.isCollecting);
}

TEST(AppServicesManagerTest, TheUserIsSetOnceTheBackendIsReadyAndNeverEmpty) {
    LoopbackServer server;
    server.Reply(200, "{}");
    GameStart start(server.Url());
    auto& backend = start.world.test.host.Provide<Platform::AppServices, Platform::LocalAppServices>();
    // Before Init the id is only kept, and the backend must not see it yet.
    start.manager->UpdateUserId("player-1");
    EXPECT_EQ(backend.userId, "");

    start.manager->Init();
    // No frame has run since Init, so the kept id is passed on within that call.
    EXPECT_EQ(backend.userId, "player-1");
    EXPECT_EQ(backend.userProperties.at("environment"), "production");
    EXPECT_EQ(backend.userProperties.at("zephrin_sdk_version"), "0.3.7");
    EXPECT_TRUE(backend.isCollecting);

    // An empty id is ignored and does not clear the one already set.
    start.manager->UpdateUserId("");
    EXPECT_EQ(backend.userId, "player-1");

    std::vector<std::string> tokens;
    AppServicesManager::OnPushToken().Subscribe(&start.listener,
                                                [&](const std::string& token) { tokens.push_back(token); });
    // Left waiting after Init, so the token must be picked up while frames run and passed on by
    // the time the configuration is ready.
    backend.waitingNews.tokens = {"secret-token"};
    start.RunUntilReady();
    EXPECT_THAT(tokens, testing::ElementsAre("secret-token"));
}

} // namespace
