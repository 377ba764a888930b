/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the game's own. Pump
 * drains the event queue: Update folds each event into the window's lasting status, and Translate
 * makes an input event of it where there is one to make. The Input and Haptics offered by
 * ProvideDevices use the same SDL, so both must be gone before Close shuts it down.
 */
#include "platform/window.h"

#include "platform/haptics.h"
#include "platform/host.h"
#include "platform/input.h"

#include <SDL.h>
#include <fmt/format.h>

#include <optional>

namespace Platform {
namespace {

constexpr glm::ivec2 kSmallestSize{180, 320};
constexpr float kLargestShareOfDesktop = 0.92f; // Leaves room for the title bar.

class SystemInput final : public Input {
public:
    void SetTextInput(bool isOn) override {
        Input::SetTextInput(isOn);
        // SDL sends typed text only while its text input is on, so it is switched along with the
        // base class.
        isOn ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    std::string Clipboard() const override {
        // SDL allocates this text and the caller must release it with SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

class SystemHaptics final : public Haptics {
public:
    // Opens the first haptic device. The motor stays null when there is none or it cannot rumble,
    // and Vibrate then does nothing.
    SystemHaptics() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0)
            _motor.reset(SDL_HapticOpen(0));
        if (_motor && SDL_HapticRumbleInit(_motor.get()) != 0)
            _motor.reset();
    }

private:
    void Vibrate(const HapticPulse& pulse) override {
        // SDL takes whole milliseconds: 0.25 seconds become 250.
        if (_motor)
            SDL_HapticRumblePlay(_motor.get(), pulse.amplitude, static_cast<Uint32>(pulse.seconds * 1000));
    }

    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> _motor{nullptr, SDL_HapticClose};
};

// By place on the keyboard, so that W, A, S and D steer under any layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
    // Relies on Key listing A to Z in a row, as SDL's scancodes do: D is A plus 3 in both.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
    switch (code) {
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return Key::Shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return Key::Control;
    default: return std::nullopt;
    }
}

std::optional<InputEvent> Translate(const SDL_Event& event, glm::vec2 pixels, glm::vec2 pixelsPerPoint) {
    // SDL gives the mouse in window points. With 2 pixels to a point, (100, 50) becomes (200,
    // 100).
    const auto mouseAt = [&](int x, int y) { return glm::vec2(x, y) * pixelsPerPoint; };
    const auto finger = [&](PointerPhase phase) {
        // Finger positions come as shares of the window, so they are scaled by its whole pixel
        // size. The id is cut to 16 bits to fit an int, then raised by 1 so that numbers start at
        // 1: id 0 gives 1, and 0x10002 gives 3.
        constexpr SDL_FingerID kFingerMask = 0xffff;
        return PointerEvent{phase, glm::vec2(event.tfinger.x, event.tfinger.y) * pixels,
                            1 + static_cast<int>(event.tfinger.fingerId & kFingerMask)};
    };
    switch (event.type) {
    case SDL_FINGERDOWN: return finger(PointerPhase::Down);
    case SDL_FINGERMOTION: return finger(PointerPhase::Move);
    case SDL_FINGERUP: return finger(PointerPhase::Up);
    case SDL_MOUSEMOTION: return PointerEvent{PointerPhase::Move, mouseAt(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return PointerEvent{event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up,
                            mouseAt(event.button.x, event.button.y)};
    case SDL_MOUSEWHEEL:
        return WheelEvent{mouseAt(event.wheel.mouseX, event.wheel.mouseY),
                          {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const std::optional<Key> key = KeyAt(event.key.keysym.scancode))
            return KeyEvent{*key, event.key.state == SDL_PRESSED, event.key.repeat != 0};
        return std::nullopt;
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    default: return std::nullopt;
    }
}

// Events tell only of changes, so the status carries over from one pump to the next. Losing focus
// alone does not count as being in the background; minimizing does.
void Update(Window::Status& status, const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        status.isClosing = true;
    if (event.type != SDL_WINDOWEVENT)
        return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: status.hasFocus = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: status.hasFocus = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: status.isInBackground = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: status.isInBackground = false; break;
    default: break;
    }
}

// A portrait window is taller than many laptop screens.
glm::ivec2 FitOnDesktop(glm::ivec2 size) {
    SDL_Rect desktop;
    // Measures the first display only. A window that fits its usable height, or a display that
    // cannot be measured, leaves the size alone.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || size.y <= desktop.h)
        return size;
    // One factor for both sides keeps the shape: 1080 by 1920 on a desktop 1000 high becomes about
    // 517 by 920.
    return glm::vec2(size) * (kLargestShareOfDesktop * static_cast<float>(desktop.h) / static_cast<float>(size.y));
}

} // namespace

Window::Window(const std::string& title, glm::ivec2 size, Kind kind) {
    const bool isOffscreen = kind == Kind::Offscreen;
    // The driver is chosen in SDL_Init, so this comes before it. The override priority wins even
    // over an environment variable.
    if (isOffscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // On screen, SDL turns SIGTERM and SIGINT into a request to close. Nobody pumps an offscreen window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    // Otherwise SDL would also send a touch as mouse events, and one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        // The attributes must be set before the window is created, since they decide the pixel
        // format it gets.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        if (!isOffscreen)
            size = FitOnDesktop(size);
        _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        // The reason is copied before Close, whose SDL calls may replace it. Close is called by
        // hand because a constructor that throws runs no destructor.
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error(fmt::format("cannot open a window with OpenGL ES 3: {}", reason));
    }
    if (!isOffscreen) {
        SDL_SetWindowMinimumSize(_window, kSmallestSize.x, kSmallestSize.y);
        // Present then waits for the display's refresh.
        SDL_GL_SetSwapInterval(1);
        // SDL may start with text input on; it stays off until SetTextInput asks for it.
        SDL_StopTextInput();
    }
}

Window::~Window() {
    Close();
}

void Window::ProvideDevices(Host& host) {
    host.Provide<Input, SystemInput>().SetScreenSize(PixelSize());
    host.Provide<Haptics, SystemHaptics>();
}

Window::Status Window::Pump(Input& input) {
    glm::ivec2 points;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    const glm::vec2 pixels = PixelSize();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Update(_status, event);
        if (std::optional<InputEvent> translated = Translate(event, pixels, pixels / glm::vec2(points)))
            input.Push(std::move(*translated));
    }
    // Asked again, as the events just handled may include a resize.
    input.SetScreenSize(PixelSize());
    return _status;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    // At least 1 by 1, so that callers can divide by it.
    return glm::max(pixels, 1);
}

// Runs once, from the destructor or from a constructor about to throw, and so accepts a missing
// window or context. The context goes before its window.
void Window::Close() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_Quit();
}

} // namespace Platform
