// Commands that act as a player can: the joystick, presses on the screen, and typing. They go through the input
// layer, so a covered button or a hidden text box fails here as it would under a finger.
#include "engine/navigation/navigation.h"
#include "engine/rendering/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/interface.h"
#include "platform/input.h"
#include "tests/playtest/commands.h"
#include "tests/playtest/session.h"

#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

constexpr float kArrivalMetres = 0.35f;
constexpr double kLongestWalkSeconds = 60;
// A walk that has not moved this far in that long is stuck.
constexpr float kProgressMetres = 0.25f;
constexpr double kStuckSeconds = 2;

Engine::Object& FindPath(std::string_view path) {
    Engine::Object* object = Engine::FindObject(path);
    if (!object)
        throw CommandError(fmt::format("there is no object \"{}\"", path));
    return *object;
}

Engine::Object& Player() {
    Engine::Object* player = Engine::FindWithTag("Player");
    if (!player)
        throw CommandError("there is no active object tagged \"Player\" to walk");
    return *player;
}

// The joystick's up is where the main camera looks, on the ground, as the player's controls read it.
Engine::Vec2 StickTowards(Engine::Vec3 direction) {
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Quat view = camera ? camera->GetObject().Rotation() : Engine::kNoRotation;
    const auto flat = [](Engine::Vec3 vector) {
        const Engine::Vec3 ground(vector.x, 0, vector.z);
        return glm::length(ground) > 0 ? glm::normalize(ground) : ground;
    };
    const Engine::Vec2 axes(glm::dot(direction, flat(view * Engine::kRight)),
                            glm::dot(direction, flat(view * Engine::kForward)));
    return glm::length(axes) > 0 ? glm::normalize(axes) : axes;
}

void Stick(Session&, const Arguments& arguments, Platform::Json&) {
    if (!arguments.IsPoint())
        throw CommandError("expected: stick X Y, each from -1 to 1");
    const Engine::Vec2 axes(arguments.Number(0), arguments.Number(1));
    if (glm::length(axes) > 1.001f)
        throw CommandError("expected: stick X Y, at most 1 from the centre");
    Engine::Joystick::Hold(axes.x, axes.y);
}

// A walk's corners on the navigation mesh, planned afresh now and then so that obstacles that move are walked round.
// Where there is no mesh it is a straight line.
class Route {
public:
    explicit Route(Engine::Vec3 target) : _target(target) {}

    // The point to head for, and whether the walk has ended there.
    Engine::Vec3 Next(Engine::Vec3 position) {
        if (_framesToReplan-- <= 0) {
            _corners = Engine::Navigation::PathCorners(position, _target);
            if (_corners.empty())
                _corners = {_target};
            _framesToReplan = kReplanFrames;
        }
        while (_corners.size() > 1 && FlatDistance(position, _corners.front()) < kCornerMetres)
            _corners.erase(_corners.begin());
        return _corners.front();
    }

    // At the target, or at the reachable point nearest it.
    bool IsOver(Engine::Vec3 position) const {
        return FlatDistance(position, _target) < kArrivalMetres ||
               (_corners.size() == 1 && FlatDistance(position, _corners.front()) < kArrivalMetres);
    }

    static float FlatDistance(Engine::Vec3 from, Engine::Vec3 to) {
        return glm::length(Engine::Vec2(to.x - from.x, to.z - from.z));
    }

private:
    static constexpr int kReplanFrames = 30;
    static constexpr float kCornerMetres = 0.2f;

    Engine::Vec3 _target;
    std::vector<Engine::Vec3> _corners;
    int _framesToReplan = 0;
};

