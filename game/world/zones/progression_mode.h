// Whether this install moves on by stars and levels or by diamonds: `Shared<ProgressionMode>()`.
// Zones only read it; whoever decides the mode sets it before a land loads.
#pragma once

namespace Game {

struct ProgressionMode {
    bool isStarSystemActive = false;
};

} // namespace Game
