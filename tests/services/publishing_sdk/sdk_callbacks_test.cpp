/*
 * Runs the SDK in a simulated world and checks what a consent result, the consent form and a
 * support request bring about outside the core. The first test hands the core a consent string and
 * follows it to the listeners, to an event on /v2/events and to a payload on /v2/user/update. The
 * second runs without a backend and reads the mail link from the recorded links. Both wait for
 * IsReady before they act.
 */
#include "tests/services/publishing_sdk/sdk_fixture.h"

#include "platform/links.h"
#include "services/publishing_sdk/cmp_service.h"

#include <gmock/gmock.h>

namespace {

using namespace ZephrinSDK::Core;
using Testing::FakeBackend;
using Testing::SdkRun;

TEST(SdkCallbacksTest, AConsentResultIsQueuedSentToTheServerAndRaised) {
    FakeBackend backend;
    backend.AnswerOpenWithEventsOn("z");
    Testing::TempFolder data;
    SdkRun run(data.Path(), {.backend = &backend});
    Zephrin::Initialize();
    ASSERT_TRUE(run.RunUntil([] { return Zephrin::IsReady(); }));
    Engine::Tracked listener;
    std::vector<AuthorizationStatus> results;
    ZephrinCallbacks::Get().OnConsentResulted.Subscribe(&listener,
                                                        [&](AuthorizationStatus status) { results.push_back(status); });
    int lateCalls = 0;
    ZephrinCallbacks::Get().OnSDKInitialized.Subscribe(&listener, [&] { ++lateCalls; });

    run.Core().OnSetConsentResult("Denied");
    // The event and the user update are separate requests, and no order between them is assumed,
    // so the wait needs both. The count must be exactly 1: a second event of that name arriving
    // before the update would let the wait run out and fail.
    ASSERT_TRUE(run.RunUntil([&] {
        return std::ranges::count(backend.EventNames(), "set_consent_status") == 1 &&
               std::ranges::any_of(backend.Arrivals(),
                                   [](const auto& arrival) { return arrival.path == "/v2/user/update"; });
    }));
    EXPECT_THAT(results, testing::ElementsAre(AuthorizationStatus::Denied));
    EXPECT_EQ(run.Core().consentStatus, AuthorizationStatus::Denied);
    // Covers the updates of the whole run, including any sent before the result. A payload without
    // a status fails as well, because at() throws.
    for (const FakeBackend::Arrival& arrival : backend.Arrivals())
        if (arrival.path == "/v2/user/update")
            EXPECT_EQ(arrival.Payload().at("consentStatus"), "Denied");
    EXPECT_EQ(lateCalls, 0); // Nothing is replayed for a late listener.
}

TEST(SdkCallbacksTest, TheConsentFormAndTheSupportMailAnswerOnTheDesktop) {
    Testing::TempFolder data;
    SdkRun run(data.Path(), {});
    Zephrin::Initialize();
    ASSERT_TRUE(run.RunUntil([] { return Zephrin::IsReady(); }));

    int completions = 0;
    CmpService::Instance().ShowCmp([&](const std::optional<CmpError>& error) {
        EXPECT_FALSE(error);
        ++completions;
    });
    run.Run(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(CmpService::Instance().CanShowAds());
    EXPECT_EQ(CmpError::New(nlohmann::ordered_json{{"code", 7}}).Code, CmpError::ErrorCode::Unspecified);

    // A native event that is no object changes nothing.
    ZephrinCallbacks::ForwardEvent("[1, 2]");
    run.Run(0.1);
    EXPECT_EQ(completions, 1);

    Zephrin::ShowSupportView("Help me", "It broke & stopped");
    const auto& opened = run.test.host.Get<Platform::RecordedLinks>().opened;
    ASSERT_EQ(opened.size(), 1u);
    // A space has to become %20, and the player's own & has to become %26, or it would end the
    // body parameter and cut the text short.
    EXPECT_THAT(opened[0], testing::StartsWith("mailto:?subject=Help%20me&body=It%20broke%20%26%20stopped"));
    EXPECT_THAT(opened[0], testing::HasSubstr("Vornik%20ID%3A%20" + run.Core().ZephrinId()));
}

} // namespace
