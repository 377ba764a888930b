// Draws every canvas with OpenGL ES, in at most two calls. The Renderer owns one, and calls it last in the frame.
#pragma once

#include <memory>

namespace Engine {

class InterfaceRenderer {
public:
    struct Totals {
        int triangles = 0;
        int drawCalls = 0;
    };

    InterfaceRenderer(); // Needs a current context.
    ~InterfaceRenderer();

    // Into the bound framebuffer and viewport, which show the whole screen and still hold the scene's depth.
    Totals Draw();

private:
    struct Gpu;
    std::unique_ptr<Gpu> _gpu;
};

} // namespace Engine
