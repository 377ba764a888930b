#include "engine/ui/ui_tweens.h"

namespace Engine::Tweens {
namespace {

// `field` belongs to `owner`, and a tween ends with its owner.
Tween Number(const Component& owner, float& field, float to, float seconds) {
    return Value(
        owner, [&field] { return field; }, to, seconds, [&field](float value) { field = value; });
}

// Runs from 0 to 1 and blends by hand, so that the start value is read only once any delay has passed.
template <class T>
Tween Blend(const Component& owner, std::function<T()> get, T to, float seconds, std::function<void(T)> set) {
    const auto from = std::make_shared<T>(get());
    const auto begin = [from, get] {
        *from = get();
        return 0.0f;
    };
    return Value(owner, begin, 1, seconds, [from, to, set](float t) { set(glm::mix(*from, to, t)); });
}

} // namespace

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Number(group, group.alpha, alpha, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Number(graphic, graphic.color.a, alpha, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    return Number(image, image.fillAmount, amount, seconds);
}

Tween MoveAnchored(Rect& rect, Vec2 position, float seconds) {
    return Blend<Vec2>(
        rect, [&rect] { return rect.AnchoredPosition(); }, position, seconds,
        [&rect](Vec2 value) { rect.SetAnchoredPosition(value); });
}

} // namespace Engine::Tweens
