// What the shell features (settings, update prompt) have to tell analytics, and what they ask of the publishing SDK.
// The layers above connect here; until they do, the events go nowhere and the SDK's id is empty, which costs nothing.
#pragma once

#include "framework/core/popups/pop_up_types.h"
#include "framework/core/prelude.h"

#include "engine/base/event.h"

#include <functional>
#include <string>

namespace VornikStudio::ShellAnalytics {

// (event id, outcome)
Event<std::string, OfferOutcome>& onEvent();

// Who the player is to the publishing SDK, for the support mail. It is asked each time, because the SDK may settle
// on another id after start-up; start-up connects it once the SDK runs.
std::function<std::string()>& SdkUserIdSource();
std::string SdkUserId(); // Empty while nothing is connected.

} // namespace VornikStudio::ShellAnalytics
