// Game time in seconds. "Real" time ignores the time scale but still advances only with frames.
#pragma once

#include <cstdint>

namespace Engine::Time {

inline constexpr float kPhysicsStep = 0.02f;

float Delta(); // Scaled; during a physics step, `kPhysicsStep`.
float RealDelta();
double Now();
double RealNow();
std::int64_t Frame();

float Scale();
void SetScale(float scale);

} // namespace Engine::Time
