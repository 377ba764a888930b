// The depth of the world as the sun sees it, over the part of the ground that the camera shows. The lit shader
// compares against it, with several filtered taps for soft edges.
#pragma once

#include "engine/math/vectors.h"

namespace Engine {

class ShadowMap {
public:
    static constexpr int kSize = 1024; // texels along each side

    ShadowMap(); // Needs a current context.
    ShadowMap(const ShadowMap&) = delete;
    ~ShadowMap();

    // The sun's view-projection that covers what `cameraViewProjection` shows between the lowest and highest
    // heights that cast or catch shadows, together with whatever stands between there and the sun.
    static Mat4 Fit(const Mat4& cameraViewProjection, Vec3 toSun);

    // Binds the map for drawing depth into, cleared.
    void BeginDrawing() const;
    void EndDrawing() const;
    void BindForReading(int textureUnit) const;

private:
    unsigned _texture = 0;
    unsigned _framebuffer = 0;
};

} // namespace Engine
