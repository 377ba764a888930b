// The two sides of a swing: whoever holds the bat, and whatever it can knock something out of.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

#include <string>
#include <vector>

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

// The objects with a hittable that will take a blow now, which a sphere meets on its way from `origin`, nearest
// first. A swing counts no more than ten of them, so that a crowd of trees costs no more than a few.
inline constexpr std::size_t kMaxHitsPerCast = 10;
// `layers` names the layers to look in; none looks in all.
std::vector<Object*> HittablesAhead(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                    const std::vector<std::string>& layers);

} // namespace Game
