// Holds the loop to at most 60 frames a second, whatever the display's refresh rate, and measures each frame's
// length for the world. Some of the game counts frames, so it must not run faster on a fast screen.
#pragma once

#include <chrono>

namespace App {

class FramePacer {
public:
    static constexpr double kFramesPerSecond = 60;
    // A longer frame (a stall, a debugger) is taken as this long, so that nothing leaps.
    static constexpr float kLongestFrameSeconds = 0.1f;

    // Sleeps until a frame's time has passed since the last call, and returns the seconds since then.
    float NextFrame();

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _last = Clock::now();
};

} // namespace App
