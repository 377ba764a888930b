// The SDK's behaviour where a plain reading of its design would lose data, stall the game or leak a secret.
#include "tests/services/publishing_sdk/sdk_fixture.h"

#include "platform/save_store.h"
#include "services/publishing_sdk/file_utils.h"
#include "services/publishing_sdk/sdk_utilities.h"
#include "services/publishing_sdk/utils.h"

#include <gmock/gmock.h>

#include <ranges>

namespace {

using namespace ZephrinSDK::Core;
using Testing::FailedNames;
using Testing::FailureReport;
using Testing::FakeBackend;
using Testing::SdkRun;

// Losing focus empties the failed queue into its file, so a failure that comes in while the app is
// away finds nothing in memory to join. Focus gain must merge the two, the saved one first,
// without either replacing the other.
TEST(SdkFaultsTest, FailuresReportedWhileTheAppIsAwayJoinTheSavedOnesAtFocusGain) {
    FakeBackend backend;
    Testing::TempFolder data;
    SdkRun run(data.Path(), {.backend = &backend});
    Zephrin::Initialize();
    ASSERT_TRUE(run.RunUntil([] { return Zephrin::IsReady(); }));
    ZephrinCore& core = run.Core();
    core.OnFailedRequest(FailureReport("before_leaving", backend.BaseUrl() + "/events"));

    run.test.world.SetFocused(false);
    EXPECT_TRUE(core.FailedQueue().empty()); // Saved to the file.
    core.OnFailedRequest(FailureReport("while_away", backend.BaseUrl() + "/events"));
    run.test.world.SetFocused(true);

    EXPECT_THAT(FailedNames(core), testing::ElementsAre("before_leaving", "while_away"));
    // The report came in with a tryCount of 1, so 0 shows that the count starts over on the way.
    EXPECT_EQ(core.FailedQueue().front().tryCount, 0);
}

TEST(SdkFaultsTest, AnUnhealthyServerKeepsDueRequestsListedForALaterBatch) {
    FakeBackend backend;
    backend.Answer("/v2/user/open", 200,
                   R"({"zephrinId": "z", "settings": {"isEventCollectionEnabled": true,
                       "isReachabilityCheckEnabled": false, "isRequestLogicEnabled": true}})");
    backend.Answer("/v2/user/health", 503, "");
    Testing::TempFolder data;
    SdkRun run(data.Path(), {.backend = &backend});
    Zephrin::Initialize();
    // Being ready is not enough here: the health request must have arrived too, as its 503 is what
    // makes the server count as unhealthy. The short run after this lets the SDK take that answer
    // in.
    ASSERT_TRUE(run.RunUntil([&] {
        return Zephrin::IsReady() && std::ranges::any_of(backend.Arrivals(), [](const auto& arrival) {
                   return arrival.path == "/v2/user/health";
               });
    }));
    run.Run(0.2);

    // Away, a failure comes in; back and away again, the batch finds it due while the server is unhealthy.
    run.test.world.SetFocused(false);
    run.Core().OnFailedRequest(FailureReport("kept", backend.BaseUrl() + "/events"));
    run.Run(3);
    run.test.world.SetFocused(true);
    run.test.world.SetFocused(false);

    // Losing focus has just written the queue, so the file shows what the batch left listed. An
    // entry's `data` is the inner payload rather than the whole body of the report, so one parse
    // reaches the event name.
    const auto saved = FileUtils::ReadJson(FileType::ZephrinDataQueue).value();
    std::vector<std::string> names;
    for (const auto& request : saved.at("queue"))
        names.push_back(nlohmann::json::parse(request.at("data").get<std::string>()).value("eventName", ""));
    EXPECT_THAT(names, testing::Contains("kept"));
}

