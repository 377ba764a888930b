#include "engine/models/mesh.h"
#include "engine/models/primitives.h"
#include "engine/rendering/draw_batches.h"
#include "engine/rendering/frame_targets.h"
#include "engine/rendering/frustum.h"
#include "engine/rendering/gpu_program.h"
#include "engine/rendering/lighting.h"
#include "engine/rendering/scene_passes.h"
#include "engine/rendering/scene_shaders.h"
#include "engine/rendering/shadow_map.h"
#include "tests/support/gl_context.h"

#include <GLES3/gl3.h>
#include <glm/gtx/transform.hpp>
#include <gmock/gmock.h>

#include <memory>

namespace Engine {
namespace {

// The map's still part is kept only while the sun's view stays exactly as it was: a camera settling by a hair must
// not change it, and one that has moved must.
TEST(ShadowMapTest, TheSunsViewStaysWhileTheCameraDriftsByAHair) {
    const auto lookingDownFrom = [](Vec3 eye) {
        return glm::perspectiveLH_NO(glm::radians(40.0f), 0.5625f, 0.3f, 200.0f) *
               glm::lookAtLH(eye, eye + Vec3(0, -1, 1), kUp);
    };
    const Mat4 settled = ShadowMap::Fit(lookingDownFrom({2, 10, -8}), Lighting::kToSun);
    EXPECT_EQ(ShadowMap::Fit(lookingDownFrom({2.0004f, 10.0003f, -8.0004f}), Lighting::kToSun), settled);
    EXPECT_NE(ShadowMap::Fit(lookingDownFrom({2.5f, 10, -8}), Lighting::kToSun), settled);
}

TEST(FrustumTest, KeepsBoxesThatTouchTheViewAndDropsThoseBesideIt) {
    const Frustum frustum(glm::orthoLH_NO(-2.0f, 2.0f, -1.0f, 1.0f, 0.0f, 10.0f));
    const std::pair<Bounds, bool> cases[] = {
        {{Vec3(-0.5f), Vec3(0.5f)}, true},            // inside
        {{Vec3(1.9f, 0, 1), Vec3(3, 0.5f, 2)}, true}, // across the right edge
        {{Vec3(2.1f, 0, 1), Vec3(3, 0.5f, 2)}, false},
        {{Vec3(0, 1.2f, 1), Vec3(1, 2, 2)}, false},   // above
        {{Vec3(0, 0, 10.5f), Vec3(1, 1, 12)}, false}, // beyond the far plane
        {{}, false},                                  // empty
    };
    for (const auto& [box, isSeen] : cases)
        EXPECT_EQ(frustum.Sees(box), isSeen) << box.min.x << " " << box.min.y << " " << box.min.z;
}

TEST(ShadowMapTest, TheSunsViewCoversTheGroundThatTheCameraShows) {
    const Mat4 camera = glm::orthoLH_NO(-6.0f, 6.0f, -10.0f, 10.0f, -50.0f, 150.0f) *
                        glm::mat4_cast(glm::inverse(FromEuler({45, 35, 0}))) * glm::translate(Vec3(0, -20, 20));
    const Mat4 sun = ShadowMap::Fit(camera, glm::normalize(Vec3(-0.4f, 0.8f, -0.4f)));
    const Mat4 toWorld = glm::inverse(camera);
    for (const Vec2& ndc : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(0)}) {
        // Where the line through that screen point meets the ground.
        const Vec4 near = toWorld * Vec4(ndc, -1, 1), far = toWorld * Vec4(ndc, 1, 1);
        const Vec3 a = Vec3(near) / near.w, b = Vec3(far) / far.w;
        const Vec3 ground = glm::mix(a, b, a.y / (a.y - b.y));
        const Vec4 inSun = sun * Vec4(ground, 1);
        EXPECT_TRUE(glm::all(glm::lessThan(glm::abs(Vec3(inSun) / inSun.w), Vec3(1))))
            << ground.x << " " << ground.y << " " << ground.z;
    }
}

// Draws with the real shaders into an offscreen context.
class GpuTest : public testing::Test {
protected:
    static constexpr glm::ivec2 kSize{64, 64};
    // A height that puts the box's top and bottom edges across the middles of pixel rows.
    static constexpr float kHalfPixelOffGrid = 0.5f + 1.0f / 32;

