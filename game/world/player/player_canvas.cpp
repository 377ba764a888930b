#include "game/world/player/player_canvas.h"

#include "engine/content/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "framework/idle/stacks/money_earned.h"

namespace Game {
namespace {

constexpr float kShowSeconds = 1;
constexpr float kScaleRate = 5; // Share of the remaining change a second.
constexpr float kVanishedSquaredScale = 0.1f;

} // namespace

void PlayerCanvas::Describe(Fields& fields) {
    fields.Required("gainedMoneyText", _gainedMoneyText);
}

void PlayerCanvas::OnEnable() {
    onMoneyEarned().Subscribe(this, &PlayerCanvas::ShowGainedMoneyText);
}

void PlayerCanvas::OnDisable() {
    onMoneyEarned().Unsubscribe(this);
}

void PlayerCanvas::ShowGainedMoneyText(int money) {
    _timer = kShowSeconds;
    _accumulated += money;
    _gainedMoneyText->SetText(fmt::format("+{}$", _accumulated));
    _gainedMoneyText->GetObject().SetActive(true);
}

void PlayerCanvas::OnUpdate() {
    Object& label = _gainedMoneyText->GetObject();
    if (!label.IsActiveSelf())
        return;

    _timer = std::max(_timer - Time::Delta(), 0.0f);
    const Vec3 scale = Lerp(label.LocalScale(), Vec3(_timer > 0 ? 1 : 0), kScaleRate * Time::Delta());
    label.SetLocalScale(scale);
    if (_timer > 0)
        return;

    _accumulated = 0;
    if (glm::dot(scale, scale) <= kVanishedSquaredScale) {
        label.SetLocalScale(0);
        label.SetActive(false);
    }
}

} // namespace Game
