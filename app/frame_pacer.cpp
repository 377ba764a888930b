/*
 * Paces frames by sleeping until 1/60 s after the previous wake-up, then measures the real time
 * since then and caps what it returns.
 */
#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace App {

float FramePacer::NextFrame() {
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / kFramesPerSecond));
    std::this_thread::sleep_until(_last + frame);
    const Clock::time_point now = Clock::now();
    const float seconds = std::chrono::duration<float>(now - _last).count();
    // Counts from the actual wake-up, so a late frame is not made up for by shorter ones.
    _last = now;
    return std::min(seconds, kLongestFrameSeconds);
}

} // namespace App
