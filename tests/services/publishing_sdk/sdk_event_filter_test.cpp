/*
 * Checks that an event is queued only if both the settings in the server's open answer and the
 * SDK's keys allow it. The first test puts a table of names and kinds to CanSendEvent, and the
 * second raises an ad impression and looks for it in the backend and in the queue.
 */
#include "tests/services/publishing_sdk/sdk_fixture.h"

#include <gmock/gmock.h>

namespace {

using namespace ZephrinSDK::Core;
using Testing::FakeBackend;
using Testing::SdkRun;

TEST(SdkEventFilterTest, TheServersSettingsAndTheKeysDecideWhatIsQueued) {
    FakeBackend backend;
    backend.Answer("/v2/user/open", 200, R"({"zephrinId": "z", "settings": {"isEventCollectionEnabled": true,
        "isReachabilityCheckEnabled": false, "disabledActivityKinds": ["event"], "disabledEventNames": ["muted"]}})");
    Testing::TempFolder data;
    SdkRun run(data.Path(), {.backend = &backend});
    Zephrin::Initialize();
    ASSERT_TRUE(run.RunUntil([] { return Zephrin::IsReady(); }));
    ZephrinCore& core = run.Core();

    // The kind is tested only where there is one: "custom" is stopped because "event" is a
    // disabled kind, while "other", which has no kind, passes since its name is not on the
    // disabled list.
    const struct {
        std::string_view name;
        std::optional<ActivityKind> kind;
        bool isSent;
    } cases[] = {
        {"app_open", ActivityKind::Event, true},  // Always let through as a plain event.
        {"custom", ActivityKind::Event, false},   // Its kind is off.
        {"ad", ActivityKind::AdImpression, true}, //
        {"session_start", ActivityKind::Session, true},
        {"muted", std::nullopt, false}, // A request read back from a file is judged by its name.
        {"other", std::nullopt, true},
    };
    for (const auto& [name, kind, isSent] : cases)
        EXPECT_EQ(core.CanSendEvent(name, kind), isSent) << name;
}

TEST(SdkEventFilterTest, WithoutKeysNoEventIsQueued) {
    FakeBackend backend;
    backend.AnswerOpenWithEventsOn("z");
    Testing::TempFolder data;
    SdkRun run(data.Path(), {.backend = &backend, .appSecret = ""});
    Zephrin::Initialize();
    ASSERT_TRUE(run.RunUntil([] { return Zephrin::IsReady(); }));
    Zephrin::AdImpression("ad_impression");
    // At 60 frames a second this is 90 frames, time for a queued event to go out. The backend
    // shows one that was sent, the queue one that still waits.
    run.Run(1.5);
    EXPECT_TRUE(backend.EventNames().empty());
    EXPECT_TRUE(run.Core().Queue().empty());
}

} // namespace
