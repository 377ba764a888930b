// What the HUD needs from the testers' gate, which decides whether this device may open the editor. The developer
// tools connect here when they start (`Shared<TesterGate>()`); until they do, no device is a tester's: the editor
// button stays hidden and a tap on it opens nothing.
#pragma once

#include "engine/base/enum_names.h"

#include <functional>

namespace VornikStudio {

enum class RemoteDebuggerStatus { None, Permitted, NotPermitted };
ENGINE_ENUM_NAMES(RemoteDebuggerStatus, None, Permitted, NotPermitted)

struct TesterGate {
    // Whether this device is one of the testers' listed in the remote configuration.
    std::function<bool()> isPremiumUser;
    // None until a code has been entered.
    std::function<RemoteDebuggerStatus()> status;
    // Asks for the code.
    std::function<void()> showPinUI;
};

} // namespace VornikStudio
