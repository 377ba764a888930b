// The "something here is affordable" mark of the upgrade list's opener and tabs, and the interfaces through which a tab
// asks its rows about it. A mark pops in and then pulses for as long as it is shown.
#pragma once

#include "engine/scene/object.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

class IUpgradeExclamation {
public:
    virtual ~IUpgradeExclamation() = default;

    virtual bool IsReadyToActivateCheckmark() const = 0;
    virtual void SetReadyToActivateCheckmark(bool isReady) = 0;
    virtual Object* ExclamationMark() const = 0;
    virtual bool IsUpgradeAvailable() = 0; // Remembers its answer as IsReadyToActivateCheckmark.
    virtual void TryActivateUpgradeExclamation() = 0;
};

// A row that a tab can lock.
class IUpgradePiece {
public:
    virtual ~IUpgradePiece() = default;

    virtual void SetAvailability(bool isAvailable) = 0;
    virtual bool CanBeLocked() const = 0;
};

class ExclamationMarkTween {
public:
    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr float kPulseScale = 1.1f;

    // Does nothing when the mark already is as asked, or when there is no mark.
    void Set(Object* mark, bool setOpen);
    bool IsOpen() const { return _isOpen; }

private:
    bool _isOpen = false;
};

} // namespace VornikStudio
