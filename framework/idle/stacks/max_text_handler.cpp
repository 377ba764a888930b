/*
 * Grows or shrinks the label a little each physics step. Show and Hide leave a flag and a timer
 * behind, and UpdateText follows them until the label is small enough to switch off.
 */
#include "framework/idle/stacks/max_text_handler.h"

#include "engine/scene/time.h"
#include "framework/idle/stacks/base_stack.h"
#include "framework/idle/stacks/money_earned.h"

namespace VornikStudio {
namespace {

constexpr float kShowSeconds = 1;
constexpr float kScaleRate = 5; // Share of the remaining change a second.
// Tested against the squared length over all three axes, so an even scale is gone below about
// 0.18: 3 × 0.18² ≈ 0.097.
constexpr float kVanishedSquaredScale = 0.1f;

} // namespace

MaxTextHandler::MaxTextHandler(Ref<Object> textTransform) : _textTransform(std::move(textTransform)) {
    onMoneyEarned().Subscribe(this, [this] { Hide(); });
}

void MaxTextHandler::Show(const BaseStack& stack) {
    _timer = kShowSeconds;
    if (_isShowing || !_textTransform)
        return;
    _currentStack = stack;
    _textTransform->SetLocalScale(0);
    _textTransform->SetActive(true);
    _isShowing = true;
}

void MaxTextHandler::Hide(const BaseStack& stack) {
    if (_currentStack.Get() != &stack)
        return;
    _isShowing = false;
    _timer = 0;
}

void MaxTextHandler::UpdateText() {
    if (!_textTransform || !_textTransform->IsActiveSelf())
        return;
    const Vec3 scale = Lerp(_textTransform->LocalScale(), Vec3(_isShowing ? 1 : 0), Time::kPhysicsStep * kScaleRate);
    _textTransform->SetLocalScale(scale);

    _timer -= Time::kPhysicsStep;
    // A label that has just begun to grow is tiny too, so the size test must wait for the timer.
    if (_timer > 0)
        return;
    _isShowing = false;
    if (glm::dot(scale, scale) < kVanishedSquaredScale)
        _textTransform->SetActive(false);
}

} // namespace VornikStudio
