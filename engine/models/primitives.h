// The white, unplaced shapes that recipes are made of. Round ones have `sides` segments about the Y axis.
#pragma once

#include "engine/models/mesh.h"

namespace Engine::Primitives {

// `steps` is the number of segments in a rounded edge.
Mesh Box(Vec3 size, float round, int steps, Vec2 taper);
Mesh Sphere(Vec3 radii, int sides);
Mesh Dome(Vec3 radii, int sides);
Mesh Capsule(float radius, float height, int sides);
// An open one has no flat ends: for a leg or a post whose ends are hidden, in what it holds up and on the floor.
Mesh Cylinder(float bottomRadius, float topRadius, float height, float round, int sides, bool isOpen = false);
Mesh Torus(float radius, float thickness, float arcDegrees, int sides, int thicknessSides);
Mesh Lathe(const std::vector<Vec2>& profile, int sides);
Mesh Extrusion(std::vector<Vec2> outline, float depth, float bevel);
Mesh Tube(const std::vector<Vec3>& path, Vec2 radii, int sides);

// Flat, facing up.
Mesh Polygon(std::vector<Vec2> outline);
Mesh Plane(Vec2 size, float round);
Mesh Disc(Vec2 radii, int sides);

} // namespace Engine::Primitives
