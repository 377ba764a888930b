/*
 * Runs TimeManager's offset measurement against a local HTTP server and checks the time the game
 * then reports. ClockStart sets the service host, starts the measurement as a routine and drives
 * frames and network polling until a condition holds or the routine ends. One case follows a good
 * answer from request to correction; the other feeds in failures and expects the device's own time
 * to stand.
 */
#include "framework/core/managers/time_manager.h"

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "framework/core/settings/app_settings.h"
#include "platform/http.h"
#include "tests/support/loopback_server.h"
#include "tests/support/settings_world.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace VornikStudio;
using namespace std::chrono_literals;
using Testing::LoopbackServer;

// One start of the game, with the measurement started by start-up and left to run.
class ClockStart {
public:
    explicit ClockStart(std::string host) {
        // The host is set before the measurement is created, so that the routine finds it whenever
        // it first reads it.
        AppSettings::Current().timeServiceHost = std::move(host);
        _measurement =
            Engine::Object::Create("StartUp").Add<Engine::Component>().Start(TimeManager::InitializeTimeOffset());
    }

    // Frames, with the network moved on before each, until `isDone`, the measurement's end or a while has passed.
    void RunUntil(const std::function<bool()>& isDone) {
        // The limit is in real time because the server answers over a real socket, however many
        // frames go by meanwhile.
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!isDone() && _measurement.IsRunning() && std::chrono::steady_clock::now() < end) {
            world.test.host.Get<Platform::Http>().Poll();
            world.test.Step();
            std::this_thread::sleep_for(1ms);
        }
        // A measurement that ended early is no failure here; only one still running at the time
        // limit is.
        if (!isDone() && _measurement.IsRunning())
            ADD_FAILURE() << "the measurement was still waiting after 10 s";
    }
    void RunToTheEnd() {
        RunUntil([] { return false; });
    }

    // Declared before the routine's handle, so that it is destroyed after it.
    Testing::SettingsWorld world;

private:
    Engine::RoutineHandle _measurement;
};

TEST(TimeManagerTest, ADeviceAnHourAheadOfTheServiceIsCorrectedInItsOwnZoneOnceTheAnswerComes) {
    LoopbackServer server;
    server.Reply(200, R"({"abbreviation": "UTC", "datetime": "2026-03-02T12:00:00.000000+02:00", "week_number": 10})");
    // Holds the answer back, so that the state between request and answer can be checked.
    server.Hold();
    ClockStart start(server.Url("/"));
    const auto& device = start.world.test.host.Provide<Platform::Clock, Platform::SimulatedClock>(
        Platform::SimulatedClock::kDefaultStart + 1h, 2h);
    // Stops once the request has arrived; the answer is still held, so the device's time must be
    // reported unchanged.
    start.RunUntil([&] { return !server.Requests().empty(); });
    EXPECT_EQ(server.Requests().at(0).target, "/api/timezone/Etc/UTC");
    EXPECT_FALSE(TimeManager::IsOffsetInitialized());
    EXPECT_EQ(TimeManager::GetServerTime(), device.LocalNow());

    server.Release();
    start.RunToTheEnd();
    EXPECT_TRUE(TimeManager::IsOffsetInitialized());
    EXPECT_EQ(TimeManager::GetServerTime(), device.LocalNow() - 1h);
    // The device shows the default start + 1 h + 2 h of zone, so + 3 h; taking off the hour it is
    // ahead leaves + 2 h.
    EXPECT_EQ(TimeManager::GetServerTime(), Platform::SimulatedClock::kDefaultStart + 2h);
}

TEST(TimeManagerTest, WithoutAGoodAnswerTheDeviceClockStands) {
    LoopbackServer server;
    const struct {
        std::string_view name;
        std::string host;
        int status;
        std::string body;
        // Whether the offset counts as initialized at the end. It does when no successful answer
        // could be had, and does not when a 200 came with a body that gives no time. The reported
        // time is the device's in both cases.
        bool isMeasured;
    } answers[] = {
        {"a server error", server.Url(""), 500, R"({"datetime": "2026-03-02T12:00:00+00:00"})", true},
        {"no server", LoopbackServer::DeadUrl(), 200, "", true},
        {"no host set", "", 200, "", true},
        {"no JSON", server.Url(""), 200, "<html>", false},
        {"no datetime", server.Url(""), 200, R"({"unixtime": 1772445600})", false},
        {"no readable datetime", server.Url(""), 200, R"({"datetime": "yesterday"})", false},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        server.Reply(answer.status, answer.body);
        ClockStart start(answer.host);
        start.RunToTheEnd();
        EXPECT_EQ(TimeManager::IsOffsetInitialized(), answer.isMeasured);
        EXPECT_EQ(TimeManager::GetServerTime(), start.world.test.host.Get<Platform::Clock>().LocalNow());
        // Warnings may tell what went wrong but must not carry the address of the service, here
        // the loopback one.
        for (const std::string& warning : start.world.TakeWarnings())
            EXPECT_THAT(warning, testing::Not(testing::HasSubstr("127.0.0.1")));
    }
}

} // namespace
