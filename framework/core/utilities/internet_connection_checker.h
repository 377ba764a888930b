// Watches whether the device can reach a network, and tells designers' listeners when that changes.
// While offline the try-again button can be pressed; once back online it cannot.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/component.h"
#include "framework/core/events/game_events.h"

namespace Engine {
class Button;
}

namespace VornikStudio {

enum class InternetStatus { NotSet, Connected, Disconnected };
ENGINE_ENUM_NAMES(InternetStatus, NotSet, Connected, Disconnected)

class InternetConnectionChecker : public Component {
public:
    void Describe(Fields& fields) override;

    InternetStatus Status() const { return _internetStatus; }
    void Check();

protected:
    virtual bool IsNetworkReachable() const;

private:
    void OnUpdate() override;
    void SetTryAgainInteractable(bool isInteractable);

    Ref<VoidEvent> _onConnected;
    Ref<VoidEvent> _onDisconnected;
    Ref<Button> _tryAgainButton;
    float _checkTimer = 1; // Seconds between checks.
    float _timer = 0;
    InternetStatus _internetStatus = InternetStatus::NotSet;
};

} // namespace VornikStudio
