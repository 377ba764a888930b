#pragma once

#include "engine/math/vectors.h"

#include <vector>

namespace Engine {

// Pixels row by row from the top, with colours already multiplied by their opacity.
struct Bitmap {
    using Pixel = glm::vec<4, unsigned char>;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 pixelSize) : size(pixelSize), pixels(size.x * size.y, Pixel(0)) {}

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

    glm::ivec2 size{0};
    std::vector<Pixel> pixels;
};

} // namespace Engine
