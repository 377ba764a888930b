// What the daily features' HUD buttons and windows share: the small timer that opens under a button in the last hour
// before something new is due, and the way to their analytics, which say nothing while the event senders are not
// there (in a yard or a test).
#pragma once

#include "game/prelude.h"
#include "platform/clock.h"
#include "services/analytics/event_parts.h"

namespace Engine {
class Label;
}

namespace Game {

namespace BrindelleEvents {
class DailyObjectiveEventSender;
}

class LastHourTimer {
public:
    // Read as the button's own fields.
    void Describe(Fields& fields);

    // Opens or closes the timer for `left` and writes it; `button` takes the designer's height for each.
    void Show(Object& button, Platform::Duration left);
    bool IsOpen() const { return _isOpen; }

private:
    Ref<Label> _remainingTimeText;
    Ref<Object> _remainingTimeImage;
    float _timerActiveHeight = 0;
    float _timerClosedHeight = 0;
    bool _isOpen = false;
};

BrindelleEvents::DailyObjectiveEventSender* DailyEventSender();
void SendDailyPanelEvent(std::string_view id, EventCategory category, EventOutcome outcome);

} // namespace Game
