// Keeps the libraries of the OpenGL ES driver loaded until the process ends. A driver unloaded when the last context
// closes leaves allocations of its own behind, which the leak checker then reports against the program. Call it once
// a context exists; calling it again does no harm.
#pragma once

namespace Platform {

void KeepGlDriverLoaded();

} // namespace Platform
