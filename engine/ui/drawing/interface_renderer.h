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

    // Gathers the frame's widgets and draws those that scenery can hide, into the bound framebuffer and viewport, which
    // show the whole screen and still hold the scene's depth.
    Totals DrawAmongScenery();
    // Then the rest over everything, into whatever is bound by then: the resolved picture will do, since the widgets
    // smooth their own edges and need no more samples.
    Totals DrawOverScenery();

private:
    // Binds what both halves draw with, draws the list's vertices from `first` to `end`, and unbinds it.
    Totals DrawVertices(int first, int end, bool isDepthTested);

    struct Gpu;
    std::unique_ptr<Gpu> _gpu;
    int _amongScenery = 0; // The vertices of the widgets that scenery can hide, which come first.
};

} // namespace Engine
