// Commands that act as a player can: the joystick, presses on the screen, and typing. They go through the input
// layer, so a covered button or a hidden text box fails here as it would under a finger.
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/joystick.h"
#include "framework/core/managers/input_manager.h"
#include "framework/core/popups/base_pop_up.h"
#include "platform/input.h"
#include "tests/playtest/commands.h"
#include "tests/playtest/paths.h"
#include "tests/playtest/session.h"
#include "tests/playtest/steering.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

constexpr double kLongestWalkSeconds = 60;
// A walk that has not moved this far in that long is stuck.
constexpr float kProgressMetres = 0.25f;
constexpr double kStuckSeconds = 2;
// A drag as quick as a flick of the thumb, unless told otherwise, and no longer than a finger would hold.
constexpr double kDragSeconds = 0.3;
constexpr double kLongestDragSeconds = 10;

Engine::Object& Player() {
    Engine::Object* player = Engine::FindWithTag("Player");
    if (!player)
        throw CommandError("there is no active object tagged \"Player\" to walk");
    return *player;
}

// Whether the game reads the joystick held now, which it does not while a window or a land change takes the controls.
bool IsJoystickHeard() {
    const Engine::Ref<VornikStudio::InputManager> input = VornikStudio::InputManager::Instance();
    return !input || input->IsJoystickMoving();
}

std::string WhatTakesTheControls() {
    std::vector<std::string> open;
    for (const VornikStudio::BasePopUp* popUp :
         Engine::FindAll<VornikStudio::BasePopUp>(Engine::Search::IncludeInactive))
        if (popUp->IsOpen())
            open.push_back(UniquePath(popUp->GetObject()));
    return open.empty() ? std::string("the game has taken the controls")
                        : fmt::format("{} open", fmt::join(open, ", "));
}

void Stick(Session&, const Arguments& arguments, Platform::Json&) {
    if (!arguments.IsPoint())
        throw CommandError("expected: stick X Y, each from -1 to 1");
    const Engine::Vec2 axes(arguments.Number(0), arguments.Number(1));
    if (glm::length(axes) > 1.001f)
        throw CommandError("expected: stick X Y, at most 1 from the centre");
    Engine::Joystick::Hold(axes.x, axes.y);
}

void Walk(Session& session, const Arguments& arguments, Platform::Json& answer) {
    Engine::Vec3 target;
    if (arguments.IsPoint()) {
        target = {arguments.Number(0), 0, arguments.Number(1)};
    } else {
        arguments.Expect(1, "walk PATH or walk X Z");
        target = RequireUnique(arguments.words[0]).Position();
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
        const Engine::Vec3 next = route.Next(position);
        if (sinceMoved >= kStuckSeconds && !IsJoystickHeard())
            throw CommandError(fmt::format("the joystick gives no movement, {:.2f} m away: {}",
                                           Route::FlatDistance(position, target), WhatTakesTheControls()));
        if (walked >= kLongestWalkSeconds || sinceMoved >= kStuckSeconds)
            throw CommandError(
                fmt::format("stuck {:.2f} m away after {:.1f} s at ({:.2f}, {:.2f}), heading for ({:.2f}, "
                            "{:.2f})",
                            Route::FlatDistance(position, target), walked, position.x, position.z, next.x, next.z));
        const Engine::Vec2 axes = StickTowards(next - position);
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

// A point of the screen from two of the words, which must lie on it.
Engine::Vec2 ScreenPoint(Session& session, const Arguments& arguments, std::size_t first) {
    const Engine::Vec2 pixel(arguments.Number(first), arguments.Number(first + 1));
    const glm::ivec2 screen = session.ScreenSize();
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= screen.x || pixel.y >= screen.y)
        throw CommandError(fmt::format("({}, {}) is off the {}x{} screen", pixel.x, pixel.y, screen.x, screen.y));
    return pixel;
}

void Tap(Session& session, const Arguments& arguments, Platform::Json&) {
    Engine::Vec2 pixel;
    if (arguments.IsPoint()) {
        pixel = ScreenPoint(session, arguments, 0);
    } else {
        arguments.Expect(1, "tap PATH or tap X Y");
        pixel = PixelOf(RequireUnique(arguments.words[0]), session.ScreenSize());
    }
    Press(session, pixel);
}

void DragOnScreen(Session& session, const Arguments& arguments, Platform::Json&) {
    constexpr std::string_view kUsage = "drag X1 Y1 X2 Y2 [SECONDS]";
    if (arguments.words.size() != 4 && arguments.words.size() != 5)
        throw CommandError(fmt::format("expected: {}", kUsage));
    const Engine::Vec2 from = ScreenPoint(session, arguments, 0);
    const Engine::Vec2 to = ScreenPoint(session, arguments, 2);
    const double seconds = arguments.words.size() == 5 ? arguments.Number(4) : kDragSeconds;
    if (seconds <= 0 || seconds > kLongestDragSeconds)
        throw CommandError(
            fmt::format("expected: {}, with SECONDS above 0 and at most {}", kUsage, kLongestDragSeconds));
    Drag(session, from, to, seconds);
}

// A finger held down across commands, so that a picture can show what a drag shows: "touch X Y" puts it down there,
// or moves it there while it is down, and "lift" raises it.
struct HeldFinger {
    static constexpr int kId = 2; // Not the finger that taps.
    bool isDown = false;
    Engine::Vec2 pixel{0};
};

void Touch(Session& session, const Arguments& arguments, Platform::Json&) {
    arguments.Expect(2, "touch X Y");
    const Engine::Vec2 pixel = ScreenPoint(session, arguments, 0);
    HeldFinger& finger = Engine::Shared<HeldFinger>();
    const auto phase = std::exchange(finger.isDown, true) ? Platform::PointerPhase::Move : Platform::PointerPhase::Down;
    finger.pixel = pixel;
    session.Host().Get<Platform::Input>().Push(Platform::PointerEvent{phase, pixel, HeldFinger::kId});
    session.StepFrame();
}

void Lift(Session& session, const Arguments& arguments, Platform::Json&) {
    arguments.Expect(0, "lift");
    HeldFinger& finger = Engine::Shared<HeldFinger>();
    if (!std::exchange(finger.isDown, false))
        throw CommandError("no finger is down: touch first");
    session.Host().Get<Platform::Input>().Push(
        Platform::PointerEvent{Platform::PointerPhase::Up, finger.pixel, HeldFinger::kId});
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
    commands.emplace("drag", DragOnScreen);
    commands.emplace("touch", Touch);
    commands.emplace("lift", Lift);
    commands.emplace("type", Type);
}

} // namespace Playtest
