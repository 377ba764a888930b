/*
 * Shows the card, counts it down in real time and answers the caller through one stored callback:
 * false from the close button, true once the countdown has run out.
 */
#include "services/ads/ad_placeholder.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"

#include <cmath>

namespace VornikStudio {

void AdPlaceholder::Describe(Fields& fields) {
    fields.Required("countdownText", _countdownText).Required("closeButton", _closeButton);
}

void AdPlaceholder::OnCreate() {
    _closeButton->onClick.Subscribe(this, [this] { Close(false); });
}

void AdPlaceholder::Show(float seconds, Closed closed) {
    _closed = std::move(closed);
    GetObject().SetActive(true);
    Start(CountDown(seconds));
}

void AdPlaceholder::Close(bool isWatched) {
    // Emptied before the call, so a second Close answers nobody and the callback itself may call
    // Show again.
    Closed closed = std::exchange(_closed, {});
    GetObject().SetActive(false); // Ends the countdown too.
    if (closed)
        closed(isWatched);
}

Routine AdPlaceholder::CountDown(float seconds) {
    for (float left = seconds; left > 0; left -= 1) {
        // Rounded up: 2.5 seconds read 3, 2, 1, and the last step lasts half a second.
        _countdownText->SetText(fmt::format("{}", static_cast<int>(std::ceil(left))));
        co_await RealSeconds(std::min(1.0f, left));
    }
    // Not from inside the routine that closing ends.
    World::Current().Post(this, [this] { Close(true); });
}

} // namespace VornikStudio