    Testing::GlContext context;
    GpuProgram lit{"lit", {kSceneVertexInputs, kLitVertexShader}, {kLitFragmentShader}};
    FrameTargets targets;

    glm::u8vec4 PixelAt(const std::vector<std::uint8_t>& pixels, glm::ivec2 at) const {
        const std::size_t index = (static_cast<std::size_t>(at.y) * kSize.x + at.x) * 4;
        return {pixels[index], pixels[index + 1], pixels[index + 2], pixels[index + 3]};
    }

    // A red box in the middle, seen from the front, lit from the camera's side with no shadow.
    std::vector<std::uint8_t> DrawBox(const Mat4& model) {
        Mesh box = Primitives::Box(Vec3(1), 0, 1, Vec2(1));
        for (Vertex& vertex : box.vertices)
            vertex.Paint({0.9f, 0.2f, 0.2f});
        GpuMesh mesh(box);
        DrawBatches batches;
        batches.Add(mesh, Instance{model});
        return DrawLitFrame(batches);
    }

    // The batches, lit from the camera's side with no shadow, handed to the driver in `parts`.
    std::vector<std::uint8_t> DrawLitFrame(DrawBatches& batches, int parts = 1) {
        targets.BeginDrawing(kSize);
        glClearColor(0.2f, 0.4f, 0.9f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        lit.Use();
        lit.Set("uViewProjection", glm::orthoLH_NO(-1.0f, 1.0f, -1.0f, 1.0f, -10.0f, 10.0f));
        lit.Set("uLightViewProjection", glm::translate(Vec3(10))); // Everything lies outside the map.
        lit.Set("uToSun", Vec3(0, 0, -1));
        lit.Set("uSunColor", Vec3(1));
        lit.Set("uShadowStrength", 1.0f);
        totals = batches.Draw(true, parts);
        targets.Finish();
        return targets.ReadPixels();
    }

    DrawBatches::Totals totals;
};

TEST_F(GpuTest, ShowsAMeshWhereItStandsWithSmoothedEdges) {
    const std::vector<std::uint8_t> pixels = DrawBox(glm::scale(Vec3(1, kHalfPixelOffGrid, 1)));
    EXPECT_EQ(totals.drawCalls, 1);
    EXPECT_EQ(totals.triangles, 12);

    const glm::u8vec4 middle = PixelAt(pixels, kSize / 2), corner = PixelAt(pixels, {2, 2});
    EXPECT_GT(middle.r, 150);
    EXPECT_LT(middle.b, 120);
    EXPECT_LT(corner.r, 80);
    EXPECT_GT(corner.b, 200);
    // The top edge is half a pixel off the grid, so multisampling leaves it between the two colours.
    constexpr int kTopRow = 23;
    const glm::u8vec4 edge = PixelAt(pixels, {kSize.x / 2, kTopRow});
    const glm::u8vec4 above = PixelAt(pixels, {kSize.x / 2, kTopRow - 2});
    const glm::u8vec4 below = PixelAt(pixels, {kSize.x / 2, kTopRow + 2});
    EXPECT_GT(edge.r, above.r + 20) << int(above.r) << " " << int(edge.r) << " " << int(below.r);
    EXPECT_LT(edge.r, below.r - 20) << int(above.r) << " " << int(edge.r) << " " << int(below.r);
}

TEST_F(GpuTest, CallsHandedOverInPartsDrawTheSamePicture) {
    // Boxes of meshes of their own, so that each is a call, overlapping at different depths; the last is see-through.
    std::vector<std::unique_ptr<GpuMesh>> meshes;
    DrawBatches batches;
    for (int box = 0; box < 6; ++box) {
        Mesh mesh = Primitives::Box(Vec3(0.7f), 0, 1, Vec2(1));
        for (Vertex& vertex : mesh.vertices)
            vertex.Paint({0.2f + 0.12f * box, 0.5f, 0.9f - 0.1f * box});
        meshes.push_back(std::make_unique<GpuMesh>(mesh));
        const bool isSeeThrough = box == 5;
        const Instance instance{glm::translate(Vec3(-0.5f + 0.2f * box, 0.15f * box - 0.4f, 0.3f * box)),
                                Vec4(1, 1, 1, isSeeThrough ? 0.5f : 1)};
        batches.Add(*meshes.back(), instance, 0.3f * box, isSeeThrough);
    }
    const std::vector<std::uint8_t> whole = DrawLitFrame(batches);
    EXPECT_EQ(totals.drawCalls, 6);
    EXPECT_EQ(DrawLitFrame(batches, 3), whole);
    EXPECT_EQ(totals.drawCalls, 6);
}

TEST_F(GpuTest, AMirroredCopyShowsItsOutsideToo) {
    const std::vector<std::uint8_t> pixels = DrawBox(glm::scale(Vec3(-1, kHalfPixelOffGrid, 1)));
    EXPECT_GT(PixelAt(pixels, kSize / 2).r, 150);
}

TEST_F(GpuTest, TheShadowFallsAwayFromTheSunAndIsSoftAtItsEdge) {
    Mesh ground = Primitives::Plane({20, 20}, 0);
    for (Vertex& vertex : ground.vertices)
        vertex.Paint({0.95f, 0.85f, 0.64f});
    GpuMesh groundMesh(ground);
    GpuMesh block(Primitives::Box(Vec3(1), 0, 1, Vec2(1)));
    DrawBatches casters, all;
    const Instance standing{glm::translate(Vec3(0, 0.5f, 0))};
    casters.Add(block, standing);
    all.Add(block, standing);
    all.Add(groundMesh, Instance{});

    // Straight down on a 4 m square, so that a metre is 16 pixels and +Z is up the picture.
    const Mat4 view = glm::orthoLH_NO(-2.0f, 2.0f, -2.0f, 2.0f, -20.0f, 20.0f) *
                      glm::mat4_cast(glm::inverse(FromEuler({90, 0, 0}))) * glm::translate(Vec3(0, -10, 0));
    const Mat4 sun = ShadowMap::Fit(view, Lighting::kToSun);
    ShadowMap map;
    ScenePasses passes;
    // Cast as what stands still: drawn the first frame, kept from the second, and seen through the kept copy.
    DrawBatches moving;
    EXPECT_EQ(passes.DrawShadows(map, casters, 1, moving, sun).triangles, 12);
    passes.DrawShadows(map, casters, 1, moving, sun);
    EXPECT_EQ(passes.DrawShadows(map, casters, 1, moving, sun).triangles, 0);
    targets.BeginDrawing(kSize);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    passes.DrawLit(map, all, view, sun, kUp);
    targets.Finish();

    const std::vector<std::uint8_t> pixels = targets.ReadPixels();
    const auto brightness = [&](Vec2 xz) {
        const glm::ivec2 at(glm::round((Vec2(xz.x, -xz.y) / 4.0f + 0.5f) * Vec2(kSize) - 0.5f));
        const glm::u8vec4 color = PixelAt(pixels, at);
        return color.r + color.g + color.b;
    };
    // The sun is up to the left and behind, so the block's shadow reaches out to the right and forward.
    const Vec3 along = -Lighting::kToSun / Lighting::kToSun.y; // From a point a metre up to where its shadow lands.
    const Vec2 inShadow = Vec2(0.5f, 0.5f) + Vec2(along.x, along.z) * 0.5f;
    const int lit = brightness({-1.5f, -1.5f}), shaded = brightness(inShadow);
    EXPECT_LT(shaded, lit - 60) << "shaded " << shaded << ", lit " << lit;
    EXPECT_GT(shaded, lit / 3) << "shade keeps the ground's colour";
    EXPECT_NEAR(brightness({-0.8f, -0.8f}), lit, 20) << "no shadow on the sunny side";
    // Across the shadow's far edge the light comes back over a few pixels, not at once.
    const Vec2 edge = Vec2(0.5f + along.x + 0.02f, 0.5f);
    const int partly = brightness(edge);
    EXPECT_GT(partly, shaded + 5) << partly;
    EXPECT_LT(partly, lit - 5) << partly;
}

} // namespace
} // namespace Engine
