// The autoplayer's cleaning: once the land is fully dusty it takes the vacuum at a cleaner zone, then walks over the
// dust that is left until the land is clean.
#pragma once

#include "tests/playtest/autoplay_jobs.h"

namespace Playtest::Jobs {

void AddDustJobs(std::vector<Job>& jobs);

} // namespace Playtest::Jobs
