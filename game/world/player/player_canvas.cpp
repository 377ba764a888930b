#include "game/world/player/player_canvas.h"

#include "engine/content/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/idle/stacks/money_earned.h"
#include "platform/input.h"

namespace Game {
namespace {

constexpr float kShowSeconds = 1;
constexpr float kScaleRate = 5; // Share of the remaining change a second.
constexpr float kVanishedSquaredScale = 0.1f;
constexpr float kScreenMargin = 8; // Pixels kept between the text and the screen's side.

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
    KeepOnScreen();
    if (_timer > 0)
        return;

    _accumulated = 0;
    if (glm::dot(scale, scale) <= kVanishedSquaredScale) {
        label.SetLocalScale(0);
        label.SetActive(false);
    }
}

// The player may stand near the screen's side, as while the camera shows something else: the text then slides inward
// along the screen, so that none of it is cut off.
void PlayerCanvas::KeepOnScreen() {
    Object& label = _gainedMoneyText->GetObject();
    const Canvas* canvas = GetObject().Get<Canvas>();
    const Rect* rect = label.Get<Rect>();
    if (!canvas || !rect || rect->Size().x <= 0)
        return;
    const Vec3 place = label.LocalPosition();
    const Mat4 toScreen = canvas->WorldToScreen() * GetObject().WorldMatrix();
    const float halfWidth = rect->Size().x / 2;
    const float left = (toScreen * Vec4(-halfWidth, place.y, 0, 1)).x;
    const float right = (toScreen * Vec4(halfWidth, place.y, 0, 1)).x;
    if (right <= left)
        return;
    const float screenWidth = static_cast<float>(Service<Platform::Input>().ScreenSize().x);
    const float shift = std::max(kScreenMargin - left, 0.0f) - std::max(right - (screenWidth - kScreenMargin), 0.0f);
    label.SetLocalPosition({shift * (2 * halfWidth) / (right - left), place.y, place.z});
}

} // namespace Game
