/*
 * Writes a currency amount to the label and punches the icon at each update.
 */
#include "framework/core/hud/counter_bar.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/utilities/string_extensions.h"

namespace VornikStudio {

constexpr float kPunchUpScale = 1.2f;
constexpr float kPunchDownScale = 0.8f;
constexpr float kPunchSeconds = 0.2f; // Each way.

void CounterBar::Describe(Fields& fields) {
    fields("text", text)("icon", icon)("targetTransform", targetTransform);
}

void CounterBar::UpdateCurrencyAmount(int amount) {
    if (text)
        text->SetText(StringExtensions::ToKiloFormat(amount));
    AnimatePunch(true);
}

void CounterBar::AnimatePunch(bool up) {
    // A punch requested during another is dropped, not queued.
    if (_animateScaleLock || !icon)
        return;
    Object& iconObject = icon->GetObject();
    Tweens::Kill(iconObject);
    // The yoyo returns to the scale it started from, so a killed tween's leftover size must not
    // become that start.
    iconObject.SetLocalScale(1);
    _animateScaleLock = true;
    // Two loops make one trip out and back: 1 to 1.2 to 1, in 0.4 seconds.
    Tweens::Scale(iconObject, up ? kPunchUpScale : kPunchDownScale, kPunchSeconds)
        .Loops(2, Loop::Yoyo)
        .OnComplete(this, [this] { _animateScaleLock = false; });
}

} // namespace VornikStudio
