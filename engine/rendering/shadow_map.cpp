#include "engine/rendering/shadow_map.h"

#include "engine/math/bounds.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float kLowest = -1;      // metres: ponds and ditches
constexpr float kHighest = 9;      // metres: the tops of trees and buildings
constexpr float kCasterReach = 40; // metres toward the sun beyond the covered ground, for tall casters
constexpr float kMargin = 1.5f;    // metres round the covered ground, for the blur of the edge taps

// The points where the view's four corner lines cross the slab of heights that matter.
std::array<Vec3, 8> CoveredCorners(const Mat4& cameraViewProjection) {
    const Mat4 toWorld = glm::inverse(cameraViewProjection);
    const auto unproject = [&](Vec3 ndc) {
        const Vec4 point = toWorld * Vec4(ndc, 1);
        return Vec3(point) / point.w;
    };
    std::array<Vec3, 8> corners;
    int next = 0;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 near = unproject(Vec3(corner, -1)), far = unproject(Vec3(corner, 1));
        const float drop = near.y - far.y;
        for (const float height : {kLowest, kHighest}) {
            // A camera that looks level sees the slab along its whole depth.
            const float t = std::abs(drop) < 1e-3f ? (height == kLowest ? 0.0f : 1.0f) : (near.y - height) / drop;
            corners[next++] = glm::mix(near, far, glm::clamp(t, 0.0f, 1.0f));
        }
    }
    return corners;
}

} // namespace

ShadowMap::ShadowMap() {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, kSize, kSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);

    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!isComplete)
        throw std::runtime_error("the shadow map's framebuffer is incomplete");
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
}

Mat4 ShadowMap::Fit(const Mat4& cameraViewProjection, Vec3 toSun) {
    const std::array<Vec3, 8> corners = CoveredCorners(cameraViewProjection);
    Bounds ground;
    for (const Vec3& corner : corners)
        ground.Include(corner);
    const Vec3 center = ground.Center();
    const Vec3 up = std::abs(toSun.y) > 0.99f ? kForward : kUp;
    const Mat4 view = glm::lookAtLH(center + toSun, center, up);

    Bounds inLight;
    for (const Vec3& corner : corners)
        inLight.Include(Vec3(view * Vec4(corner, 1)));
    inLight.min -= Vec3(kMargin, kMargin, kCasterReach);
    inLight.max += Vec3(kMargin, kMargin, kMargin);

    // Moving the box by whole texels only keeps shadow edges from crawling as the camera glides.
    const Vec2 texel = Vec2(inLight.Size()) / float(kSize);
    const Vec2 snapped = glm::floor(Vec2(inLight.min) / texel) * texel;
    const Vec2 shift = snapped - Vec2(inLight.min);
    const Vec2 low = Vec2(inLight.min) + shift, high = Vec2(inLight.max) + shift;
    return glm::orthoLH_NO(low.x, high.x, low.y, high.y, inLight.min.z, inLight.max.z) * view;
}

void ShadowMap::BeginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, kSize, kSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
}

void ShadowMap::EndDrawing() const {
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::BindForReading(int textureUnit) const {
    glActiveTexture(GL_TEXTURE0 + textureUnit);
    glBindTexture(GL_TEXTURE_2D, _texture);
}

} // namespace Engine
