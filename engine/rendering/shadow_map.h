// The depth of the world as the sun sees it, over the part of the ground that the camera shows. The lit shader
// compares against it, with several filtered taps for soft edges.
//
// What stands still is drawn into a map of its own, which is kept while the sun's view and the still things stay as
// they were: each frame starts from a copy of it and adds only what moves. A still screen then costs the shadow pass
// the few moving casters rather than the whole land.
#pragma once

#include "engine/math/bounds.h"
#include "engine/math/vectors.h"

#include <cstddef>
#include <optional>

namespace Engine {

class ShadowMap {
public:
    static constexpr int kSize = 1024;      // texels along each side
    static constexpr float kLowest = -0.5f; // metres: the lowest ground that catches shadows, in ponds and ditches

    // Everything on which the shadow of what lies within `caster` can fall, for a sun in the direction `toSun`: the
    // box swept away from the sun down to the lowest ground, grown by the blur of a shadow's edge. A caster whose
    // reach the camera does not see casts nothing that shows.
    static Bounds ShadowReach(const Bounds& caster, Vec3 toSun);

    ShadowMap(); // Needs a current context.
    ShadowMap(const ShadowMap&) = delete;
    ~ShadowMap();

    // The sun's view-projection that covers what `cameraViewProjection` shows between the lowest and highest
    // heights that cast or catch shadows, together with whatever stands between there and the sun.
    static Mat4 Fit(const Mat4& cameraViewProjection, Vec3 toSun);

    // What a frame does with the still casters: draws them with the rest, as while the view glides and keeping them
    // would be wasted; draws them into the still map, once the view has stood for a frame; or finds them kept there.
    enum class Still { Drawn, ToKeep, Kept };
    // For a frame whose still casters have this signature, as the sun sees them with this view.
    Still StillFor(const Mat4& sunViewProjection, std::size_t stillSignature);
    // After `Still::ToKeep`: binds the still map for drawing into, cleared, and takes it to hold them from now on.
    void BeginDrawingStill();
    // Binds the map for drawing depth into, holding a copy of the still map or, with `Still::Drawn`, cleared.
    void BeginDrawing(Still still) const;
    void EndDrawing() const;
    void BindForReading(int textureUnit) const;

private:
    struct Target {
        unsigned texture = 0;
        unsigned framebuffer = 0;
    };
    struct Held {
        Mat4 sunViewProjection;
        std::size_t stillSignature = 0;

        bool operator==(const Held&) const = default;
    };

    static Target MakeTarget();
    static void Release(const Target& target);

    Target _live;
    Target _still;
    std::optional<Held> _held;   // What the still map holds.
    std::optional<Held> _wanted; // What the last frame asked for.
};

} // namespace Engine
