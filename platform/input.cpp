/*
 * Deals out pushed events one frame at a time. BeginFrame makes the pending ones current and
 * replays them in order to update the held keys and down pointers, which so describe the end of
 * the frame's events.
 */
#include "platform/input.h"

#include <algorithm>
#include <utility>

namespace Platform {

bool Input::WasPressed(Key key) const {
    return std::ranges::any_of(_events, [key](const InputEvent& event) {
        const auto* press = std::get_if<KeyEvent>(&event);
        return press && press->key == key && press->isDown && !press->isRepeat;
    });
}

// The releases are only queued, so keys and pointers count as held until the next BeginFrame.
void Input::ReleaseAll() {
    for (const Key key : _heldKeys)
        Push(KeyEvent{.key = key, .isDown = false});
    for (const int id : _downPointers)
        Push(PointerEvent{PointerPhase::Cancel, _pointerPosition, id});
}

void Input::BeginFrame() {
    _events = std::exchange(_pending, {});
    for (const InputEvent& event : _events) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event))
            Track(*pointer);
        else if (const auto* key = std::get_if<KeyEvent>(&event); key && key->isDown)
            _heldKeys.insert(key->key);
        else if (key)
            _heldKeys.erase(key->key);
    }
}

bool Input::HasPointerEvent(PointerPhase phase) const {
    return std::ranges::any_of(_events, [phase](const InputEvent& event) {
        const auto* pointer = std::get_if<PointerEvent>(&event);
        return pointer && pointer->phase == phase;
    });
}

void Input::Track(const PointerEvent& pointer) {
    // Must run before the erase below, so that the leading pointer's release still moves the
    // position. With fingers 1 and 2 down, only 1 moves it; when 1 lifts, 2 leads.
    if (_downPointers.empty() || _downPointers.front() == pointer.id)
        _pointerPosition = pointer.position;
    if (pointer.phase != PointerPhase::Move)
        std::erase(_downPointers, pointer.id);
    if (pointer.phase == PointerPhase::Down)
        _downPointers.push_back(pointer.id);
}

} // namespace Platform
