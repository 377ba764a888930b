// What the dust asks of a land's cleaning robot, the prize that cleans the land by itself for a while. The robot
// lives with the prizes; the dust producer, its trash and the cleaner zones find it among the land's objects by this
// interface and listen to it, and they do without it where a land has none.
#pragma once

#include "game/prelude.h"

namespace Game {

class ICleaningRobot {
public:
    virtual ~ICleaningRobot() = default;

    virtual bool IsActivated() const = 0;                 // Its run is under way.
    virtual float LeftTime() const = 0;                   // Seconds of its run still to go.
    virtual void GrantLeftoverReward(float seconds) = 0;  // Resumes a run carried over a land change.
    virtual Event<>& OnActivated() = 0;                   // Its run begins.
    virtual Event<>& OnDurationCompleted() = 0;           // Its time is over.
    virtual Event<>& OnFirstCleaningPhaseCompleted() = 0; // It has faded the dust away.
};

} // namespace Game
