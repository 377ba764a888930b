// What start-up hands the settings panel of the publishing SDK once it runs: the SDK's id for the support mail, and
// its consent tool's form behind the privacy button.
#include "game/lands/publishing_link.h"

#include "framework/core/shell/shell_analytics.h"
#include "platform/consent.h"
#include "tests/services/publishing_sdk/sdk_fixture.h"

#include <gtest/gtest.h>

namespace {

namespace Zephrin = ZephrinSDK::Core::Zephrin;

// A device whose consent tool the SDK supports; its form closes as soon as it is shown.
class PluginWithConsentTool : public Platform::LocalPublishingPlugin {
public:
    using LocalPublishingPlugin::LocalPublishingPlugin;
    bool HasSupportedCmp() override { return true; }
    void ShowCmp() override {
        ++shown;
        LocalPublishingPlugin::ShowCmp();
    }
    int shown = 0;
};

struct Connected {
    explicit Connected(bool hasConsentTool) {
        if (hasConsentTool)
            plugin = &run.test.host.Provide<Platform::PublishingPlugin, PluginWithConsentTool>(
                run.test.host.Get<Platform::Http>(), run.test.host.Get<Platform::DataFolder>(),
                run.test.host.Get<Platform::AppInfo>(), Platform::LocalPublishingPlugin::Options{});
        Zephrin::Initialize();
        EXPECT_TRUE(run.RunUntil([] { return Zephrin::IsReady(); })) << "the SDK never became ready";
        Game::ConnectPublishingSdk();
    }

    Platform::ConsentForm* Form() const { return run.test.host.Find<Platform::ConsentForm>(); }

    Testing::TempFolder data;
    Testing::SdkRun run{data.Path(), {}};
    PluginWithConsentTool* plugin = nullptr;
};

TEST(PublishingLinkTest, TheSupportMailCarriesTheSdksIdOnceTheSdkRuns) {
    Connected sdk(false);
    const std::string id = sdk.run.Core().ZephrinId();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(VornikStudio::ShellAnalytics::SdkUserId(), id);
}

TEST(PublishingLinkTest, TheConsentFormIsTheSdksAndHasAToolOnlyWhereTheSdkSupportsOne) {
    {
        Connected desktop(false);
        ASSERT_NE(desktop.Form(), nullptr);
        EXPECT_FALSE(desktop.Form()->HasSupportedTool());
    }

    Connected phone(true);
    ASSERT_NE(phone.Form(), nullptr);
    EXPECT_TRUE(phone.Form()->HasSupportedTool());
    int closed = 0;
    phone.Form()->Show([&closed] { ++closed; });
    phone.run.Run(0.1);
    EXPECT_EQ(phone.plugin->shown, 1);
    EXPECT_EQ(closed, 1) << "the form's end reaches whoever showed it";
}

} // namespace
