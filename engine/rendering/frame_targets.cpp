/*
 * Keeps two offscreen framebuffers of one size, draws into the multisampled one, resolves it into
 * a plain picture and copies that to the window. A frame runs BeginDrawing, Resolve, Present;
 * anything drawn between the last two lands on the picture without multisampling. The targets are
 * remade when the requested size changes. Every step needs the context they were made in to be
 * current.
 */
#include "engine/rendering/frame_targets.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int kWantedSamples = 4;

void CheckComplete(const char* which) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(std::string("the ") + which + " framebuffer is incomplete");
}

} // namespace

FrameTargets::~FrameTargets() {
    Release();
}

// Deleting the name 0 does nothing in OpenGL, so this also serves targets that were never made or
// only partly made.
void FrameTargets::Release() {
    glDeleteFramebuffers(1, &_multisampled);
    glDeleteFramebuffers(1, &_picture);
    const GLuint renderbuffers[] = {_multisampledColor, _multisampledDepth, _pictureColor};
    glDeleteRenderbuffers(3, renderbuffers);
    // Zeroed so that a second Release cannot delete names that the driver has since given to
    // something else.
    _multisampled = _multisampledColor = _multisampledDepth = _picture = _pictureColor = 0;
    _size = glm::ivec2(0);
}

void FrameTargets::Make(glm::ivec2 size) {
    Release();
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Colour and depth must share one sample count, or the framebuffer is incomplete.
    const int samples = std::min(kWantedSamples, static_cast<int>(most));

    glGenRenderbuffers(1, &_multisampledColor);
    glBindRenderbuffer(GL_RENDERBUFFER, _multisampledColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &_multisampledDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, _multisampledDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glGenFramebuffers(1, &_multisampled);
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _multisampledColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _multisampledDepth);
    CheckComplete("multisampled");

    glGenRenderbuffers(1, &_pictureColor);
    glBindRenderbuffer(GL_RENDERBUFFER, _pictureColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &_picture);
    glBindFramebuffer(GL_FRAMEBUFFER, _picture);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _pictureColor);
    CheckComplete("resolved");
    // Set last: if a check above throws, the size stays zero and the next BeginDrawing tries
    // again.
    _size = size;
}

void FrameTargets::BeginDrawing(glm::ivec2 size) {
    // A window shrunk to nothing still gets a target of one pixel, as empty attachments would be
    // incomplete.
    size = glm::max(size, 1);
    if (size != _size)
        Make(size);
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
    glViewport(0, 0, _size.x, _size.y);
}

void FrameTargets::Resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _picture);
    // Resolving samples requires both rectangles to match. Depth is not copied, since the picture
    // has no depth buffer.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _picture);
    glViewport(0, 0, _size.x, _size.y);
}

void FrameTargets::Finish() {
    Resolve();
    Present();
}

void FrameTargets::Present() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _picture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads the picture, so it shows what was last resolved and drawn there. Empty before the first
// BeginDrawing.
std::vector<std::uint8_t> FrameTargets::ReadPixels() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_size.x) * _size.y * 4);
    if (pixels.empty())
        return pixels;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _picture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // OpenGL reads from the bottom row up.
    const std::size_t row = static_cast<std::size_t>(_size.x) * 4;
    // Swaps rows from the outside in: of 5 rows, 0 trades with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < _size.y / 2; ++y)
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (_size.y - 1 - y) * row);
    return pixels;
}

} // namespace Engine
