/*
 * Draws the interface from one vertex buffer and one atlas texture, in at most two draw calls a
 * frame. DrawAmongScenery must run first: it settles the layout, gathers the triangles of the
 * sorted canvases, uploads them and draws the leading part with the depth test. DrawOverScenery
 * then draws the rest from the same buffer, starting at the vertex count kept in _amongScenery.
 */
#include "engine/ui/drawing/interface_renderer.h"

#include "engine/ui/canvas.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/draw_list.h"
#include "engine/ui/drawing/interface_shaders.h"
#include "engine/ui/interface.h"
#include "engine/ui/view.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr float kOverhangPixels = 32; // How far a shadow or an outline may reach beyond its rectangle.

GLuint LinkProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] : {std::pair<GLenum, const char*>{GL_VERTEX_SHADER, kInterfaceVertexShader},
                                       {GL_FRAGMENT_SHADER, kInterfaceFragmentShader}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked here; it goes when the program is deleted.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    // A shader that failed to compile also fails the link, so this one check covers both.
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw std::runtime_error("the interface's shaders do not compile");
    return program;
}

} // namespace

struct InterfaceRenderer::Gpu {
    Gpu();
    Gpu(const Gpu&) = delete;
    ~Gpu();

    void Upload();

    // Must stay declared before the list, which is built with a reference to it.
    Atlas atlas;
    DrawList list{atlas};
    GLuint program = LinkProgram();
    GLuint texture = 0;
    GLuint vertexArray = 0;
    GLuint buffer = 0;
};

InterfaceRenderer::Gpu::Gpu() {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, Atlas::kLevels, GL_RGBA8, Atlas::kSize.x, Atlas::kSize.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    GLuint location = 0;
    std::size_t offset = 0;
    // Order and sizes must match both the struct and the shader's locations. The offsets come to
    // 0, 12, 20, 36, 52 and 68 bytes, in a vertex of 80.
    for (const GLint floats : {3, 2, 4, 4, 4, 3}) { // The members of DrawList::Vertex.
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(DrawList::Vertex),
                              reinterpret_cast<void*>(offset));
        offset += floats * sizeof(float);
    }
    glBindVertexArray(0);
}

InterfaceRenderer::Gpu::~Gpu() {
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
}

// Has to follow the widgets' drawing, since that is what asks the atlas for new pieces. Those are
// sent once and stay in the texture, while the vertices are replaced each time.
void InterfaceRenderer::Gpu::Upload() {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    for (const auto& [level, corner, bitmap] : atlas.TakeUploads())
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                 GL_STREAM_DRAW);
}

InterfaceRenderer::InterfaceRenderer() : _gpu(std::make_unique<Gpu>()) {}
// Defined here because destroying the pointer needs the complete Gpu type.
InterfaceRenderer::~InterfaceRenderer() = default;

InterfaceRenderer::Totals InterfaceRenderer::DrawAmongScenery() {
    DrawList& list = _gpu->list;
    list.Clear();
    _amongScenery = 0; // These sort first.
    Shared<Interface>().Settle();
    for (const Canvas* canvas : Shared<Interface>().SortedCanvases()) {
        Interface::Walk(*canvas, true, [&list](const Widget& widget, const Placement& placement) {
            // A skipped widget adds no vertices and asks the atlas for nothing.
            if (placement.ScreenBox().Overlap(placement.clip).Grown(kOverhangPixels).IsEmpty())
                return;
            list.Begin(placement);
            widget.Draw(list, placement);
        });
        // Overwritten after each such canvas, so it ends as the count up to the last of them. If
        // two of these add 300 and 600 vertices and a third canvas adds 900 over the scenery, the
        // split is at 900 of 1800.
        if (canvas->IsHiddenByScenery())
            _amongScenery = static_cast<int>(list.Vertices().size());
    }
    _gpu->Upload();
    return DrawVertices(0, _amongScenery, true);
}

InterfaceRenderer::Totals InterfaceRenderer::DrawOverScenery() {
    return DrawVertices(_amongScenery, static_cast<int>(_gpu->list.Vertices().size()), false);
}

InterfaceRenderer::Totals InterfaceRenderer::DrawVertices(int first, int end, bool isDepthTested) {
    // An empty range leaves the GL state untouched.
    if (end <= first)
        return {};
    const Vec2 screen = ScreenPixels();
    glUseProgram(_gpu->program);
    glUniform2f(glGetUniformLocation(_gpu->program, "uScreen"), screen.x, screen.y);
    glBindVertexArray(_gpu->vertexArray);
    glDisable(GL_CULL_FACE);
    // With depth writes off, the triangles are tested against the scenery but not against each
    // other, so later ones cover earlier ones.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The source factor is one because colours are already multiplied by their opacity.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (isDepthTested)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    glDrawArrays(GL_TRIANGLES, first, end - first);

    // The depth test and blending are left off whatever they were before, and face culling stays
    // off too.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    return {.triangles = (end - first) / 3, .drawCalls = 1};
}

} // namespace Engine
