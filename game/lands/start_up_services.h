// A stand-in for the publishing SDK, for tests and tools that start the chain without it: registered here before the
// first scene's first frame, it is asked in place of the SDK, and says once when it is ready.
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
    std::unique_ptr<StartUpService> publishingSdk; // Ready once it reports itself initialised.
};

} // namespace Game
