#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/customers/cleaning/dust_cleaner.h"
#include "game/customers/cleaning/dust_producer.h"
#include "game/customers/cleaning/trash.h"
#include "game/features/prizes/auto_cleaner.h"
#include "game/features/prizes/reward_countdowns.h"
#include "game/lands/scene_change_data_handler.h"
#include "tests/game/customers/dust_world.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesASecond = 60;
constexpr float kWaitSeconds = 2;
constexpr float kFullDustSeconds = 20;
constexpr int kRunSeconds = 20;

// The first land's dust on walkable ground, the land's robot on a round of four corners and one point far off the
// ground, and the HUD's countdown. Remote configuration gives the dust a short cycle and the robot runs of 20 s.
class CleaningRobot : public testing::Test {
protected:
    CleaningRobot() {
        run.UseGameContent();
        // The dust object is spliced in from a shared string, so the commas on either side of it
        // keep the array valid.
        run.Load(std::string(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Floor", "components": { "NavFloor": { "size": [30, 30] } } },)") +
                 std::string(Testing::kDustObject) + R"(,
            { "name": "Robot", "template": "cleaning/robot", "position": [0, 0, -4],
              "components": { "AutoCleaner": { "autoCleanerNavmeshHandler": { "targetPoints": [
                  [-4, 0, -4], [4, 0, -4], [4, 0, 4], [-4, 0, 4], [60, 0, 60]] } } } },
            { "name": "Timer", "template": "ui/hud/prize_timer", "components": {
                "CleanerDurationTimer": { "fillImage": "Timer/Fill:Image", "leftTimeText": "Timer/Time:Label" } } }
        ])");
        IdleInventory::Instance()->Init();
        Testing::SetShortDustCycle(kWaitSeconds, kFullDustSeconds, 40);
        // The run's length is looked up under this key when the robot initializes, so a later
        // change needs another Initialize.
        RemoteConfigData::Configs().rewardedGainValues["vacuum_cleaner"] =
            RewardedData{.isAvailable = true, .name = "Cleaning Robot", .activeDuration = kRunSeconds};
        dust = &ContentWorld::Find("Dust").Require<DustProducer>();
        robot = &ContentWorld::Find("Robot").Require<AutoCleaner>();
        timer = &ContentWorld::Find("Timer").Require<CleanerDurationTimer>();
        // The short cycle is already set at this point, and the dust takes it up here, a frame
        // before it is initialized.
        dust->SetConfig();
        run.Step();
        dust->Initialize();
        robot->Initialize();
        robot->onAutoCleanerActivated.Subscribe(&listener, [this] { ++activations; });
        robot->onAutoCleanerDurationCompleted.Subscribe(&listener, [this] { ++completions; });
        robot->onFirstCleaningPhaseCompleted.Subscribe(&listener, [this] { ++fades; });
        // Counts only cleanings credited to the player; a robot's run has to leave it at zero.
        dust->onCleaningCompleted.Subscribe(&listener, [this] { ++landCleanings; });
    }

    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesASecond)); }
    // Half way to fully dusty, with trash lying: the state in which a cleaner zone offers the robot.
    void GatherSomeDust() {
        dust->MakeAvailable();
        dust->StartDusting();
        // Passes the start delay and the 2 s wait, then 10 of the 20 s it takes to become fully
        // dusty.
        Seconds(DustProducer::kStartWaitSeconds + kWaitSeconds + kFullDustSeconds / 2);
        // A failed assertion returns from this helper only, so the calling test still runs on.
        ASSERT_FALSE(dust->isDusty);
        ASSERT_GT(dust->Fader()->Alpha(), 0.3f);
        ASSERT_GT(dust->TrashManager()->LyingCount(), 0);
    }
    Vec3 RobotPosition() const { return robot->GetObject().Position(); }
    std::string TimerText() const { return ContentWorld::Find("Timer/Time").Require<Label>().Text(); }

    ContentWorld run;
    DustProducer* dust = nullptr;
    AutoCleaner* robot = nullptr;
    CleanerDurationTimer* timer = nullptr;
    Tracked listener;
    int activations = 0;
    int completions = 0;
    int fades = 0;
    int landCleanings = 0;
};

