// What the shell features (settings, update prompt) have to tell analytics. The analytics layer subscribes; until
// it exists the events go nowhere, which costs nothing.
#pragma once

#include "framework/core/popups/pop_up_types.h"
#include "framework/core/prelude.h"

#include "engine/base/event.h"

#include <string>

namespace VornikStudio::ShellAnalytics {

// (event id, outcome)
Event<std::string, OfferOutcome>& onEvent();

// Who the player is to the publishing SDK, for the support mail. Empty until the SDK has identified the install.
std::string& SdkUserId();

} // namespace VornikStudio::ShellAnalytics
