// What a player's hands do, shared by the commands and the autoplayer: steering the joystick along the navigation
// mesh, and pressing the screen where something shows.
#pragma once

#include "engine/math/vectors.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/object.h"

#include <glm/glm.hpp>

#include <vector>

namespace Playtest {

class Session;

// The joystick's axes that walk the player along `direction`: its up is where the main camera looks, on the ground,
// as the player's controls read it.
Engine::Vec2 StickTowards(Engine::Vec3 direction);

// The mesh the player walks on: a player holding the vacuum is wider, and squeezes through fewer gaps. Planning a
// walk on any other mesh would lead the stick along the edge of an obstacle that the player cannot pass.
Engine::AgentSize PlayerAgentSize();

// A walk's corners on the navigation mesh of the player's size, planned afresh now and then so that obstacles that
// move, and a change of size, are walked round. Where there is no mesh it is a straight line.
class Route {
public:
    static constexpr float kArrivalMetres = 0.35f;

    explicit Route(Engine::Vec3 target) : _target(target) {}

    Engine::Vec3 Target() const { return _target; }
    // The point to head for.
    Engine::Vec3 Next(Engine::Vec3 position);
    // At the target, or at the reachable point nearest it.
    bool IsOver(Engine::Vec3 position) const;

    static float FlatDistance(Engine::Vec3 from, Engine::Vec3 to);

private:
    static constexpr int kReplanFrames = 30;
    static constexpr float kCornerMetres = 0.2f;

    Engine::Vec3 _target;
    std::vector<Engine::Vec3> _corners;
    int _framesToReplan = 0;
};

// Where a press would land on `object`: the centre of its rectangle, or where the camera sees it. Throws
// CommandError when a finger could not press it: hidden, covered or out of view.
Engine::Vec2 PixelOf(const Engine::Object& object, glm::ivec2 screen);
// A finger's press and release there, a frame each.
void Press(Session& session, Engine::Vec2 pixel);
// A finger pressed at `from`, moved evenly to `to` over `seconds` of frames, and lifted there.
void Drag(Session& session, Engine::Vec2 from, Engine::Vec2 to, double seconds);

} // namespace Playtest