TEST_F(CleaningRobot, ARunPausesTheDustFadesItAwayClearsTheTrashPatrolsAndEndsWithANewCycle) {
    EXPECT_FALSE(robot->GetObject().IsActiveSelf()) << "hidden until won";
    EXPECT_FALSE(robot->GetRequestedTrial().isSuccessful) << "never a free try";
    // The last point, 60 m out, lies beyond the 30 by 30 floor. It keeps its place in the list as
    // the zero vector, so the indices of the other points do not shift.
    EXPECT_EQ(robot->autoCleanerNavmeshHandler.sampledPoints.back(), Vec3(0)) << "a point off the ground";
    GatherSomeDust();

    robot->GrantReward();
    EXPECT_TRUE(robot->isActivated);
    EXPECT_EQ(activations, 1);
    // True straight after the grant, before any frame has run.
    EXPECT_FALSE(dust->IsDusting()) << "no dust gathers while it runs";
    // The countdown opens on the next frame and still shows the whole run.
    run.Step();
    EXPECT_TRUE(timer->IsOpen());
    EXPECT_EQ(TimerText(), "00:20");

    // It rolls in and heads for its points, and within its fade of 10 s the dust and the trash are gone.
    Seconds(AutoCleaner::kScaleSeconds + 2);
    // The first corner is 4 m from where the robot starts. Reaching it moves the target from index
    // 0 to 1.
    EXPECT_EQ(robot->autoCleanerNavmeshHandler.currentTargetIndex, 1) << "the first corner reached";
    // With the 2 s already spent this comes to half the fade, 5 of 10 s, so some dust must still
    // show.
    Seconds(robot->cleaningTime / 2 - 2);
    EXPECT_GT(dust->Fader()->Alpha(), 0);
    EXPECT_NE(RobotPosition(), Vec3(0, 0, -4)) << "it patrols";
    // The second half and a little more, so that the fade has certainly ended.
    Seconds(robot->cleaningTime / 2 + 0.2f);
    EXPECT_EQ(dust->Fader()->Alpha(), 0);
    EXPECT_EQ(fades, 1);
    EXPECT_EQ(dust->TrashManager()->LyingCount(), 0);
    EXPECT_FALSE(dust->isDusty);
    // At least the 10 s fade has been used up, so no more than about 10 of the 20 s are left.
    EXPECT_LT(robot->leftTime, kRunSeconds - robot->cleaningTime + 0.1f);
    const std::string shown = TimerText();
    // The label is refreshed only every half second, so it may lag behind leftTime and both
    // readings are right.
    EXPECT_TRUE(shown == "00:10" || shown == "00:11") << shown << ", shown every half second";

    // The rest of the run, then the time the robot takes to scale away before it is hidden.
    Seconds(kRunSeconds - robot->cleaningTime + AutoCleaner::kScaleSeconds + 0.2f);
    EXPECT_FALSE(robot->isActivated);
    EXPECT_FALSE(robot->GetObject().IsActiveSelf());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(dust->IsDusting()) << "the next cycle begins";
    EXPECT_EQ(landCleanings, 0) << "a robot's run is not the player's cleaning";
    // The countdown closes with a scale of its own after the run ends, so it is checked later than
    // the robot.
    Seconds(CleanerDurationTimer::kScaleSeconds + 0.1f);
    EXPECT_FALSE(timer->IsOpen());
    // Remembered so that the second run can be shown to go on from this point and not from index
    // 0.
    const int stoppedAt = robot->autoCleanerNavmeshHandler.currentTargetIndex;

    // A second run starts from its full time, and carries on round the points where the last stopped.
    robot->GrantReward();
    // Comes while the run just granted is active, so it must neither raise the event nor restart
    // anything.
    robot->GrantReward();
    EXPECT_EQ(activations, 2) << "a second grant while it runs is ignored";
    // No frame has passed since the grant, so the time can be compared exactly.
    EXPECT_EQ(robot->leftTime, kRunSeconds);
    Seconds(AutoCleaner::kScaleSeconds + 0.1f);
    EXPECT_EQ(robot->autoCleanerNavmeshHandler.currentTargetIndex, stoppedAt);
}