// The queue file is outside input and could send the player's data anywhere: only the SDK's own requests, to its
// endpoints on its server with their methods, go out again. The rest are dropped, each with a warning.
TEST(SdkFaultsTest, TheSavedQueueSendsAgainOnlyTheSdksOwnRequestsToItsServer) {
    FakeBackend backend;
    FakeBackend elsewhere;
    backend.AnswerOpenWithEventsOn("z");
    const std::string base = backend.BaseUrl();
    // The order matters: the first three rows are the ones that must go out, and the checks below
    // rely on it through drop(3) and the size less 3. A new accepted row belongs among the first,
    // with both numbers raised.
    const struct {
        std::string name;
        std::string method;
        std::string url;
        int type; // -1: none written, so the address decides.
    } saved[] = {
        {"event", "POST", base + "/events", 3},
        {"user_update", "PUT", base + "/user/update", 2},
        {"untyped_event", "POST", base + "/events", -1},
        {"other_server", "POST", elsewhere.BaseUrl() + "/events", 3},
        {"other_path", "POST", base + "/user/delete", 3},
        {"other_untyped_path", "POST", base + "/user/delete", -1},
        {"below_the_path", "POST", base + "/events/../../admin", 3},
        {"other_method", "DELETE", base + "/events", 3},
        {"health", "GET", base + "/user/health", 0},
    };
    nlohmann::json queue = nlohmann::json::array();
    for (const auto& [name, method, url, type] : saved) {
        // Each row's name travels as the event name in its payload, whatever the address, so that
        // an arrival can be traced back to its row.
        queue.push_back({{"method", method}, {"url", url}, {"data", nlohmann::json{{"eventName", name}}.dump()}});
        if (type >= 0)
            queue.back()["type"] = type;
    }
    Testing::TempFolder data;
    Platform::DataFolder folder(data.Path());
    // Written before the run exists, so that the SDK finds the queue at its start as if an earlier
    // run had left it.
    Platform::SaveStore(folder).SaveRaw(FileUtils::PathOf(FileType::ZephrinDataQueue),
                                        nlohmann::json{{"queue", queue}}.dump());

    SdkRun run(data.Path(), {.backend = &backend});
    Zephrin::Initialize();
    ASSERT_TRUE(run.RunUntil([] { return Zephrin::IsReady(); }));
    run.Run(2);

    // The SDK's start makes open and health requests of its own, so these paths are left out. The
    // saved "health" row therefore cannot show up here, and it is the count of warnings that
    // covers it.
    std::vector<std::string> sent;
    for (const FakeBackend::Arrival& arrival : backend.Arrivals())
        if (arrival.path != "/v2/user/open" && arrival.path != "/v2/user/health")
            sent.push_back(arrival.path + " " + arrival.Payload().value("eventName", ""));
    // A superset, because the SDK may send events of its own besides the saved ones.
    EXPECT_THAT(sent,
                testing::IsSupersetOf({"/v2/events event", "/v2/user/update user_update", "/v2/events untyped_event"}));
    // The leading space ties the match to the whole event name, not just to its ending.
    for (const auto& [name, method, url, type] : saved | std::views::drop(3))
        EXPECT_THAT(sent, testing::Not(testing::Contains(testing::EndsWith(" " + name))));
    EXPECT_THAT(elsewhere.Arrivals(), testing::IsEmpty());
    // Both phrases must stand in the same line, and each dropped row gives one such line: 9 rows
    // less 3 accepted make 6.
    EXPECT_EQ(std::ranges::count_if(run.log.Texts(),
                                    [](const std::string& line) {
                                        return line.find("is not one of the SDK's requests") != line.npos &&
                                               line.find("the request is dropped") != line.npos;
                                    }),
              std::size(saved) - 3);
}

TEST(SdkFaultsTest, FramesThatTakeNoGameTimeLeaveTheFrameRateFinite) {
    Testing::TempFolder data;
    SdkRun run(data.Path(), {});
    DiagnosticUtils& diagnostics = DiagnosticUtils::Instance();
    for (int frame = 0; frame < 60; ++frame)
        diagnostics.LogData(0, 0, 1.0f / 50, 0);
    EXPECT_EQ(diagnostics.CalculateFps(), 50);
    // These frames must not enter the average: dividing by their zero time would give infinity,
    // and counting them as 0 would pull the 50 down to about half.
    for (int frame = 0; frame < 30; ++frame)
        diagnostics.LogData(0, 0, 0, 5); // Time scale 0, as under the offline view.
    diagnostics.LogData(0, 0, 1.0f / 50, 6);
    EXPECT_EQ(diagnostics.AverageFps, 50);
    // Needed before the next check, since all_of is true for an empty log.
    ASSERT_FALSE(diagnostics.FPSSessionLog.empty());
    EXPECT_TRUE(std::ranges::all_of(diagnostics.FPSSessionLog, [](double fps) { return std::isfinite(fps); }));

    // Rounding: a half goes to the even neighbour, and entries not yet written count as zero.
    const struct {
        float rate;
        int frames;
        float average;
    } means[] = {{50, 30, 25}, {85, 30, 42}, {87, 30, 44}};
    // The mean is taken over 60 entries, of which 30 are written: 50 * 30 / 60 = 25, 85 * 30 / 60
    // = 42.5, which goes to 42, and 87 * 30 / 60 = 43.5, which goes to 44. Each row needs an
    // instance of its own, or the entries of the row before would count too.
    for (const auto& [rate, frames, average] : means) {
        DiagnosticUtils fresh;
        for (int frame = 0; frame < frames; ++frame)
            fresh.LogData(0, 0, 1 / rate, 0);
        EXPECT_EQ(fresh.CalculateFps(), average) << rate;
    }
}

