/*
 * Answers position and path questions that need no agent, by asking the mesh of the given size and
 * lifting its flat results onto the floors.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_ground.h"

namespace Engine::Navigation {

std::optional<Vec3> Sample(Vec3 position, float maxDistance, AgentSize size) {
    NavGround& ground = Shared<NavGround>();
    const auto nearest = ground.Mesh(size).Nearest(position, maxDistance);
    if (!nearest)
        return {};
    const Vec3 point = ground.OnFloor(nearest->position);
    // Nearest measures on the plan alone, so height is checked here: a position 3 above the floor
    // with a limit of 2 finds nothing.
    return glm::distance(point, position) <= maxDistance ? std::optional(point) : std::nullopt;
}

std::vector<Vec3> PathCorners(Vec3 from, Vec3 to, AgentSize size) {
    NavGround& ground = Shared<NavGround>();
    const NavMesh& mesh = ground.Mesh(size);
    const auto start = mesh.Nearest(from, NavGround::kSnapDistance);
    if (!start)
        return {};
    std::vector<Vec3> corners = mesh.Route(*start, to);
    for (Vec3& corner : corners)
        corner = ground.OnFloor(corner);
    return corners;
}

} // namespace Engine::Navigation
