/*
 * Polls the network on a timer and acts only when the answer differs from the stored status. Each
 * frame adds to the timer, a full interval leads to Check, and a change found there raises the
 * matching event, sets the button and stores the new status.
 */
#include "framework/core/utilities/internet_connection_checker.h"

#include "engine/content/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "platform/http.h"

namespace VornikStudio {

void InternetConnectionChecker::Describe(Fields& fields) {
    fields("onConnected", _onConnected)("onDisconnected", _onDisconnected)("tryAgainButton", _tryAgainButton);
    fields("checkTimer", _checkTimer).Status("internetStatus", _internetStatus);
    fields.Method("Check", [this] { Check(); });
}

void InternetConnectionChecker::OnUpdate() {
    _timer += Time::Delta();
    if (_timer < _checkTimer)
        return;
    Check();
    // Starts again from zero, so time past the interval is not carried over.
    _timer = 0;
}

// Raises each event once per change, not at every check.
void InternetConnectionChecker::Check() {
    const bool isReachable = IsNetworkReachable();
    // NotSet passes this test and the one below, so the first check reports whichever state it
    // finds.
    if (_internetStatus != InternetStatus::Disconnected && !isReachable) {
        if (_onDisconnected)
            _onDisconnected->Raise();
        SetTryAgainInteractable(true);
        _internetStatus = InternetStatus::Disconnected;
    } else if (_internetStatus != InternetStatus::Connected && isReachable) {
        if (_onConnected)
            _onConnected->Raise();
        SetTryAgainInteractable(false);
        _internetStatus = InternetStatus::Connected;
    }
}

bool InternetConnectionChecker::IsNetworkReachable() const {
    return Service<Platform::Http>().IsNetworkReachable();
}

void InternetConnectionChecker::SetTryAgainInteractable(bool isInteractable) {
    if (_tryAgainButton)
        _tryAgainButton->interactable = isInteractable;
}

} // namespace VornikStudio
