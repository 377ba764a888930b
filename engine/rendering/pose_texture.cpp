/*
 * Gathers part matrices in memory, then sends them to a float texture in one go. A frame calls
 * Clear, Add for each posed model, and UploadAndBind before drawing; row numbers hold until the
 * next Clear.
 */
#include "engine/rendering/pose_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr int kFirstCapacity = 64; // rows

} // namespace

PoseTexture::PoseTexture() {
    glGenTextures(1, &_texture);
}

PoseTexture::~PoseTexture() {
    glDeleteTextures(1, &_texture);
}

int PoseTexture::Add(std::span<const Mat4> parts) {
    const std::size_t first = static_cast<std::size_t>(_rows) * kTexelsPerRow;
    _texels.resize(std::max(_texels.size(), first + kTexelsPerRow));
    for (int part = 0; part < kMaxParts; ++part) {
        // _texels keeps old frames' values, so unused parts must be overwritten too.
        const Mat4 matrix = part < static_cast<int>(parts.size()) ? parts[part] : Mat4(1);
        for (int column = 0; column < 4; ++column)
            _texels[first + part * 4 + column] = matrix[column];
    }
    return _rows++;
}

void PoseTexture::UploadAndBind(int textureUnit) {
    glActiveTexture(GL_TEXTURE0 + textureUnit);
    glBindTexture(GL_TEXTURE_2D, _texture);
    if (_rows == 0)
        return;
    if (_rows > _capacity) {
        // Starts at 64 rows and at least doubles: a 65th row makes it 128.
        _capacity = std::max(_capacity * 2, std::max(_rows, kFirstCapacity));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kTexelsPerRow, _capacity, 0, GL_RGBA, GL_FLOAT, nullptr);
        // Float texels cannot be blended by default in GLES 3, and the default filter would want
        // mipmaps.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kTexelsPerRow, _rows, GL_RGBA, GL_FLOAT, _texels.data());
}

} // namespace Engine
