// Fills a Host for a run with no window, no sound and a clock that moves only when told to: playtests and tests.
#pragma once

#include "platform/clock.h"

#include <filesystem>

namespace Platform {

class Host;

// What every run has: the DataFolder, SaveStore, Preferences, Http, AppInfo and the local StoreReview.
void ProvideBasics(Host& host, const std::filesystem::path& dataFolder);

// Input, Clock, Links, Haptics and DeviceInfo. SimulatedClock, RecordedLinks and RecordedHaptics can be asked for too.
void ProvideStandIns(Host& host, DateTime utcNow = SimulatedClock::kDefaultStart);

} // namespace Platform
