/*
 * Runs the publishing SDK against a fake server and checks both what arrives there and how the
 * game starts. A test sets the server's answers first, then creates a run on a temporary data
 * folder, calls Initialize and turns frames until a condition holds or time runs out. A second run
 * on the same folder plays the part of a restart, as ids and unsent events are kept in files
 * there.
 */
#include "tests/services/publishing_sdk/sdk_fixture.h"

#include "engine/scene/time.h"
#include "platform/files.h"
#include "services/publishing_sdk/file_utils.h"

#include <gmock/gmock.h>

namespace {

using namespace ZephrinSDK::Core;
using testing::Contains;
using Testing::FakeBackend;
using Testing::SdkRun;

bool HasArrived(const FakeBackend& backend, std::string_view path) {
    return std::ranges::any_of(backend.Arrivals(), [path](const auto& arrival) { return arrival.path == path; });
}

TEST(BackendExchangeTest, AHealthyServerGetsSignedHealthOpenUpdateAndEvents) {
    FakeBackend backend;
    backend.AnswerOpenWithEventsOn("server-id-7");
    Testing::TempFolder data;
    SdkRun run(data.Path(), {.backend = &backend});
    Zephrin::Initialize();

    // Readiness is awaited before the server's id is read, since the id comes with the answer to
    // the open request.
    ASSERT_TRUE(run.RunUntil([&] { return Zephrin::IsReady(); }));
    EXPECT_EQ(run.initializedCount, 1);
    EXPECT_EQ(Zephrin::ZephrinId(), "server-id-7");
    EXPECT_TRUE(Zephrin::IsFirstOpen());
    // Setting the attribution is what the update request below carries to the server.
    Zephrin::SetAttribution({.network = "organic"});
    Zephrin::Event("tutorial_done", 3, Params().Set("step", std::int64_t{4}));
    // Requests arrive in their own time, so the test waits for the routes and for three events:
    // session_start, app_open and its own.
    ASSERT_TRUE(run.RunUntil([&] {
        return HasArrived(backend, "/v2/user/health") && HasArrived(backend, "/v2/user/update") &&
               backend.EventNames().size() >= 3;
    }));

    for (const FakeBackend::Arrival& arrival : backend.Arrivals()) {
        EXPECT_TRUE(arrival.isSigned) << arrival.path;
        EXPECT_EQ(arrival.appId, FakeBackend::kAppId) << arrival.path;
        const std::string route = arrival.method + " " + arrival.path;
        EXPECT_THAT(route, testing::AnyOf("GET /v2/user/health", "POST /v2/user/open", "PUT /v2/user/update",
                                          "POST /v2/events"));
        // A GET carries no body, so there is no envelope to parse.
        if (arrival.method == "GET") {
            EXPECT_EQ(arrival.body, "");
            continue;
        }
        const auto body = nlohmann::ordered_json::parse(arrival.body);
        std::vector<std::string> members;
        for (const auto& [key, value] : body.items())
            members.push_back(key);
        // The member order is checked too, which is why the body is parsed as ordered JSON. The
        // payload sits in data as a string, not as a nested object.
        EXPECT_THAT(members, testing::ElementsAre("isOffline", "isFail", "sessionId", "data")) << arrival.path;
        EXPECT_TRUE(body["data"].is_string());
    }
    // One copy is kept so that the iterators found and the end they are compared with belong to
    // the same vector.
    const std::vector<FakeBackend::Arrival> arrivals = backend.Arrivals();
    const auto open = std::ranges::find(arrivals, std::string("/v2/user/open"), &FakeBackend::Arrival::path);
    ASSERT_NE(open, arrivals.end());
    EXPECT_EQ(open->Payload().at("clientId"), run.Core().ClientId());
    EXPECT_EQ(open->Payload().at("consentStatus"), "NotDetermined");
    const auto update = std::ranges::find(arrivals, std::string("/v2/user/update"), &FakeBackend::Arrival::path);
    ASSERT_NE(update, arrivals.end());
    EXPECT_EQ(update->Payload().at("ua").at("network"), "organic");
    // An attribution field that was not set is left out of the request.
    EXPECT_FALSE(update->Payload().at("ua").contains("costAmount"));

    EXPECT_THAT(backend.EventNames(), testing::IsSupersetOf({"session_start", "app_open", "tutorial_done"}));
    // On a first open app_open is marked as an install. The event's own parameters travel as JSON
    // text inside values.
    for (const FakeBackend::Arrival& arrival : backend.Arrivals())
        if (arrival.path == "/v2/events" && arrival.Payload().at("eventName") == "app_open")
            EXPECT_EQ(arrival.Payload().at("activityKind"), "install");
        else if (arrival.path == "/v2/events" && arrival.Payload().at("eventName") == "tutorial_done")
            EXPECT_EQ(arrival.Payload().at("parameters").at("values"), R"({"step":4})");

    // Both ids have to be on disk, because the next run takes them from this file.
    const auto ids = FileUtils::ReadJson(FileType::ZephrinId).value();
    EXPECT_EQ(ids.at("zephrinId"), "server-id-7");
    EXPECT_EQ(ids.at("clientId"), run.Core().ClientId());
}

TEST(BackendExchangeTest, TheGameStartsWhateverTheServerDoes) {
    // A held server takes the request but keeps its answer back; one that is down has no listener
    // at all. Two others answer 200 with a body that cannot be used.
    const struct {
        std::string_view name;
        int status;
        std::string body;
        bool isHeld;
        bool isDown;
    } servers[] = {
        {"slow", 200, "{}", true, false},
        {"failing", 500, "{}", false, false},
        {"sending rubbish", 200, "<html>oops", false, false},
        {"sending a wrong field", 200, R"({"settings": {"isEventCollectionEnabled": "yes"}})", false, false},
        {"down", 200, "{}", false, true},
    };
    for (const auto& server : servers) {
        SCOPED_TRACE(server.name);
        FakeBackend backend;
        backend.Answer("/v2/user/open", server.status, server.body);
        if (server.isHeld)
            backend.Hold();
        Testing::TempFolder data;
        // For the server that is down the run gets no backend, only an address where nothing
        // answers.
        SdkRun run(data.Path(), {.backend = server.isDown ? nullptr : &backend,
                                 .baseUrl = server.isDown ? Testing::LoopbackServer::DeadUrl() + "v2" : ""});
        Zephrin::Initialize();

        // Start-up waits at most the open time-out, then goes on with the client's own id.
        EXPECT_TRUE(run.RunUntil([] { return Zephrin::IsReady(); }, 6));
        EXPECT_EQ(run.initializedCount, 1);
        // No usable id came from any of these servers, so the client's own id takes its place.
        EXPECT_EQ(run.Core().ZephrinId(), run.Core().ClientId());
        EXPECT_EQ(run.Core().ClientId().size(), 26u);
        // Lets a held answer go before the run and the backend are destroyed at the end of the
        // pass.
        backend.Release();
    }
}

TEST(BackendExchangeTest, EventsThatFailedArriveAfterARestart) {
    Testing::TempFolder data;
    FakeBackend backend;
    backend.AnswerOpenWithEventsOn("server-id-8");
    // Only the events fail; open still succeeds, so the first run gets its id and has event
    // collection switched on.
    backend.Answer("/v2/events", 503, "");
    {
        SdkRun run(data.Path(), {.backend = &backend});
        Zephrin::Initialize();
        ASSERT_TRUE(run.RunUntil([] { return Zephrin::IsReady(); }));
        Zephrin::Event("first_run_event");
        // Waits for session_start, app_open and the test's own event to fail. Leaving the block
        // sooner could save a queue without them.
        ASSERT_TRUE(run.RunUntil([&] { return run.Core().FailedQueue().size() >= 3; }));
    } // The run ends: focus is lost and what failed goes to the queue file.
    EXPECT_THAT(backend.EventNames(), testing::IsSupersetOf({"session_start", "app_open", "first_run_event"}));

    backend.Answer("/v2/events", 200, "{}");
    // Arrivals are recorded even when they are answered with 503, so the names from the first run
    // are counted here and skipped later.
    const std::size_t before = backend.EventNames().size();
    SdkRun run(data.Path(), {.backend = &backend});
    Zephrin::Initialize();
    const auto secondRun = [&] {
        const auto names = backend.EventNames();
        return std::vector(names.begin() + static_cast<std::ptrdiff_t>(before), names.end());
    };
    // The second run sends a session_start of its own besides the one kept from the first, hence
    // two, while the test's event must come just once.
    ASSERT_TRUE(run.RunUntil([&] {
        const auto names = secondRun();
        return std::ranges::count(names, "first_run_event") == 1 && std::ranges::count(names, "session_start") == 2;
    }));
    // The id and the fact of an earlier open both come from the data folder, which the two runs
    // share.
    EXPECT_FALSE(Zephrin::IsFirstOpen());
    EXPECT_EQ(run.Core().ZephrinId(), "server-id-8");
    // Events sent again from the queue file need a valid signature as much as fresh ones.
    for (const FakeBackend::Arrival& arrival : backend.Arrivals())
        EXPECT_TRUE(arrival.isSigned);
}

// Both answers are successful replies, so it is their content that stops the start-up, not a
// failed exchange.
TEST(BackendExchangeTest, AHardUpdateOrABlockedUserKeepsTheGameOnItsSplash) {
    const struct {
        std::string_view name;
        std::string settings;
        std::string compliance;
        Platform::PublishingView::Kind view;
    } answers[] = {
        {"hard update", R"({"appUpdate": {"updateType": "Hard", "appVersion": "9.0", "title": "", "message": ""}})",
         "{}", Platform::PublishingView::Kind::ForceUpdate},
        {"blocked", "{}", R"({"blocked": {"isRequired": true, "title": "Blocked", "privacyPolicyUrl": "file:///x"}})",
         Platform::PublishingView::Kind::Popup},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        FakeBackend backend;
        // The doubled braces are literal ones for fmt; the single pairs take the settings and the
        // compliance part.
        backend.Answer("/v2/user/open", 200,
                       fmt::format(R"({{"zephrinId": "z", "settings": {}, "compliance": {}}})", answer.settings,
                                   answer.compliance));
        Testing::TempFolder data;
        SdkRun run(data.Path(), {.backend = &backend});
        Zephrin::Initialize();
        // Runs for a fixed three seconds, since the point is that readiness does not come and
        // there is nothing to wait for.
        run.Run(3);
        EXPECT_FALSE(Zephrin::IsReady());
        EXPECT_EQ(run.initializedCount, 0);
        const auto& plugin = dynamic_cast<Platform::LocalPublishingPlugin&>(run.Core().Plugin());
        // Exactly one view may be open, and its kind tells which of the two answers stopped the
        // game.
        ASSERT_EQ(plugin.Views().size(), 1u);
        EXPECT_EQ(plugin.Views()[0].kind, answer.view);
        if (answer.view == Platform::PublishingView::Kind::ForceUpdate)
            EXPECT_THAT(plugin.Views()[0].texts,
                        testing::ElementsAre("Update Available", "Please update your app from the store."));
    }
}

TEST(BackendExchangeTest, WithoutAServerTheDeviceAnswersAtOnceAndNothingQueues) {
    Testing::TempFolder data;
    SdkRun run(data.Path(), {.baseUrl = ""});
    Zephrin::Initialize();
    // Half a second is far below the open time-out, so passing shows that start-up did not wait
    // for a request to give up.
    EXPECT_TRUE(run.RunUntil([] { return Zephrin::IsReady(); }, 0.5));
    Zephrin::Event("anything");
    // Gives the event two seconds to turn up in either queue before both are checked.
    run.Run(2);
    EXPECT_TRUE(run.Core().Queue().empty());
    EXPECT_TRUE(run.Core().FailedQueue().empty());
    // A scale of 1 shows that start-up left the game running and not paused.
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_EQ(run.Core().ZephrinId(), run.Core().ClientId());
}

} // namespace