TEST_F(CleaningRobot, ACarriedRunResumesAfterItsDelayAndEndsBeforeItsFadeWhenShort) {
    GatherSomeDust();
    robot->GrantLeftoverReward(5);
    EXPECT_FALSE(robot->isActivated) << "not before the land has settled";
    // Three frames past the delay. The run has hardly begun, hence the tolerance of 0.05 s on the
    // time left.
    Seconds(AutoCleaner::kResumeDelay + 0.05f);
    EXPECT_TRUE(robot->isActivated);
    EXPECT_NEAR(robot->leftTime, 5, 0.05f);
    run.Step();
    EXPECT_TRUE(timer->IsOpen());
    // Five seconds of running, with room for scaling in and out.
    Seconds(5 + 2 * AutoCleaner::kScaleSeconds);
    EXPECT_FALSE(robot->isActivated);
    // The fade takes 10 s and the run only 5, so the event for its end must not come.
    EXPECT_EQ(fades, 0);
    EXPECT_GT(dust->TrashManager()->LyingCount(), 0) << "a run shorter than the fade leaves the trash";
}

TEST_F(CleaningRobot, WithoutItsRemoteRecordARunLastsNoTime) {
    RemoteConfigData::Configs().rewardedGainValues = {};
    // Initialized again because the fixture did it with the record in place. Without the record
    // the duration falls back to zero.
    robot->Initialize();
    EXPECT_EQ(robot->maxDuration, 0);
    GatherSomeDust();
    robot->GrantReward();
    Seconds(3 * AutoCleaner::kScaleSeconds);
    EXPECT_FALSE(robot->isActivated);
    // Even a run of no length ends properly: it reports its completion once, and no fade.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(fades, 0);
}

// What a land change keeps of a run, through a stand-in robot.
class CarriedRobot : public ICleaningRobot {
public:
    bool isActivated = false;
    float leftTime = 0;
    // Empty means that no run was handed over, which differs from one resumed with zero seconds.
    std::optional<float> resumedWith;
    // Present because the interface asks for them; nothing here raises them.
    Event<> activated, completed, faded;

    bool IsActivated() const override { return isActivated; }
    float LeftTime() const override { return leftTime; }
    // Only records the call, so the test sees exactly what the handler passed on.
    void GrantLeftoverReward(float seconds) override { resumedWith = seconds; }
    Event<>& OnActivated() override { return activated; }
    Event<>& OnDurationCompleted() override { return completed; }
    Event<>& OnFirstCleaningPhaseCompleted() override { return faded; }
};

TEST(CleaningRobotCarry, ARunIsCarriedToTheNextVisitOnlyWithFiveSecondsLeft) {
    struct Case {
        bool isActivated;
        float leftTime;
        std::optional<float> resumedWith;
    };
    // The limit is inclusive: 4.9 s is dropped and exactly 5 s is kept. A robot that is not
    // running carries nothing, even with 42 s on it.
    for (const Case& test :
         {Case{true, 4.9f, std::nullopt}, Case{true, 5, 5.0f}, Case{true, 42, 42.0f}, Case{false, 42, std::nullopt}}) {
        // A fresh handler for each case, so a run saved by one cannot show up in the next.
        SceneChangeDataHandler carried;
        CarriedRobot left;
        left.isActivated = test.isActivated;
        left.leftTime = test.leftTime;
        carried.SaveCleanerData(GameScenes::MelvraLand, left);
        CarriedRobot other;
        // Asking for another land first also shows that this does not use up the saved run, which
        // the right land still receives below.
        carried.LoadCleanerData(GameScenes::PlommiLand, other);
        EXPECT_FALSE(other.resumedWith) << "each land keeps its own";
        CarriedRobot entered;
        carried.LoadCleanerData(GameScenes::MelvraLand, entered);
        EXPECT_EQ(entered.resumedWith, test.resumedWith) << test.leftTime << " s left, running " << test.isActivated;
    }
}

} // namespace
