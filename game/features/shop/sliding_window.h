// What the shop and the prize track share as full-screen windows: the background and banner fade in as the content
// slides in from the left, and out as it slides away to the left. The window keeps the content's resting place from
// its wiring.
#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

#include <functional>

namespace Engine {
class Image;
class Rect;
class ScrollView;
} // namespace Engine

namespace Game {

class SlidingWindow {
public:
    static constexpr float kSlidePixels = 1920;
    static constexpr float kSlideSeconds = 0.65f;
    static constexpr float kFadeSeconds = 0.5f;

    void Describe(Fields& fields); // Its three parts, as fields of the window that holds it.
    void RememberRestingPlace();

    // `onDone` runs when the slide ends.
    void SlideIn(Tracked& owner, std::function<void()> onDone);
    void SlideOut(Tracked& owner, std::function<void()> onDone);

private:
    void Fade(float from, float to);
    void Slide(Tracked& owner, float from, float to, std::function<void()> onDone);

    Ref<Image> _background, _banner;
    Ref<Rect> _content;
    Vec2 _contentPosition{};
};

// Glides a vertical list to `position` (1 is the top).
void GlideList(const Ref<ScrollView>& scroll, float from, float to, float seconds, bool eases = false);

} // namespace Game
