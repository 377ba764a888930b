// Walks its object over the navigation mesh, round obstacles and other agents, and keeps it there while enabled.
// The object may still be moved or reparented directly: the agent carries on from wherever it finds itself.
// Agents step aside for each other but never block, so a queue or a doorway cannot jam.
#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"

namespace Engine {

enum class Avoidance { None, Low, High };
ENGINE_ENUM_NAMES(Avoidance, None, Low, High)

class NavAgent : public Component {
public:
    float speed = 3.5f;                   // metres a second
    float acceleration = 20;              // metres a second, each second
    float angularSpeed = 540;             // degrees a second; 0 leaves the rotation alone
    float stoppingDistance = 0;           // metres short of the path's end
    bool isStopped = false;               // Stands still but keeps its path.
    Avoidance avoidance = Avoidance::Low; // How early it steps aside.

    void Describe(Fields& fields) override;

    // The path is ready on return, and leads to the reachable point nearest `destination`.
    // False when the agent is disabled or off the mesh.
    bool SetDestination(Vec3 destination);
    Vec3 Destination() const; // The path's end; with no path, where the agent is.
    void ResetPath();
    bool HasPath() const { return !_corners.empty(); }
    float RemainingDistance() const;            // Along the path; 0 with none.
    Vec3 Velocity() const { return _velocity; } // Of path following; `Move` does not count.

    // Slides along edges. A disabled agent does not move.
    void Move(Vec3 offset);
    // Jumps to the mesh nearest `position` and drops the path. With none near it jumps there anyway, and says false.
    bool Warp(Vec3 position);

    AgentSize Size() const { return _size; }
    void SetSize(AgentSize size);

private:
    friend class Crowd;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    // Catches up with changes to the mesh and with whoever else moved the object. False when off the mesh.
    bool Attach();
    void Place(const NavPoint& point);
    void Plan();
    void Walk(float seconds, std::span<const Ref<NavAgent>> crowd);
    void PassCorners();
    Vec3 Sidestep(Vec3 heading, float room, std::span<const Ref<NavAgent>> crowd) const;
    NavMesh& Mesh() const;

    AgentSize _size = AgentSize::Normal;
    std::optional<NavPoint> _point;
    Vec3 _placedAt{0};
    unsigned _meshVersion = 0;
    bool _hasStarted = false;

    Vec3 _goal{0};
    std::vector<Vec3> _corners;
    Vec3 _velocity{0};
    float _blockedSeconds = 0;
};

} // namespace Engine
