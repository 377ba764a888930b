/*
 * Checks the exact markup that VLogger writes for each kind of line, and when Executer runs or
 * drops a delayed call. The logger cases read the lines back from a LogCapture. The executer cases
 * start calls on a host component, move time on by stepping the world and look at which names the
 * calls have pushed to a shared list.
 */
#include "framework/core/utilities/executer.h"
#include "framework/core/utilities/v_logger.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;
using Level = Platform::Log::Level;

TEST(VLoggerTest, EachKindOfLineHasItsTagAndColours) {
    Testing::LogCapture log;
    VLogger::Log("loaded", "green");
    // Without a colour argument the text is white, and a number is written as its digits. Lines
    // from Log end in a space after the colour tag, unlike the other kinds.
    VLogger::Log(42);
    VLogger::LogWarning("slow");
    VLogger::LogError("broken");
    VLogger::LogInitialization("step 1");
    VLogger::LogAnalytics("sent");
    VLogger::LogAnalytics2("queued");

    EXPECT_EQ(log.lines, (std::vector<Testing::LogCapture::Line>{
                             {Level::Info, "<color=orange><b>[VORNIK]</b></color> <color=green>loaded</color> "},
                             {Level::Info, "<color=orange><b>[VORNIK]</b></color> <color=white>42</color> "},
                             {Level::Warning, "<color=orange><b>[VORNIK]</b></color> slow"},
                             {Level::Error, "<color=red><b>[VORNIK]</b></color> broken"},
                             {Level::Info, "<color=blue><b>[VORNIK]</b></color> step 1"},
                             {Level::Info, "<color=white><b>[VORNIK] ANALYTICS</b></color> sent"},
                             {Level::Info, "<color=yellow><b>[VORNIK] ANALYTICS</b></color> queued"},
                         }));
}

TEST(VLoggerTest, ALineThatABuildLeavesOutNeverMakesItsMessage) {
    Testing::LogCapture log;
    // The message maker throws when called, so the test passes only if the switched-off write
    // neither asks for the message nor logs a line.
    VLogger::Detail::Write<false>(Level::Info, "white", "", []() -> std::string { throw std::runtime_error("made"); });
    EXPECT_TRUE(log.lines.empty());
}

class ExecuterTest : public testing::Test {
protected:
    Testing::TestWorld world;
    Engine::Component& host = Engine::Object::Create("Host").Add<Engine::Component>();
    std::vector<std::string> ran;
};

TEST_F(ExecuterTest, AZeroDelayWaitsForTheNextStepAndTwoCallsKeepTheirOwnDelays) {
    Executer::RunAfter(host, 0, [&] { ran.push_back("now"); });
    Executer::RunAfter(host, 0.5f, [&] { ran.push_back("half"); });
    Executer::RunAfter(host, 0.25f, [&] { ran.push_back("quarter"); });
    // Even a zero delay must not run inside RunAfter itself.
    EXPECT_TRUE(ran.empty());

    world.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
    // The steps add up: after 21 the 0.25 s call has run but the 0.5 s one has not, and after 41
    // both have, each once. The order follows the delays, not the order of the calls.
    world.Step(20);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "quarter"}));
    world.Step(20);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "quarter", "half"}));
}

TEST_F(ExecuterTest, PausedTimeHoldsTheDelay) {
    Executer::RunAfter(host, 0.1f, [&] { ran.push_back("done"); });
    Engine::Time::SetScale(0);
    // Ten steps at normal scale are enough for the 0.1 s delay below, so 30 would finish it if
    // scaled time did not stand still.
    world.Step(30);
    EXPECT_TRUE(ran.empty());
    Engine::Time::SetScale(1);
    world.Step(10);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(ExecuterTest, AHostDisabledOrGoneBeforeTheEndDropsTheCall) {
    Executer::RunAfter(host, 0.2f, [&] { ran.push_back("disabled"); });
    world.Step();
    // One step while disabled is enough to lose the call: enabling the host again does not bring
    // it back.
    host.SetEnabled(false);
    world.Step();
    host.SetEnabled(true);

    Engine::Component& doomed = Engine::Object::Create("Doomed").Add<Engine::Component>();
    Executer::RunAfter(doomed, 0.2f, [&] { ran.push_back("destroyed"); });
    // Destroyed before a single step has run, so the call is dropped while still waiting.
    doomed.GetObject().Destroy();

    world.Step(30);
    EXPECT_TRUE(ran.empty());
}

} // namespace
