/*
 * Turns places in the world into stick axes and finger events. A Route yields the next point to
 * head for, and StickTowards turns a direction into axes as the camera sees them. For presses,
 * PixelOf finds the spot or throws, and Press and Drag play the finger there through the session,
 * which steps a frame after each event.
 */
#include "tests/playtest/steering.h"

#include "engine/navigation/nav_agent.h"
#include "engine/rendering/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/interface.h"
#include "platform/input.h"
#include "tests/playtest/paths.h"
#include "tests/playtest/session.h"

#include <cmath>

namespace Playtest {

Engine::Vec2 StickTowards(Engine::Vec3 direction) {
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Quat view = camera ? camera->GetObject().Rotation() : Engine::kNoRotation;
    // Flattened and brought back to length one, so a camera tilted down does not weaken the
    // forward axis. A zero vector is returned as it is, since normalizing it would divide by zero.
    const auto flat = [](Engine::Vec3 vector) {
        const Engine::Vec3 ground(vector.x, 0, vector.z);
        return glm::length(ground) > 0 ? glm::normalize(ground) : ground;
    };
    const Engine::Vec2 axes(glm::dot(direction, flat(view * Engine::kRight)),
                            glm::dot(direction, flat(view * Engine::kForward)));
    return glm::length(axes) > 0 ? glm::normalize(axes) : axes;
}

Engine::AgentSize PlayerAgentSize() {
    const Engine::Object* player = Engine::FindWithTag("Player");
    const Engine::NavAgent* agent = player ? player->Get<Engine::NavAgent>() : nullptr;
    return agent ? agent->Size() : Engine::AgentSize::Normal;
}

Engine::Vec3 Route::Next(Engine::Vec3 position) {
    // Starts at zero, so the first call plans. With 30 set afterwards, the next 30 calls reuse the
    // corners and the 32nd call plans again.
    if (_framesToReplan-- <= 0) {
        _corners = Engine::Navigation::PathCorners(position, _target, PlayerAgentSize());
        if (_corners.empty())
            _corners = {_target};
        _framesToReplan = kReplanFrames;
    }
    // The last corner is never dropped, so front() stays valid and IsOver can measure against it.
    while (_corners.size() > 1 && FlatDistance(position, _corners.front()) < kCornerMetres)
        _corners.erase(_corners.begin());
    return _corners.front();
}

bool Route::IsOver(Engine::Vec3 position) const {
    // The second test ends a walk whose path stops short of the target. It needs corners from
    // Next; before that only the target counts.
    return FlatDistance(position, _target) < kArrivalMetres ||
           (_corners.size() == 1 && FlatDistance(position, _corners.front()) < kArrivalMetres);
}

float Route::FlatDistance(Engine::Vec3 from, Engine::Vec3 to) {
    // Height is left out: from (0, 0, 0) to (3, 5, 4) is 5 metres.
    return glm::length(Engine::Vec2(to.x - from.x, to.z - from.z));
}

Engine::Vec2 PixelOf(const Engine::Object& object, glm::ivec2 screen) {
    if (!object.IsActive())
        throw CommandError(fmt::format("\"{}\" is hidden", UniquePath(object)));
    Engine::Interface& interface = Engine::Shared<Engine::Interface>();
    interface.Settle();
    // An object with a place in the interface is settled here; others go through the camera below.
    if (std::optional<Engine::Vec2> center = interface.ScreenCenterOf(object)) {
        if (!interface.IsReachable(object))
            throw CommandError(fmt::format("\"{}\" is covered", UniquePath(object)));
        return *center;
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        throw CommandError(fmt::format("no camera shows \"{}\"", UniquePath(object)));
    const Engine::Vec3 pixel = camera->WorldToScreen(object.Position());
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= screen.x || pixel.y >= screen.y)
        throw CommandError(fmt::format("\"{}\" is out of view", UniquePath(object)));
    // A world object can be in view and still lie under an interface element, which would take the
    // press.
    if (Engine::Object* cover = interface.HitAt(Engine::Vec2(pixel)))
        throw CommandError(fmt::format("\"{}\" is covered by \"{}\"", UniquePath(object), UniquePath(*cover)));
    return Engine::Vec2(pixel);
}

namespace {

// A finger, not the mouse, so that no hover comes before the press.
void Finger(Session& session, Platform::PointerPhase phase, Engine::Vec2 pixel) {
    constexpr int kFinger = 1;
    session.Host().Get<Platform::Input>().Push(Platform::PointerEvent{phase, pixel, kFinger});
    // A frame per event, so that a press and its release do not fall into the same one.
    session.StepFrame();
}

} // namespace

void Press(Session& session, Engine::Vec2 pixel) {
    Finger(session, Platform::PointerPhase::Down, pixel);
    Finger(session, Platform::PointerPhase::Up, pixel);
}

void Drag(Session& session, Engine::Vec2 from, Engine::Vec2 to, double seconds) {
    Finger(session, Platform::PointerPhase::Down, from);
    // At least one move, even for zero seconds. Half a second gives 30 moves, the last exactly at
    // `to`, and 32 frames with the press and the release.
    const long frames = std::max(1L, std::lround(seconds / Session::kStepSeconds));
    for (long frame = 1; frame <= frames; ++frame)
        Finger(session, Platform::PointerPhase::Move,
               glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Finger(session, Platform::PointerPhase::Up, to);
}

} // namespace Playtest
