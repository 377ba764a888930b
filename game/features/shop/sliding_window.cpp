/*
 * Animates a full-screen window with two independent sets of tweens: alpha on the background and
 * banner, and a horizontal offset on the content. The content's offset is added to a resting place
 * that must be remembered before the first slide. The owner's callback hangs on the slide, which
 * outlasts the fade.
 */
#include "game/features/shop/sliding_window.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace Game {

void SlidingWindow::Describe(Fields& fields) {
    fields("background", _background)("banner", _banner).Required("content", _content);
}

void SlidingWindow::RememberRestingPlace() {
    _contentPosition = _content->AnchoredPosition();
}

void SlidingWindow::Fade(float from, float to) {
    for (const Ref<Image>& image : {_background, _banner}) {
        if (!image)
            continue;
        // Ends a fade still running, which would otherwise write the same alpha as the new one.
        Tweens::Kill(image->GetObject());
        image->color.a = from;
        Tweens::Value(image->GetObject(), from, to, kFadeSeconds, [image](float alpha) {
            if (image)
                image->color.a = alpha;
        });
    }
}

void SlidingWindow::Slide(Tracked& owner, float from, float to, std::function<void()> onDone) {
    Object& content = _content->GetObject();
    Tweens::Kill(content);
    // Placed at the start before the tween's first step: with a resting x of 100, sliding in
    // begins at -1820 and ends at 100.
    _content->SetAnchoredPosition(_contentPosition + Vec2(from, 0));
    Tweens::Value(content, from, to, kSlideSeconds, [this](float offset) {
        _content->SetAnchoredPosition(_contentPosition + Vec2(offset, 0));
    }).OnComplete(&owner, std::move(onDone));
}

void SlidingWindow::SlideIn(Tracked& owner, std::function<void()> onDone) {
    Fade(0, 1);
    Slide(owner, -kSlidePixels, 0, std::move(onDone));
}

void SlidingWindow::SlideOut(Tracked& owner, std::function<void()> onDone) {
    Fade(1, 0);
    Slide(owner, 0, -kSlidePixels, std::move(onDone));
}

void GlideList(const Ref<ScrollView>& scroll, float from, float to, float seconds, bool eases) {
    if (!scroll)
        return;
    Tween glide = Tweens::Value(scroll->GetObject(), from, to, seconds, [scroll](float position) {
        // Checked again at each step, as the list may be gone before the glide ends.
        if (scroll)
            scroll->SetVerticalPosition(position);
    });
    if (eases)
        glide.Ease(Ease::InOutSine);
}

} // namespace Game
