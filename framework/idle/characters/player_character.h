// What zones, buildings and stacks need of the player. The game's player implements it, on the object that carries
// the player's collider: `collider.GetObject().Get<IPlayerCharacter>()` tells the player from everything else.
#pragma once

#include "engine/math/vectors.h"
#include "engine/routines/routine.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

class Character;

class IPlayerCharacter {
public:
    virtual ~IPlayerCharacter() = default;

    virtual Character& GetCharacter() = 0;
    virtual bool IsCharacterStopped() const = 0;
    virtual bool IsCleaningWithVacuum() const = 0;

    // Throws one bill toward the point, and ends after the pause between two bills. It spends nothing.
    virtual Routine DropMoney(Vec3 targetPosition) = 0;
};

} // namespace VornikStudio
