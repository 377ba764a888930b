// The numbers that the economy's content makes sense with. Each field names its range where it is read, so that a
// slip (a pile of minus three, a band a kilometre a second) is a mistake that names the file and the field.
#pragma once

#include "engine/content/fields.h"

namespace VornikStudio::ContentRange {

inline constexpr Engine::NumberRange kCapacity{0, 1'000'000}; // Items on a pile (bills too) or a stack, or hires.
inline constexpr Engine::NumberRange kSeconds{0, 3600};       // To make one item.
inline constexpr Engine::NumberRange kSpeed{0, 100};          // Metres a second.

} // namespace VornikStudio::ContentRange
