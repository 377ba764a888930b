/*
 * Follows one session through a pause and a return, with a fake backend recording what arrives.
 * Leaving the game must end the session with a single event, and coming back must start it again
 * under the same id. The arrivals are read only after that event has come in.
 */
#include "tests/services/publishing_sdk/sdk_fixture.h"

#include "services/publishing_sdk/sdk_utilities.h"

#include <gmock/gmock.h>

namespace {

using namespace ZephrinSDK::Core;
using Testing::FakeBackend;
using Testing::SdkRun;

TEST(SdkSessionsTest, FocusLossEndsTheSessionOnceAndReportsItsWholeSeconds) {
    FakeBackend backend;
    backend.AnswerOpenWithEventsOn("z");
    Testing::TempFolder data;
    SdkRun run(data.Path(), {.backend = &backend});
    Zephrin::Initialize();
    ASSERT_TRUE(run.RunUntil([] { return Zephrin::IsReady(); }));
    const std::int64_t sessionId = SessionUtils::Instance().SessionId();
    EXPECT_TRUE(SessionUtils::Instance().IsSessionStarted());

    // The fraction is dropped, not rounded: 10.6 seconds must be reported as 10, not 11.
    run.Run(10.6);
    run.test.world.SetPaused(true); // Pause comes first on a phone; the focus loss then only warns.
    run.test.world.SetFocused(false);
    EXPECT_FALSE(SessionUtils::Instance().IsSessionStarted());
    run.test.world.SetFocused(true);
    run.test.world.SetPaused(false);
    ASSERT_TRUE(run.RunUntil([&] { return std::ranges::count(backend.EventNames(), "session_end") == 1; }));

    for (const FakeBackend::Arrival& arrival : backend.Arrivals()) {
        if (arrival.path != "/v2/events")
            continue;
        // Every event must carry the id read at the start, the closing one included.
        EXPECT_EQ(nlohmann::json::parse(arrival.body).at("sessionId"), sessionId);
        if (arrival.Payload().at("eventName") == "session_end")
            EXPECT_EQ(arrival.Payload().at("parameters").at("values"), R"({"duration":10})");
    }
    EXPECT_EQ(SessionUtils::Instance().SessionId(), sessionId);
    EXPECT_TRUE(SessionUtils::Instance().IsSessionStarted());
}

} // namespace
