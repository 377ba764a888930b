// Keeps a navigation mesh for each agent size in step with the enabled floors and obstacles.
// Nothing is built until a mesh is asked for, and an area that is moving or growing counts again once it has settled.
#pragma once

#include "engine/navigation/nav_areas.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/world.h"

#include <array>

namespace Engine {

class NavGround : public System {
public:
    // How far from the mesh an agent, or the start of a path, still finds it.
    static constexpr float kSnapDistance = 5; // metres

    NavGround() : System(Phase::Movement) {}

    void Add(NavArea& area);
    void Remove(const NavArea& area);
    void Step() override;

    NavMesh& Mesh(AgentSize size);
    // A point of a mesh, lifted onto its floor.
    Vec3 OnFloor(Vec3 point) const;

private:
    struct Entry {
        Ref<NavArea> area;
        Footprint footprint;
        std::uint32_t poseVersion = 0;
        bool isNew = true;
        bool isMoving = false;
    };

    void Measure(Entry& entry);
    void Invalidate(const Footprint& footprint);
    void Gather();

    std::vector<Entry> _entries;
    std::vector<Footprint> _floors, _obstacles;
    bool _hasChanged = false;
    std::array<NavMesh, 2> _meshes{NavMesh(RadiusOf(AgentSize::Normal)), NavMesh(RadiusOf(AgentSize::Wide))};
};

} // namespace Engine
