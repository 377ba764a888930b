// One offscreen OpenGL ES 3 context for the whole test run, made at first use and kept to the end. Closing a
// context unloads the driver with allocations of its own still held, which the leak checker would blame on the test.
#pragma once

namespace Testing {

// Makes the context current, opening it the first time.
void UseGlContext();

// As the first member of a fixture, so that the context is there before the other members are made.
struct GlContext {
    GlContext() { UseGlContext(); }
};

} // namespace Testing