TEST(SdkFaultsTest, AStoredIdIsReadyWithoutAServerAnswer) {
    Testing::TempFolder data;
    {
        // This run creates the SDK's files and ends with its scope, so that it cannot write over
        // the id that is put in the file next.
        SdkRun first(data.Path(), {.baseUrl = ""});
        Zephrin::Initialize();
        ASSERT_TRUE(first.RunUntil([] { return Zephrin::IsReady(); }));
    }
    std::filesystem::path idFile = data.Path() / "Zephrin/ZephrinId.json";
    std::ofstream(idFile) << R"({"zephrinId":"stored-id","clientId":"01HZZZZZZZZZZZZZZZZZZZZZZZ"})";
    // Nothing answers at this address, so the id can only come from the file.
    SdkRun run(data.Path(), {.baseUrl = Testing::LoopbackServer::DeadUrl() + "v2"});
    Zephrin::Initialize();
    // The limit of 6 s lies just above the default open timeout of 5 s, so start-up may wait out
    // the timeout but not much longer.
    ASSERT_TRUE(run.RunUntil([] { return Zephrin::IsReady(); }, 6));
    // Lines from start-up may rightly say that the id is not ready. Only those caused by the two
    // reads below count.
    run.log.lines.clear();
    EXPECT_EQ(Zephrin::ZephrinId(), "stored-id");
    EXPECT_TRUE(run.Core().IsZephrinIdReady());
    EXPECT_THAT(run.log.Texts(), testing::Not(testing::Contains(testing::HasSubstr("not ready"))));
}

TEST(SdkFaultsTest, NoSecretTokenOrAdvertisingIdReachesTheLog) {
    FakeBackend backend;
    backend.AnswerOpenWithEventsOn("z");
    Testing::TempFolder data;
    std::vector<std::string> lines; // Of both starts: the first receives the token, the second sends the cached one.
    {
        // The fixture's default level is "Suppress". "Debug" brings the detailed lines under the
        // check as well.
        SdkRun run(data.Path(), {.backend = &backend, .logLevel = "Debug", .advertisingId = "ad-id-31337"});
        Zephrin::Initialize();
        ASSERT_TRUE(run.RunUntil([] { return Zephrin::IsReady(); }));
        run.Run(1.5);
        // Copied out here because the run's log capture is destroyed with the scope.
        lines = run.log.Texts();
    }
    SdkRun run(data.Path(), {.backend = &backend, .logLevel = "Debug", .advertisingId = "ad-id-31337"});
    Zephrin::Initialize();
    ASSERT_TRUE(run.RunUntil([] { return Zephrin::IsReady(); }));
    run.Run(1.5);

    // The backend outlives both runs, so its arrivals hold the requests of both. Hashing each body
    // again under the secret gives the signatures to look for, without relying on how the SDK logs
    // them.
    std::vector<std::string> signatures;
    for (const FakeBackend::Arrival& arrival : backend.Arrivals())
        signatures.push_back(Utils::GenerateHash(arrival.body, FakeBackend::kSecret));
    std::ranges::copy(run.log.Texts(), std::back_inserter(lines));
    // Without any lines the loop below would pass and prove nothing.
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        EXPECT_THAT(line, testing::Not(testing::HasSubstr(FakeBackend::kSecret)));
        EXPECT_THAT(line, testing::Not(testing::HasSubstr("server-token-secret")));
        for (const std::string& signature : signatures)
            EXPECT_THAT(line, testing::Not(testing::HasSubstr(signature)));
        EXPECT_THAT(line, testing::Not(testing::HasSubstr("ad-id-31337")));
    }
}

} // namespace