void Walk(Session& session, const Arguments& arguments, Platform::Json& answer) {
    Engine::Vec3 target;
    if (arguments.IsPoint()) {
        target = {arguments.Number(0), 0, arguments.Number(1)};
    } else {
        arguments.Expect(1, "walk PATH or walk X Z");
        target = FindPath(arguments.words[0]).Position();
    }

    // However the walk ends, it lets go.
    struct LetGo {
        ~LetGo() { Engine::Joystick::Hold(0, 0); }
    } letGo;
    Route route(target);
    double walked = 0;
    Engine::Vec3 lastMoved = Player().Position();
    double sinceMoved = 0;
    for (Engine::Vec3 position = lastMoved; !route.IsOver(position); position = Player().Position()) {
        if (walked >= kLongestWalkSeconds || sinceMoved >= kStuckSeconds)
            throw CommandError(
                fmt::format("stuck {:.2f} m away after {:.1f} s", Route::FlatDistance(position, target), walked));
        const Engine::Vec2 axes = StickTowards(route.Next(position) - position);
        Engine::Joystick::Hold(axes.x, axes.y);
        session.StepFrame();
        walked += Session::kStepSeconds;
        sinceMoved += Session::kStepSeconds;
        if (Route::FlatDistance(lastMoved, Player().Position()) > kProgressMetres) {
            lastMoved = Player().Position();
            sinceMoved = 0;
        }
    }
    answer["seconds"] = walked;
}

// Where a press would land on `object`: the centre of its rectangle, or where the camera sees it.
Engine::Vec2 PixelOf(const Engine::Object& object, glm::ivec2 screen) {
    if (!object.IsActive())
        throw CommandError(fmt::format("\"{}\" is hidden", object.Path()));
    Engine::Interface& interface = Engine::Shared<Engine::Interface>();
    interface.Settle();
    if (std::optional<Engine::Vec2> center = interface.ScreenCenterOf(object)) {
        if (!interface.IsReachable(object))
            throw CommandError(fmt::format("\"{}\" is covered", object.Path()));
        return *center;
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        throw CommandError(fmt::format("no camera shows \"{}\"", object.Path()));
    const Engine::Vec3 pixel = camera->WorldToScreen(object.Position());
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= screen.x || pixel.y >= screen.y)
        throw CommandError(fmt::format("\"{}\" is out of view", object.Path()));
    if (Engine::Object* cover = interface.HitAt(Engine::Vec2(pixel)))
        throw CommandError(fmt::format("\"{}\" is covered by \"{}\"", object.Path(), cover->Path()));
    return Engine::Vec2(pixel);
}

void Tap(Session& session, const Arguments& arguments, Platform::Json&) {
    Engine::Vec2 pixel;
    if (arguments.IsPoint()) {
        pixel = {arguments.Number(0), arguments.Number(1)};
        const glm::ivec2 screen = session.ScreenSize();
        if (pixel.x < 0 || pixel.y < 0 || pixel.x >= screen.x || pixel.y >= screen.y)
            throw CommandError(fmt::format("({}, {}) is off the {}x{} screen", pixel.x, pixel.y, screen.x, screen.y));
    } else {
        arguments.Expect(1, "tap PATH or tap X Y");
        pixel = PixelOf(FindPath(arguments.words[0]), session.ScreenSize());
    }
    // A finger, not the mouse, so that no hover comes before the press.
    constexpr int kFinger = 1;
    auto& input = session.Host().Get<Platform::Input>();
    input.Push(Platform::PointerEvent{Platform::PointerPhase::Down, pixel, kFinger});
    session.StepFrame();
    input.Push(Platform::PointerEvent{Platform::PointerPhase::Up, pixel, kFinger});
    session.StepFrame();
}

void Type(Session& session, const Arguments& arguments, Platform::Json&) {
    auto& input = session.Host().Get<Platform::Input>();
    if (!input.IsTextInputOn())
        throw CommandError("no text box has the focus: tap one first");
    input.Push(Platform::TextEvent{std::string(arguments.rest)});
    session.StepFrame();
}

} // namespace

void AddPlayerCommands(CommandTable& commands) {
    commands.emplace("stick", Stick);
    commands.emplace("walk", Walk);
    commands.emplace("tap", Tap);
    commands.emplace("type", Type);
}

} // namespace Playtest
