// What the bench counts and how it sums up its timings.
#pragma once

#include "platform/json.h"

#include <vector>

namespace Bench {

// The value below which `share` of the values lie; 0 for none.
double Percentile(std::vector<double> values, double share);

// The process's resident memory, and the most it has held, from the kernel's own account.
double ResidentMegabytes();
double PeakResidentMegabytes();

// How many guests, cars, workers, items and objects the loaded scenes hold, as a JSON object.
Platform::Json CountPopulation();

} // namespace Bench
