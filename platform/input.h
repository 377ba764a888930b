// What the player did since the last frame: pointers, keys and typed text, and the screen they did it on.
// The window (or a test) pushes events at any time; the application calls BeginFrame; the engine only reads.
#pragma once

#include <glm/glm.hpp>

#include <set>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Home, End, Space, Enter, Escape, Tab, Backspace, Delete, Shift, Control
};
// clang-format on

enum class PointerPhase { Down, Move, Up, Cancel };

// Positions are screen pixels from the top left corner, y downward. A mouse also moves while it is not down.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Move;
    glm::vec2 position{0, 0};
    int id = 0; // The mouse is 0, fingers count from 1.
};

struct WheelEvent {
    glm::vec2 position{0, 0};
    glm::vec2 notches{0, 0}; // y is positive away from the player.
};

struct KeyEvent {
    Key key = Key::Space;
    bool isDown = true;
    bool isRepeat = false;
};

struct TextEvent {
    std::string text; // UTF-8
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

class Input {
public:
    virtual ~Input() = default;

    // This frame's events, in the order they happened.
    std::span<const InputEvent> Events() const { return _events; }

    bool IsHeld(Key key) const { return _heldKeys.contains(key); }
    bool WasPressed(Key key) const;

    // The first pointer that went down, or the mouse while none is.
    bool IsPointerDown() const { return !_downPointers.empty(); }
    bool WasPointerPressed() const { return HasPointerEvent(PointerPhase::Down); }
    bool WasPointerReleased() const { return HasPointerEvent(PointerPhase::Up); }
    glm::vec2 PointerPosition() const { return _pointerPosition; }

    glm::ivec2 ScreenSize() const { return _screenSize; }

    // While on, typing arrives as TextEvents and a phone shows its keyboard.
    virtual void SetTextInput(bool isOn) { _isTextInputOn = isOn; }
    bool IsTextInputOn() const { return _isTextInputOn; }

    virtual std::string Clipboard() const { return _clipboard; }
    virtual void SetClipboard(const std::string& text) { _clipboard = text; }

    // For the window, the playtest driver and tests. Pushed events are seen after the next BeginFrame.
    void Push(InputEvent event) { _pending.push_back(std::move(event)); }
    void SetScreenSize(glm::ivec2 pixels) { _screenSize = pixels; }
    // Lets go of every key and pointer, whose releases would be missed while the game is in the background.
    void ReleaseAll();
    void BeginFrame();

private:
    bool HasPointerEvent(PointerPhase phase) const;
    void Track(const PointerEvent& pointer);

    std::vector<InputEvent> _pending;
    std::vector<InputEvent> _events;
    std::set<Key> _heldKeys;
    std::vector<int> _downPointers;
    glm::vec2 _pointerPosition{0, 0};
    glm::ivec2 _screenSize{540, 960};
    bool _isTextInputOn = false;
    std::string _clipboard;
};

} // namespace Platform
