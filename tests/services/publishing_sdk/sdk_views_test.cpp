/*
 * Checks the SDK's pop-ups through the objects they put on screen. Each test starts with an SDK
 * that is ready, opens a view, runs the game briefly, then reads labels and presses buttons by
 * path. Links go to a recorder in the test host, so a test can see what would have been opened.
 */
#include "tests/services/publishing_sdk/sdk_fixture.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "platform/links.h"
#include "services/publishing_sdk/zephrin_views.h"

#include <gmock/gmock.h>

namespace {

using namespace ZephrinSDK::Core;

struct SdkViewsTest : testing::Test {
    SdkViewsTest() {
        Zephrin::Initialize();
        // An ASSERT cannot be used in a constructor, so a failed start is recorded and the test
        // body still runs.
        EXPECT_TRUE(run.RunUntil([] { return Zephrin::IsReady(); })) << "the SDK never became ready";
    }

    ZephrinViews& Views() { return run.Core().GetObject().Require<ZephrinViews>(); }
    static std::string TextOf(Engine::Object& view, std::string_view path) {
        return view.Find(path)->Require<Engine::Label>().Text();
    }
    static void Click(Engine::Object& view, std::string_view path) {
        view.Find(path)->Require<Engine::Button>().onClick();
    }

    // The folder must stay declared before the run, which takes its path when built and is
    // destroyed first.
    Testing::TempFolder data;
    Testing::SdkRun run{data.Path(), {.withShippedContent = true}};
};

TEST_F(SdkViewsTest, AnAlertShowsItsTextsAndClosesOnItsButton) {
    Zephrin::ShowAlert("Hello", "A message");
    run.Run(0.1);
    ASSERT_EQ(Views().Open().size(), 1u);
    Engine::Object& view = *Views().Open()[0];
    EXPECT_EQ(TextOf(view, "Panel/Title"), "Hello");
    EXPECT_EQ(TextOf(view, "Panel/Message"), "A message");
    EXPECT_FALSE(view.Find("Panel/Privacy")->IsActiveSelf());

    Click(view, "Panel/Action");
    run.Run(0.1);
    EXPECT_TRUE(Views().Open().empty());
}

TEST_F(SdkViewsTest, ACompliancePopUpOffersOnlyWebAndStoreLinks) {
    // The privacy address is a file link and is refused, so the terms link moves up into the first
    // slot, "Panel/Privacy", and the second slot is hidden.
    run.Core().ShowCompliancePopup({.isRequired = true,
                                    .title = "Terms",
                                    .privacyPolicyText = "Privacy",
                                    .privacyPolicyUrl = "file:///etc/passwd",
                                    .termsOfServiceText = "Terms of service",
                                    .termsOfServiceUrl = "https://melvra.example/terms",
                                    .textActionButton = "Accept"});
    run.Run(0.1);
    ASSERT_EQ(Views().Open().size(), 1u);
    Engine::Object& view = *Views().Open()[0];
    EXPECT_EQ(TextOf(view, "Panel/Action/Label"), "Accept");
    EXPECT_EQ(TextOf(view, "Panel/Privacy/Label"), "Terms of service");
    EXPECT_FALSE(view.Find("Panel/Terms")->IsActiveSelf());
    Click(view, "Panel/Privacy");
    EXPECT_THAT(run.test.host.Get<Platform::RecordedLinks>().opened,
                testing::ElementsAre("https://melvra.example/terms"));

    // Refused are a script, a host with a space in it, a mail address and an empty text.
    for (const std::string_view url : {"javascript:alert(1)", "https://a b", "mailto:x@y", ""})
        EXPECT_FALSE(ZephrinViews::IsOpenableLink(url)) << url;
    EXPECT_TRUE(ZephrinViews::IsOpenableLink("market://details?id=com.vornikstudio.melvra"));
}

TEST_F(SdkViewsTest, RetryingWithAConnectionStartsGameTimeAgain) {
    // Game time is stopped first, so the scale of 1 below can only come from the retry.
    Engine::Time::SetScale(0);
    run.Core().OnUserConsentAction("RETRY_CONNECTION");
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

} // namespace
