// The two sides of a swing: whoever holds the bat, and whatever it can knock something out of.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Game {

class IHitter {
public:
    virtual ~IHitter() = default;

    virtual Object& HitterTransform() const = 0;
    virtual float HitPower() const = 0;
};

class IHittable {
public:
    virtual ~IHittable() = default;

    virtual float Health() const = 0;
    virtual bool IsHittable() const = 0;
    virtual bool OnHit(IHitter& hitter) = 0; // False if the blow did not count.
};

} // namespace Game
