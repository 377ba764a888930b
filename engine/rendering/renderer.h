// Draws the world as the main camera sees it, then the interface, into the current OpenGL ES 3 context.
// It only reads the world. Make it after the window and the world, and end it before them.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Engine {

class Renderer {
public:
    // What is in view, the interface included. The shadow pass, which draws the casters near the view once more,
    // is counted apart.
    struct Stats {
        int triangles = 0;
        int drawCalls = 0;
        int shadowTriangles = 0;
        int shadowDrawCalls = 0;
    };

    Renderer();
    ~Renderer();

    Stats Draw(glm::ivec2 size);

    // The frame last drawn: RGBA, top row first. Saving throws if the file cannot be written.
    std::vector<std::uint8_t> ReadPixels() const;
    void SavePng(const std::filesystem::path& file) const;

private:
    struct Passes;
    std::unique_ptr<Passes> _passes;
    glm::ivec2 _size{0};
};

void SavePng(const std::filesystem::path& file, std::vector<std::uint8_t> pixels, glm::ivec2 size);

} // namespace Engine
