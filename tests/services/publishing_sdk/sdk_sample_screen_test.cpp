/*
 * Runs the SDK with the shipped content and checks the two scene pieces built on it. The first
 * test waits until the SDK is ready, opens the sample screen, and compares the log before and
 * after clicking its rows. The second writes two small scenes and lets the boot scene start the
 * SDK and hand over to the next one.
 */
#include "tests/services/publishing_sdk/sdk_fixture.h"

#include "engine/content/template.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "services/publishing_sdk/samples/zephrin_example.h"

#include <gmock/gmock.h>

namespace {

using namespace ZephrinSDK::Samples::Scripts;

// Lines come in the order of the children under "Logs", and each child must have a label.
std::vector<std::string> LogLines(Engine::Object& screen) {
    std::vector<std::string> lines;
    for (Engine::Object* row : screen.Find("Logs")->Children())
        lines.push_back(row->Require<Engine::Label>().Text());
    return lines;
}

TEST(SdkSampleScreenTest, ListsTheSdkFactsAndLogsWhatItsRowsDo) {
    Testing::TempFolder data;
    Testing::SdkRun run(data.Path(), {.withShippedContent = true});
    ZephrinSDK::Core::Zephrin::Initialize();
    ASSERT_TRUE(run.RunUntil([] { return ZephrinSDK::Core::Zephrin::IsReady(); }));
    Engine::Object& screen = Engine::LoadAsset<Engine::ObjectTemplate>("ui/sdk/sample").Instantiate();
    run.Run(0.1);

    const std::vector<std::string> facts = LogLines(screen);
    ASSERT_EQ(facts.size(), 11u);
    EXPECT_EQ(facts[1], "* SDK Version: 0.3.7");
    EXPECT_EQ(facts[6], "* ZephrinId: " + run.Core().ZephrinId());
    EXPECT_EQ(facts[10], "* CanShowPersonalizedAds: true");

    Row& consent = screen.Find("Rows/ConsentStatus")->Require<Row>();
    EXPECT_EQ(consent.Text(), "NotDetermined");
    consent.Click();
    screen.Find("Rows/Alert")->Require<Row>().Click();
    screen.Find("Rows/TestBridge")->Require<Row>().Click();
    run.Run(0.1);
    const std::vector<std::string> lines = LogLines(screen);
    // The first eleven lines are the facts checked above; what follows is one line per click, in
    // click order.
    EXPECT_THAT(std::vector(lines.begin() + 11, lines.end()),
                testing::ElementsAre("NotDetermined", "Alert", testing::StartsWith("Test bridge Local plugin")));
}

TEST(SdkBootSceneTest, StartsTheSdkAndPutsTheNextSceneInItsPlaceOnceItIsReady) {
    Testing::TempFolder data;
    Testing::SdkRun run(data.Path(), {.withShippedContent = true});
    std::filesystem::create_directories(run.content.Path() / "scenes");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the scene is loaded.
    std::ofstream(run.content.Path() / "scenes/Boot.json")
        << R"({ "scene": [{ "name": "Boot", "components": { "ZephrinUI": { "nextScene": "Next" } } }] })";
    std::ofstream(run.content.Path() / "scenes/Next.json") << R"({ "scene": [{ "name": "Screen" }] })";
    Engine::Scenes& scenes = Engine::Shared<Engine::Scenes>();
    scenes.LoadNow("Boot");
    // Both conditions are needed: the next scene must be there and the boot scene gone.
    ASSERT_TRUE(run.RunUntil([&] { return scenes.Find("Next") != nullptr && !scenes.Find("Boot"); }));
    EXPECT_TRUE(ZephrinSDK::Core::Zephrin::IsReady());
    EXPECT_EQ(run.initializedCount, 1);
}

} // namespace
