// What the start-up chain waits on from the publishing SDK, as narrow as the chain needs it: the SDK says once when
// it is ready. Its layer registers itself here before the first scene's first frame; with nothing registered the
// chain steps over it with a log line, so that the game still starts. The SDK fills `Publishing()` (the install's
// id and the ad-impression call) for analytics and ads on its own.
#pragma once

#include "game/prelude.h"

#include <functional>
#include <memory>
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

// Reach it as `Shared<StartUpServices>()`.
struct StartUpServices {
    std::unique_ptr<StartUpService> publishingSdk; // Ready once the SDK reports itself initialised.
};

} // namespace Game
