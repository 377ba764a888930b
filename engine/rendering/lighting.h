// The one light of the world: a warm sun that casts the shadows, a cool fill from the other side, and an ambient
// glow that is bluer from the sky than from the ground. Colours are linear.
#pragma once

#include "engine/math/vectors.h"

namespace Engine::Lighting {

// Toward the light. The sun stands behind the default three-quarter camera's left shoulder, so shadows fall to the
// lower right and away, and the faces that the camera sees are lit.
inline const Vec3 kToSun = glm::normalize(Vec3(-0.45f, 0.8f, -0.4f));
inline const Vec3 kToFill = glm::normalize(Vec3(0.75f, 0.35f, 0.1f));

inline constexpr Vec3 kSunColor{1.0f, 0.9f, 0.76f};
inline constexpr Vec3 kFillColor{0.1f, 0.14f, 0.24f};
inline constexpr Vec3 kSkyColor{0.34f, 0.38f, 0.5f};
inline constexpr Vec3 kGroundColor{0.28f, 0.25f, 0.22f};

// The share of sunlight that a shadow takes away. Below 1, so shade keeps its colour.
inline constexpr float kShadowStrength = 0.7f;
// How far from a shadow's edge the light takes to come back in full, in metres.
inline constexpr float kPenumbraMetres = 0.08f;

} // namespace Engine::Lighting
