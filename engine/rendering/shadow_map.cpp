#include "engine/rendering/shadow_map.h"

#include "engine/math/bounds.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// The heights between which things catch shadows, from `ShadowMap::kLowest`: the ground, and what stands on it up to a
// counter or a roof's edge.
// Casters of any height are covered, since the map reaches toward the sun by `kCasterReach`.
constexpr float kHighest = 2.5f;   // metres
constexpr float kCasterReach = 40; // metres toward the sun beyond the covered ground, for tall casters
constexpr float kMargin = 1.5f;    // metres round the covered ground, for the blur of the edge taps
constexpr float kLowestSun = 0.2f; // The height of the direction to the sun, below which shadows stretch no further.
constexpr float kFitStep = 0.5f;   // metres by which the covered box's size and depth grow
constexpr float kAxisSteps = 4096; // to each unit of the map's axes
// metres round a caster's reach: wider than the lit shader's blur of a shadow's edge and a texel of its filtering
constexpr float kReachMargin = 0.3f;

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
        for (const float height : {ShadowMap::kLowest, kHighest}) {
            // A camera that looks level sees the slab along its whole depth.
            const float t =
                std::abs(drop) < 1e-3f ? (height == ShadowMap::kLowest ? 0.0f : 1.0f) : (near.y - height) / drop;
            corners[next++] = glm::mix(near, far, glm::clamp(t, 0.0f, 1.0f));
        }
    }
    return corners;
}

// A level direction up the screen: the camera's forward, or for a camera that looks straight down, its up.
Vec3 UpTheScreen(const Mat4& cameraViewProjection) {
    const Mat4 toWorld = glm::inverse(cameraViewProjection);
    const auto unproject = [&](Vec3 ndc) {
        const Vec4 point = toWorld * Vec4(ndc, 1);
        return Vec3(point) / point.w;
    };
    const Vec3 forward = Flat(unproject(Vec3(0, 0, 1)) - unproject(Vec3(0, 0, -1)));
    const Vec3 up = Flat(unproject(Vec3(0, 1, 0)) - unproject(Vec3(0)));
    // Rounded, so that the rounding errors of a camera that moves without turning leave the map's axes as they were.
    const Vec3 level = Direction(glm::length(forward) > glm::length(up) * 1e-3f ? forward : up);
    return Direction(glm::round(level * kAxisSteps) / kAxisSteps);
}

} // namespace

ShadowMap::Target ShadowMap::MakeTarget() {
    Target target;
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    // Sixteen bits part depths a millimetre or so apart over the sun's whole range, far finer than the shader's bias,
    // and half the bytes of a wider depth make every tap of every pixel cheaper to fetch.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSize, kSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);

    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!isComplete) {
        Release(target);
        throw std::runtime_error("the shadow map's framebuffer is incomplete");
    }
    return target;
}

void ShadowMap::Release(const Target& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.texture);
}

ShadowMap::ShadowMap() : _live(MakeTarget()) {
    try {
        _still = MakeTarget();
    } catch (...) {
        Release(_live);
        throw;
    }
}

ShadowMap::~ShadowMap() {
    Release(_still);
    Release(_live);
}

Bounds ShadowMap::ShadowReach(const Bounds& caster, Vec3 toSun) {
    if (caster.IsEmpty())
        return {};
    const float drop = std::max(caster.max.y - kLowest, 0.0f);
    const Vec3 slide = -toSun * (drop / std::max(toSun.y, 1e-3f));
    Bounds reach = caster;
    reach.Include(Bounds{caster.min + slide, caster.max + slide});
    return {reach.min - kReachMargin, reach.max + kReachMargin};
}

Mat4 ShadowMap::Fit(const Mat4& cameraViewProjection, Vec3 toSun) {
    // Each point slides along the sunlight onto the ground, where its map coordinates run along the screen's axes;
    // its depth is how far it lies from the sun. So the map covers the ground that is seen, with little to spare,
    // whichever way the camera and the sun face.
    const Vec3 forward = UpTheScreen(cameraViewProjection);
    const Vec3 right = glm::cross(kUp, forward);
    const Vec3 slide = toSun / std::max(toSun.y, kLowestSun); // per metre of height
    const auto alongGround = [&](Vec3 axis) { return axis - kUp * glm::dot(axis, slide); };
    const glm::mat3 toMap = glm::transpose(glm::mat3(alongGround(right), alongGround(forward), -toSun));

    Bounds inMap;
    for (const Vec3& corner : CoveredCorners(cameraViewProjection))
        inMap.Include(toMap * corner);
    inMap.min -= Vec3(kMargin, kMargin, kCasterReach);
    inMap.max += Vec3(kMargin, kMargin, kMargin);

    // The box grows to whole steps and moves by whole texels only: shadow edges do not crawl as the camera glides, and
    // a camera that drifts by a hair, as one does while it settles, keeps the very same map, whose still part is kept.
    const Vec3 size = glm::ceil(inMap.Size() / kFitStep) * kFitStep;
    const Vec2 texel = Vec2(size) / float(kSize);
    const Vec2 low = glm::floor(Vec2(inMap.min) / texel) * texel;
    const Vec2 high = low + Vec2(size);
    const float nearest = std::floor(inMap.min.z / kFitStep) * kFitStep;
    return glm::orthoLH_NO(low.x, high.x, low.y, high.y, nearest, nearest + size.z + kFitStep) * Mat4(toMap);
}

ShadowMap::Still ShadowMap::StillFor(const Mat4& sunViewProjection, std::size_t stillSignature) {
    const Held wanted{sunViewProjection, stillSignature};
    if (_held == wanted)
        return Still::Kept;
    const bool hasStood = _wanted == wanted;
    _wanted = wanted;
    return hasStood ? Still::ToKeep : Still::Drawn;
}

void ShadowMap::BeginDrawingStill() {
    glBindFramebuffer(GL_FRAMEBUFFER, _still.framebuffer);
    glViewport(0, 0, kSize, kSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    _held = _wanted;
}

void ShadowMap::BeginDrawing(Still still) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _still.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _live.framebuffer);
    glDepthMask(GL_TRUE);
    if (still == Still::Drawn)
        glClear(GL_DEPTH_BUFFER_BIT);
    else
        glBlitFramebuffer(0, 0, kSize, kSize, 0, 0, kSize, kSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _live.framebuffer);
    glViewport(0, 0, kSize, kSize);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
}

void ShadowMap::EndDrawing() const {
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::BindForReading(int textureUnit) const {
    glActiveTexture(GL_TEXTURE0 + textureUnit);
    glBindTexture(GL_TEXTURE_2D, _live.texture);
}

} // namespace Engine
