/*
 * Shows a countdown on a daily button during its last hour and sends the daily panels' analytics.
 * `Show` is given the time left and keeps `_isOpen` between calls to notice when the hour begins
 * or ends. The event functions share one lookup that may find no sender.
 */
#include "game/features/daily/daily_hud.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/core/utilities/string_extensions.h"
#include "services/events/land_event_handler.h"

#include <chrono>

namespace Game {

void LastHourTimer::Describe(Fields& fields) {
    fields("remainingTimeText", _remainingTimeText)("remainingTimeImage", _remainingTimeImage);
    fields("timerActiveHeight", _timerActiveHeight)("timerClosedHeight", _timerClosedHeight);
    fields.Status("isTimerOpen", _isOpen);
}

void LastHourTimer::Show(Object& button, Platform::Duration left) {
    // Both ends are excluded: 59 minutes opens the timer, while exactly one hour or zero keeps it
    // closed.
    const bool isInLastHour = left > Platform::Duration::zero() && left < std::chrono::hours(1);
    // The button's height and the timer image change just when the state flips; the text below is
    // renewed on each call while open.
    if (isInLastHour != _isOpen) {
        _isOpen = isInLastHour;
        if (Rect* rect = button.Get<Rect>(); rect && _timerActiveHeight > 0)
            rect->SetSize({rect->OwnSize().x, _isOpen ? _timerActiveHeight : _timerClosedHeight});
        if (_remainingTimeImage)
            _remainingTimeImage->SetActive(_isOpen);
    }
    if (_isOpen && _remainingTimeText)
        _remainingTimeText->SetText(StringExtensions::GetDateTimeString(left));
}

// Null until the handler exists and has its senders, so callers must test it;
// `SendDailyPanelEvent` then drops the event.
BrindelleEvents::DailyObjectiveEventSender* DailyEventSender() {
    const Ref<BrindelleEvents::LandEventHandler> handler = BrindelleEvents::LandEventHandler::Instance();
    return handler && handler->HasSenders() ? handler->dailyObjectiveEventSender.get() : nullptr;
}

void SendDailyPanelEvent(std::string_view id, EventCategory category, EventOutcome outcome) {
    if (BrindelleEvents::DailyObjectiveEventSender* sender = DailyEventSender())
        sender->SendPanelInteractionEvent(id, category, outcome);
}

} // namespace Game
