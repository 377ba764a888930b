// A world with no window, no content and a clock that moves one frame at a time, for tests of the engine's core.
// It keeps the errors that the run logs, so that a test can expect them and any other fails it.
#pragma once

#include "engine/content/type_registry.h"
#include "engine/scene/world.h"
#include "platform/log.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing {

class TestWorld {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    TestWorld();
    TestWorld(const TestWorld&) = delete;
    ~TestWorld();

    void Step(int frames = 1, float seconds = kFrameSeconds);
    // Steps a frame at a time until the condition holds; false once `seconds` have passed without it.
    bool RunUntil(const std::function<bool()>& condition, float seconds);

    // The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    Platform::Host host;
    Engine::TypeRegistry types;
    Engine::World world;

private:
    std::vector<std::string> _errors;
    Platform::Log::Sink _previousSink;
};

} // namespace Testing
