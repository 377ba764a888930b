/*
 * Tests the milestones a player reaches by watching ads or spending time, from the designer's list
 * to the token sent to attribution and the delayed save. The fixture writes its own milestone
 * list, and StartHandler brings up the ads and then the handler. Tests feed it with paid
 * impressions or stepped time, then read the tokens from the analytics file. Anything that has to
 * be in the save must be written before StartHandler, which loads it.
 */
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/scene/time.h"
#include "platform/save_store.h"
#include "services/progress/progress_event_handler.h"
#include "tests/support/ad_world.h"
#include "tests/support/scripted_mediation.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using namespace VornikStudio;
using testing::ElementsAre;
using Testing::ScriptedMediation;

// Serves both as the key and as the file name in the save calls below.
constexpr std::string_view kFile = ProgressEventHandler::kDataKey;

class ProgressEventHandlerTest : public testing::Test {
protected:
    // Writes the designer's list before any handler is loaded from it. The target of -1 marks a
    // milestone with no end, which is sent again at each ad.
    ProgressEventHandlerTest() : sdk(world.test.host.Provide<Platform::AdMediation, ScriptedMediation>()) {
        std::ofstream(world.extraContent.Path() / "milestones.json") << R"({
            "name": "Milestones",
            "components": { "ProgressEventHandler": { "progressContainers": [
                { "progressEventType": "Rewarded", "eventBlockList": [
                    { "androidKey": "every_ad", "target": -1 }, { "androidKey": "third_ad", "target": 3 } ] },
                { "progressEventType": "TimeSpent", "eventBlockList": [ { "androidKey": "two_minutes", "target": 2 } ] }
            ] } }
        })";
    }

    ProgressEventHandler& StartHandler() {
        // The ads come first, then the handler gets a frame to start up, and only after that does
        // the service report itself initialised.
        world.StartAds();
        auto& handler =
            Engine::LoadAsset<Engine::ObjectTemplate>("milestones").Instantiate().Require<ProgressEventHandler>();
        world.test.Step();
        sdk.ReportInitialized();
        return handler;
    }

    // An ad counts through its revenue report, with no show or reward involved. The frame delivers
    // the report to the handler.
    void WatchAd() {
        sdk.ReportRevenue();
        world.test.Step();
    }

    std::vector<std::string> Tokens() const {
        std::vector<std::string> tokens;
        // Each impression also sends ad_revenue to attribution, so that event is left out and only
        // milestone tokens remain.
        for (const std::string& line : world.AnalyticsLines())
            if (const nlohmann::json report = nlohmann::json::parse(line);
                report.at("service") == "attribution" && report.at("event") != "ad_revenue")
                tokens.push_back(report.at("event"));
        return tokens;
    }

    static std::vector<std::string> Keys(const ProgressEventContainer* container) {
        std::vector<std::string> keys;
        for (const ProgressEventBlock& block : container->eventBlockList)
            keys.push_back(block.androidKey);
        return keys;
    }

    Testing::AdWorld world;
    ScriptedMediation& sdk;
};

TEST_F(ProgressEventHandlerTest, AMilestoneWithATargetIsSentOnceAndOneWithoutAtEveryAdAndABurstIsOneWrite) {
    ProgressEventHandler& handler = StartHandler();
    WatchAd();
    WatchAd();
    WatchAd();
    WatchAd();
    // The third ad sends two tokens in list order. The fourth sends only every_ad, because
    // third_ad left the list once it was sent.
    EXPECT_THAT(Tokens(), ElementsAre("every_ad", "every_ad", "every_ad", "third_ad", "every_ad"));
    EXPECT_THAT(Keys(handler.Container(ProgressEventType::Rewarded)), ElementsAre("every_ad"));
    EXPECT_FALSE(Saves::KeyExists(kFile, kFile)) << "the write waits five seconds";

    // Four ads within a few frames share one delayed write; 301 more frames carry it past its five
    // seconds.
    world.test.Step(60 * 5 + 1);
    const auto saved = Saves::Load<OrderedMap<ProgressEventType, ProgressEventContainer>>(kFile, {}, kFile);
    ASSERT_TRUE(saved.contains(ProgressEventType::Rewarded));
    EXPECT_EQ(saved.at(ProgressEventType::Rewarded).progress, 4) << "every step of the burst is in the one write";
    EXPECT_THAT(Keys(&saved.at(ProgressEventType::Rewarded)), ElementsAre("every_ad"));
}

// A game paused under a window is still being played.
TEST_F(ProgressEventHandlerTest, MinutesOfPlayAreCountedInRealTime) {
    ProgressEventHandler& handler = StartHandler();
    Engine::Time::SetScale(0);
    // 7200 frames at 60 a second are two minutes, with two frames to spare. Scaled time stands
    // still throughout, so only real time can bring the count to 2.
    world.test.Step(60 * 60 * 2 + 2);
    // The scale is global, so it is put back for whatever runs next.
    Engine::Time::SetScale(1);
    EXPECT_EQ(handler.Container(ProgressEventType::TimeSpent)->progress, 2);
    EXPECT_THAT(Tokens(), ElementsAre("two_minutes"));
}

TEST_F(ProgressEventHandlerTest, ASavedFileWinsOverTheDesignerListAndWhatItLacksIsFilledFromThatList) {
    OrderedMap<ProgressEventType, ProgressEventContainer> earlier;
    // Progress 8 with a target of 9 means that a single ad completes it.
    earlier[ProgressEventType::Rewarded] = {.progressEventType = ProgressEventType::Rewarded,
                                            .eventBlockList = {{.androidKey = "old_token", .target = 9}},
                                            .progress = 8};
    Saves::Save(kFile, earlier, kFile);
    ProgressEventHandler& handler = StartHandler();
    EXPECT_THAT(Keys(handler.Container(ProgressEventType::Rewarded)), ElementsAre("old_token"));
    ASSERT_NE(handler.Container(ProgressEventType::TimeSpent), nullptr);
    EXPECT_THAT(Keys(handler.Container(ProgressEventType::TimeSpent)), ElementsAre("two_minutes"));
    WatchAd();
    // The designer's every_ad would have been sent too if its list had been merged into the saved
    // one.
    EXPECT_THAT(Tokens(), ElementsAre("old_token"));
}

TEST_F(ProgressEventHandlerTest, AnUnreadableFileLeavesTheDesignerListsToCountWith) {
    // Written before the handler starts, so the failed read happens during its start-up and must
    // not stop it.
    world.test.host.Get<Platform::DataFolder>().Write(kFile, "not a save at all");
    ProgressEventHandler& handler = StartHandler();
    ASSERT_NE(handler.Container(ProgressEventType::Rewarded), nullptr);
    WatchAd();
    EXPECT_THAT(Tokens(), ElementsAre("every_ad"));
}

} // namespace
