// The outside services that the start-up chain waits on, as narrow as the chain needs them: the publishing SDK and
// the ad manager each say once when they are ready, and the SDK names the install. Their layers register themselves
// here; a service that nobody registered is stepped over with a log line, so that the game still starts.
#pragma once

#include "game/prelude.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Game {

class StartUpService {
public:
    virtual ~StartUpService() = default;

    virtual std::string_view Name() const = 0;
    // Brings the service up and calls `ready` once, on the main thread, when it can be used. It may call `ready`
    // inside this call or on a later frame; a second call is ignored by the chain.
    virtual void Begin(std::function<void()> ready) = 0;
};

// Reach it as `Shared<StartUpServices>()`; registered before the first scene's first frame.
struct StartUpServices {
    std::unique_ptr<StartUpService> publishingSdk; // Ready once the SDK reports itself initialised.
    std::unique_ptr<StartUpService> ads;           // Ready once the ad manager reports the mediation initialised.
    std::function<std::string()> installId;        // The SDK's id of the install, for the analytics user id.
    std::function<void()> startAnalytics;          // Analytics and attribution, which nothing waits for.
};

} // namespace Game
