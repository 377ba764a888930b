// Where a frame is drawn: a multisampled colour and depth pair for smooth edges, and the plain picture that it
// resolves into, which the window shows and screenshots read.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

class FrameTargets {
public:
    FrameTargets() = default; // Needs a current context.
    FrameTargets(const FrameTargets&) = delete;
    ~FrameTargets();

    // Makes the targets that size if they are not, and binds the multisampled one with a viewport over it.
    void BeginDrawing(glm::ivec2 size);
    // Resolves into the picture, and binds that with a viewport over it.
    void Resolve();
    // Copies the picture onto the window's own framebuffer.
    void Present();
    void Finish(); // Both.

    // RGBA, top row first.
    std::vector<std::uint8_t> ReadPixels() const;
    glm::ivec2 Size() const { return _size; }

private:
    void Make(glm::ivec2 size);
    void Release();

    glm::ivec2 _size{0};
    unsigned _multisampled = 0;
    unsigned _multisampledColor = 0;
    unsigned _multisampledDepth = 0;
    unsigned _picture = 0;
    unsigned _pictureColor = 0;
};

} // namespace Engine
