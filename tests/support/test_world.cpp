/*
 * Builds a world that tests advance by hand while a log sink gathers error lines; destruction puts
 * the previous sink back, then fails the test for errors nobody took.
 */
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace Testing {

TestWorld::TestWorld() : world(host, types, {}) {
    _previousSink = Platform::Log::Redirect([this](Platform::Log::Level level, std::string_view line) {
        if (level == Platform::Log::Level::Error)
            _errors.emplace_back(line);
    });
}

TestWorld::~TestWorld() {
    Platform::Log::Redirect(std::move(_previousSink));
    // The message is evaluated only on failure, so front() never sees an empty list.
    EXPECT_TRUE(_errors.empty()) << "unexpected error: " << _errors.front();
}

void TestWorld::Step(int frames, float seconds) {
    for (int i = 0; i < frames; ++i)
        world.Step(seconds);
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (float passed = 0; passed < seconds; passed += kFrameSeconds) {
        if (condition())
            return true;
        Step();
    }
    // The last step may have met the condition.
    return condition();
}

} // namespace Testing
