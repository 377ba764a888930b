// The part matrices of every posed model in a frame, one row of a float texture each, so that posed copies of a mesh
// share a draw call like any others. The vertex shader finds a copy's row through its instance.
#pragma once

#include "engine/models/pose.h"

#include <span>
#include <vector>

namespace Engine {

class PoseTexture {
public:
    PoseTexture(); // Needs a current context.
    PoseTexture(const PoseTexture&) = delete;
    ~PoseTexture();

    void Clear() { _rows = 0; }
    // Returns the row that holds `parts`; parts past their end are left at rest.
    int Add(std::span<const Mat4> parts);

    // Sends the rows added since Clear, and binds the texture to `textureUnit`.
    void UploadAndBind(int textureUnit);

private:
    static constexpr int kTexelsPerRow = kMaxParts * 4; // A matrix is four columns.

    std::vector<Vec4> _texels;
    int _rows = 0;
    int _capacity = 0; // rows that the texture can hold
    unsigned _texture = 0;
};

} // namespace Engine
