/*
 * Draws small scenes with the real renderer into an offscreen context, then judges them by the
 * pixels and by the counts that Draw returns. Models are written as JSON into a temporary folder
 * and loaded as content, so the path from file to picture is covered. Each test places its models,
 * draws, and then reads the pixels, which belong to the frame last drawn. SeenAt ties a point on
 * the ground to its pixel through the camera as it stands at that moment, so read the pixels you
 * need before moving it.
 */
#include "engine/content/content.h"
#include "engine/content/type_registry.h"
#include "engine/effects/paint_mask.h"
#include "engine/effects/particle_system.h"
#include "engine/models/model.h"
#include "engine/models/model_renderer.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/grass_tufts.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "platform/host.h"
#include "platform/input.h"
#include "tests/support/gl_context.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <span>

namespace Engine {
namespace {

// Square, so 160 pixels span the 10 m in both directions: 16 pixels to a metre.
constexpr glm::ivec2 kScreen{160, 160};
constexpr float kHalfView = 5; // metres: the camera shows 10 by 10 m of ground

// A camera looking straight down on a patch of ground, and the models that go on it.
class RendererTest : public testing::Test {
protected:
    // Registers the types before the world is made with them, and makes the renderer last, when
    // the context and the world both exist. Content files may still be added later, as the
    // particle test does with its scene.
    RendererTest() {
        Write("models/block.json",
              R"({ "type": "Model", "shapes": [ { "box": [1, 1, 1], "color": "#e04a40", "on": [0, 0, 0] } ] })");
        // The flag's box is 1 m wide and centred 0.8 m from the pivot, so it lies wholly on one
        // side of the pole, from 0.3 to 1.3 m. That lets a half turn be seen.
        Write("models/flagpole.json",
              R"({ "type": "Model", "shapes": [ { "box": [0.3, 1, 0.3], "on": [0, 0, 0], "color": "#e04a40" } ],
            "parts": { "flag": { "pivot": [0, 1, 0], "shapes": [ { "box": [1, 0.6, 0.1], "at": [0.8, 0.7, 0], "color": "#3050ff" } ] } } })");
        Write(
            "models/belt.json",
            R"({ "type": "Model", "shapes": [ { "box": [2, 0.2, 2], "on": [0, 0, 0], "color": "#f0f0e0", "stripes": 0.4 } ] })");
        // Casts no shadow itself, so the shadow counts in the tests come from what stands on it.
        Write("models/ground.json",
              R"({ "type": "Model", "shadow": false, "shapes": [ { "plane": [40, 40], "color": "#f3d9a4" } ] })");
        types.Add<Model>();
        types.Add<ParticleSystem>();
        host.Provide<Platform::Input>().SetScreenSize(kScreen);
        world = std::make_unique<World>(host, types, World::Options{.contentFolders = {folder.Path()}});

        Object& eye = Object::Create("camera");
        eye.SetPosition({0, 20, 0});
        eye.SetRotation(FromEuler({90, 0, 0}));
        camera = &eye.Add<Camera>();
        camera->orthographicSize = kHalfView;
        camera->background = {0.3f, 0.5f, 0.9f};
        renderer = std::make_unique<Renderer>();
    }

    // The renderer goes before the world, and both go while the context, the first member, still
    // stands. The camera pointer dangles once the world is gone.
    ~RendererTest() override {
        renderer.reset();
        world.reset();
    }

    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // when this returns.
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((folder.Path() / file).parent_path());
        std::ofstream(folder.Path() / file) << text;
    }

    // Takes the model's file name without folder or extension. The result lets a test tint, pose
    // or scroll this one copy, and setting it static is also left to the caller.
    ModelRenderer& Place(const std::string& model, Vec3 position) {
        Object& object = Object::Create(model);
        object.SetPosition(position);
        auto& shown = object.Add<ModelRenderer>();
        shown.SetModel(LoadAsset<Model>("models/" + model));
        return shown;
    }

    // The colour at a point on the ground, from the frame last drawn.
    glm::u8vec4 SeenAt(const std::vector<std::uint8_t>& pixels, Vec2 groundXz) const {
        // The point is taken at height 0. Seen from straight above, something standing over that
        // point covers the same pixel; with a tilted camera it may not.
        const Vec2 screen = camera->WorldToScreen({groundXz.x, 0, groundXz.y});
        // Keeps the index inside the buffer, at the price that a point outside the view reads the
        // nearest edge pixel.
        const glm::ivec2 pixel = glm::clamp(glm::ivec2(screen), glm::ivec2(0), kScreen - 1);
        // Four bytes a pixel, top row first. The middle of the view is pixel 80, 80, so its bytes
        // start at (80 * 160 + 80) * 4 = 51520.
        const std::size_t index = (static_cast<std::size_t>(pixel.y) * kScreen.x + pixel.x) * 4;
        return {pixels[index], pixels[index + 1], pixels[index + 2], pixels[index + 3]};
    }

    // From 0 to 765; alpha is left out.
    static int Brightness(glm::u8vec4 color) { return color.r + color.g + color.b; }

    // Declared first so that it is made before, and destroyed after, whatever uses the graphics
    // context.
    Testing::GlContext context;
    Testing::TempFolder folder;
    Platform::Host host;
    TypeRegistry types;
    std::unique_ptr<World> world;
    // Owned by its object in the world, not by the fixture.
    Camera* camera = nullptr;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(RendererTest, DrawsTheModelLitWithItsShadowOnTheGround) {
    // The expected counts come from the baked models, so they hold if the shapes are cut into
    // triangles differently.
    const int groundTriangles = Place("ground", Vec3(0)).Bake().TriangleCount();
    const int blockTriangles = Place("block", Vec3(0)).Bake().TriangleCount();
    const Renderer::Stats stats = renderer->Draw(kScreen);
    const std::vector<std::uint8_t> pixels = renderer->ReadPixels();
    // Must hold before SeenAt indexes into the buffer.
    ASSERT_EQ(pixels.size(), std::size_t(kScreen.x * kScreen.y * 4));

    // The block covers half a metre to each side of the middle, and its shadow falls the other
    // way, so the second point is plain lit ground.
    const glm::u8vec4 block = SeenAt(pixels, {0, 0}), lit = SeenAt(pixels, {-2.5f, -2.5f});
    EXPECT_GT(block.r, block.g + 60) << "the block's red top is in the middle";
    EXPECT_GT(lit.r, 150) << "sand-coloured ground";
    // The sun stands to the left and behind, so the shadow falls to the right and forward.
    const glm::u8vec4 shadow = SeenAt(pixels, {0.8f, 0.75f});
    EXPECT_LT(Brightness(shadow), Brightness(lit) - 60);
    EXPECT_GT(Brightness(shadow), 90) << "shade keeps the ground's colour";
    EXPECT_NEAR(Brightness(SeenAt(pixels, {-0.9f, -0.9f})), Brightness(lit), 25) << "no shadow on the sunny side";

    EXPECT_EQ(stats.triangles, groundTriangles + blockTriangles);
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_EQ(stats.shadowTriangles, blockTriangles) << "the ground only receives";
    EXPECT_EQ(stats.shadowDrawCalls, 1);
}

TEST_F(RendererTest, CopiesShareADrawCallAndWhatIsOutOfViewCostsNothing) {
    const int blockTriangles = Place("block", Vec3(0)).Bake().TriangleCount();
    // The copies stand at -1.5, 0 or 1.5 m on each axis, well inside the 5 m that the view
    // reaches.
    for (int copy = 1; copy < 8; ++copy)
        Place("block", Vec3(float(copy % 3) * 1.5f - 1.5f, 0, float(copy / 3) * 1.5f - 1.5f));
    const Renderer::Stats seen = renderer->Draw(kScreen);
    EXPECT_EQ(seen.triangles, 8 * blockTriangles);
    EXPECT_EQ(seen.drawCalls, 1);

    // Both are far enough out that neither they nor their shadows can reach the view, so the
    // shadow count must stay the same too.
    Place("block", Vec3(60, 0, 0));
    Place("block", Vec3(0, 0, -80));
    const Renderer::Stats withFarOnes = renderer->Draw(kScreen);
    EXPECT_EQ(withFarOnes.triangles, seen.triangles);
    EXPECT_EQ(withFarOnes.shadowTriangles, seen.shadowTriangles);

    // A recoloured copy looks different, so it is a mesh and a call of its own.
    ModelRenderer& odd = Place("block", Vec3(2, 0, 2));
    // The tint travels with the copy and the baked mesh stays shared, so a differing tint does not
    // split the call.
    odd.tint = {0.5f, 1, 1};
    EXPECT_EQ(renderer->Draw(kScreen).drawCalls, 1) << "a tint rides on the instance";
}

TEST_F(RendererTest, ACasterOutOfViewCastsOnlyWhenItsShadowFallsInView) {
    Place("ground", Vec3(0));
    // Covers x from 5.8 to 6.8, just past the right edge at 5.
    const int blockTriangles = Place("block", Vec3(6.3f, 0, 0)).Bake().TriangleCount();
    EXPECT_EQ(renderer->Draw(kScreen).shadowTriangles, 0) << "beside the view, it casts away from it";

    // The sun stands to the left, so this one's shadow reaches into the view's left edge.
    Place("block", Vec3(-5.6f, 0, 0));
    // The new block covers x from -6.1 to -5.1 and is itself out of view, but its shadow is not.
    // The count is of one block, as the one on the right still casts nothing.
    EXPECT_EQ(renderer->Draw(kScreen).shadowTriangles, blockTriangles);
    const std::vector<std::uint8_t> pixels = renderer->ReadPixels();
    // Both points have the same x near the left edge; they differ in z, so that one lies in the
    // shadow and the other beyond it.
    EXPECT_LT(Brightness(SeenAt(pixels, {-4.8f, 0.5f})), Brightness(SeenAt(pixels, {-4.8f, -2.5f})) - 60);
}

TEST_F(RendererTest, ASeeThroughModelBlendsWithTheGroundAndCastsNoShadow) {
    Place("ground", Vec3(0));
    ModelRenderer& block = Place("block", Vec3(0));
    renderer->Draw(kScreen);
    // Read before the tint changes, as the next frame replaces this one.
    const glm::u8vec4 opaque = SeenAt(renderer->ReadPixels(), {0, 0});
    block.tint = Color{}.WithAlpha(0.5f);
    const Renderer::Stats stats = renderer->Draw(kScreen);
    const std::vector<std::uint8_t> pixels = renderer->ReadPixels();
    const glm::u8vec4 ground = SeenAt(pixels, {-2.5f, -2.5f}), blended = SeenAt(pixels, {0, 0});
    // With alpha below 1 the block leaves the shadow pass, and the ground never was in it.
    EXPECT_EQ(stats.shadowDrawCalls, 0);
    EXPECT_EQ(stats.drawCalls, 2);
    // Green tells the two apart best: the sand has 217 of it and the red 74, so a blend must lie
    // between them.
    EXPECT_GT(blended.g, opaque.g + 20) << "the sand shows through the red";
    EXPECT_LT(blended.g, ground.g - 20);
}

TEST_F(RendererTest, StripesSlideWithTheScroll) {
    ModelRenderer& belt = Place("belt", Vec3(0));
    // Draws a new frame at each call, since a changed scroll shows only then.
    const auto brightnessAtMiddle = [&] {
        renderer->Draw(kScreen);
        return Brightness(SeenAt(renderer->ReadPixels(), {0, 0}));
    };
    const int dark = brightnessAtMiddle(); // A band starts at the shape's origin.
    belt.scroll = 0.2f;                    // Half a band further on.
    const int light = brightnessAtMiddle();
    EXPECT_GT(light, dark + 60);
    // The stripes repeat every 0.4 m, so a whole repeat looks like no scroll at all.
    belt.scroll = 0.4f;
    EXPECT_NEAR(brightnessAtMiddle(), dark, 15);
}

TEST_F(RendererTest, PosedCopiesMoveTheirPartsAndStillShareACall) {
    Place("ground", Vec3(0));
    Place("flagpole", {0, 0, 2});
    // Only this copy's flag is turned. The offset belongs to the copy and not to the model, so
    // both poles can still share a mesh and a call.
    Place("flagpole", {0, 0, -2}).SetPartOffset("flag", {.degrees = {0, 180, 0}});
    const Renderer::Stats stats = renderer->Draw(kScreen);
    EXPECT_EQ(stats.drawCalls, 2) << "the ground, and both flagpoles";
    EXPECT_EQ(stats.shadowDrawCalls, 1);

    const std::vector<std::uint8_t> pixels = renderer->ReadPixels();
    // Blue well above red fits the flag alone; both the sand and the red pole have more red than
    // blue.
    const auto isFlag = [](glm::u8vec4 color) { return color.b > color.r + 60; };
    // From above the flag is a strip 0.1 m thick, less than two pixels, so the points must lie
    // exactly on the pole's z.
    EXPECT_TRUE(isFlag(SeenAt(pixels, {0.8f, 2})));
    EXPECT_FALSE(isFlag(SeenAt(pixels, {-0.8f, 2})));
    EXPECT_TRUE(isFlag(SeenAt(pixels, {-0.8f, -2}))) << "turned about its pivot to the other side";
    EXPECT_FALSE(isFlag(SeenAt(pixels, {0.8f, -2})));
}

TEST_F(RendererTest, StaticSceneryIsMergedAndLooksTheSame) {
    // The last block stands 30 m off, out of view, to show that merged scenery is still culled in
    // patches and not drawn as one whole.
    std::vector<ModelRenderer*> scenery{&Place("ground", Vec3(0)), &Place("block", Vec3(-1, 0, 0)),
                                        &Place("block", Vec3(1.5f, 0, -1)), &Place("block", Vec3(0, 0, 30))};
    // A turned block shows that merging carries over the rotation and not just the position.
    scenery[2]->GetObject().SetRotation(FromEuler({0, 30, 0}));
    renderer->Draw(kScreen);
    // The picture before merging, which the merged one must match.
    const std::vector<std::uint8_t> moving = renderer->ReadPixels();

    for (ModelRenderer* member : scenery)
        member->SetStatic(true);
    const Renderer::Stats stats = renderer->Draw(kScreen);
    // The ground's two triangles have their middles in two patches, so it is cut in two.
    EXPECT_EQ(stats.drawCalls, 3) << "one for what casts shadows and two for the ground; the far patch is culled";
    EXPECT_EQ(stats.shadowDrawCalls, 1);

    const std::vector<std::uint8_t> still = renderer->ReadPixels();
    int differing = 0;
    for (std::size_t i = 0; i < still.size(); ++i)
        differing += std::abs(int(still[i]) - int(moving[i])) > 8;
    // Merging may shift rounding at edges, so a few bytes may differ by more than 8: fewer than
    // 102400 / 200 = 512.
    EXPECT_LT(differing, int(still.size() / 200));
}

// The shadow of what stands still is kept once the view has stood for a frame; what moves casts anew every frame, and
// a moved camera or a moved piece of scenery has the still shadows drawn again.
TEST_F(RendererTest, StillSceneryKeepsItsShadowWhileWhatMovesCastsAnew) {
    Place("ground", Vec3(0)).SetStatic(true);
    ModelRenderer& still = Place("block", Vec3(-2, 0, 0));
    still.SetStatic(true);
    ModelRenderer& mover = Place("block", Vec3(2, 0, -2));
    // The shadow falls to the right and forward of a block (see the first test).
    const auto shadowOf = [](Vec3 block) { return Vec2(block.x + 0.8f, block.z + 0.75f); };
    // Compares with a corner that no block or shadow in this test reaches, so the check does not
    // depend on the light's strength.
    const auto isShaded = [&](const std::vector<std::uint8_t>& pixels, Vec3 block) {
        return Brightness(SeenAt(pixels, shadowOf(block))) < Brightness(SeenAt(pixels, {-4, -4})) - 60;
    };

    EXPECT_EQ(renderer->Draw(kScreen).shadowDrawCalls, 2) << "the still block's patch and the mover";
    const std::vector<std::uint8_t> first = renderer->ReadPixels();
    EXPECT_EQ(renderer->Draw(kScreen).shadowDrawCalls, 2) << "the view has stood a frame: the patch is kept";
    // The first frame to use the kept copy: the one before still cast the patch while storing it.
    EXPECT_EQ(renderer->Draw(kScreen).shadowDrawCalls, 1) << "the mover alone";
    EXPECT_EQ(renderer->ReadPixels(), first) << "the kept shadow is the one drawn";

    // Only the mover's own shadow changes, so the kept copy stays valid and the count stays at 1.
    mover.GetObject().SetPosition({2, 0, 2});
    EXPECT_EQ(renderer->Draw(kScreen).shadowDrawCalls, 1);
    std::vector<std::uint8_t> pixels = renderer->ReadPixels();
    EXPECT_TRUE(isShaded(pixels, still.GetObject().Position()));
    EXPECT_TRUE(isShaded(pixels, {2, 0, 2}));
    EXPECT_FALSE(isShaded(pixels, {2, 0, -2})) << "nothing of the mover is left where it stood";

    // The shadow map is fitted to what the camera shows, so a moved camera makes the kept copy
    // useless, though nothing in the scene has changed.
    camera->GetObject().SetPosition({0.5f, 20, 0});
    EXPECT_EQ(renderer->Draw(kScreen).shadowDrawCalls, 2) << "the sun's view follows the camera's";
    EXPECT_TRUE(isShaded(renderer->ReadPixels(), still.GetObject().Position()));

    // Static scenery may be moved, but it costs a new drawing of the kept shadow.
    still.GetObject().SetPosition({-2, 0, -2});
    EXPECT_EQ(renderer->Draw(kScreen).shadowDrawCalls, 2) << "the scenery changed";
    pixels = renderer->ReadPixels();
    EXPECT_TRUE(isShaded(pixels, {-2, 0, -2}));
    EXPECT_FALSE(isShaded(pixels, {-2, 0, 0}));

    // A model that has stood as it is for a moment joins the kept shadow, and leaves it as soon as it moves.
    Renderer::Stats settled;
    for (int frame = 0; frame < 30; ++frame)
        settled = renderer->Draw(kScreen);
    // Neither pass has anything left to cast: the mover too is now part of the kept copy.
    EXPECT_EQ(settled.shadowDrawCalls, 0);
    EXPECT_TRUE(isShaded(renderer->ReadPixels(), {2, 0, 2}));
    mover.GetObject().SetPosition({2, 0, -2});
    // The kept copy still holds the mover at its old place, so it has to be drawn again without
    // it, next to the mover's own call. Otherwise the old shadow would stay on the ground.
    EXPECT_EQ(renderer->Draw(kScreen).shadowDrawCalls, 2) << "the kept shadow is drawn again without the mover";
    pixels = renderer->ReadPixels();
    EXPECT_TRUE(isShaded(pixels, {2, 0, -2}));
    EXPECT_FALSE(isShaded(pixels, {2, 0, 2}));
}

// What stirs now and then (a tank that bobs, a chair pulled out) would have the kept shadow drawn again each time it
// settles and stirs: each time it stirs it must stand longer before it is kept again, and a model newly at rest beside
// much kept shadow casts with what moves until the kept shadow is drawn again for another reason.
TEST_F(RendererTest, WhatStirsNowAndThenIsKeptLaterAndANewcomerWaitsForTheKeptShadowsRedrawing) {
    Place("ground", Vec3(0)).SetStatic(true);
    ModelRenderer& mover = Place("block", Vec3(2, 0, -2));
    // Returns the count of the last frame only, so the frames before it may cast as they like.
    // Needs at least one frame to mean anything.
    const auto shadowCallsAfter = [&](int frames) {
        int calls = 0;
        for (int frame = 0; frame < frames; ++frame)
            calls = renderer->Draw(kScreen).shadowDrawCalls;
        return calls;
    };
    EXPECT_EQ(shadowCallsAfter(25), 0) << "settled and kept";
    mover.GetObject().SetPosition({2, 0, 2});
    // At first 25 frames were enough to be kept; after one stir 30 are not, but the 20 more below,
    // 50 in all, are.
    EXPECT_EQ(shadowCallsAfter(30), 1) << "once stirred, it stands longer than at first before it is kept";
    EXPECT_EQ(shadowCallsAfter(20), 0);

    // Scenery that casts many times the mover's triangles.
    for (int x = 0; x < 4; ++x)
        for (int z = 0; z < 3; ++z)
            Place("block", Vec3(float(x) - 4, 0, float(z) - 4)).SetStatic(true);
    // Twelve new blocks change the scenery, so the kept shadow is drawn again and takes them in.
    // The mover has not stirred and stays in it.
    EXPECT_EQ(shadowCallsAfter(3), 0);
    mover.GetObject().SetPosition({2, 0, -2});
    std::vector<int> calls;
    for (int frame = 0; frame < 100; ++frame)
        calls.push_back(renderer->Draw(kScreen).shadowDrawCalls);
    // The first two frames are left out, as the kept shadow is drawn again there without the
    // mover. The other 98 outlast the 50 that were enough before, so it is the size of the scenery
    // that holds the mover back, not its wait.
    EXPECT_THAT(std::span(calls).subspan(2), testing::Each(1))
        << "settled again, the mover casts with what moves rather than have the scenery's shadow drawn again";
    // Takes the point on the ground itself, not the block's place, and reads the last frame
    // without drawing a new one.
    const auto isShaded = [&](Vec2 ground) {
        return Brightness(SeenAt(renderer->ReadPixels(), ground)) <
               Brightness(SeenAt(renderer->ReadPixels(), {4, 4})) - 60;
    };
    // The mover's place plus the shadow's reach: 2 + 0.8 and -2 + 0.75.
    EXPECT_TRUE(isShaded({2.8f, -1.25f}));
    // Any reason to draw the kept shadow again will do; a moved camera is the simplest.
    camera->GetObject().SetPosition({0.5f, 20, 0});
    EXPECT_EQ(shadowCallsAfter(3), 0) << "the kept shadow drawn again takes it in";
    EXPECT_TRUE(isShaded({2.8f, -1.25f}));
}

TEST_F(RendererTest, GrassIsShortWherePainted) {
    camera->GetObject().SetRotation(FromEuler({45, 35, 0})); // Seen from above, blades are edge on.
    // Backs away from the origin along the view, so the origin stays in the middle of the picture.
    // The rotation must be set first, as Forward follows from it.
    camera->GetObject().SetPosition(-camera->GetObject().Forward() * 20.0f);
    Place("ground", Vec3(0));
    Object& meadow = Object::Create("meadow");
    // The mask sits on the same object as the tufts, and painting it is what shortens them.
    auto& mask = meadow.Add<PaintMask>();
    auto& tufts = meadow.Add<GrassTufts>();
    // One green from root to tip, so that the colour test below counts a whole blade.
    tufts.color = tufts.tipColor = {0.2f, 0.8f, 0.2f};
    const Renderer::Stats grown = renderer->Draw(kScreen);
    EXPECT_GT(grown.triangles, 100);
    EXPECT_EQ(grown.drawCalls, 2);

    // The share of sample points, 0.1 m apart, whose pixel is clearly green. Sand has more red
    // than green and does not count. The area must not be empty, or the share would be 0 / 0.
    const auto greenShare = [&](Vec2 from, Vec2 to) {
        const std::vector<std::uint8_t> pixels = renderer->ReadPixels();
        int green = 0, all = 0;
        for (float x = from.x; x < to.x; x += 0.1f) {
            for (float z = from.y; z < to.y; z += 0.1f) {
                const glm::u8vec4 color = SeenAt(pixels, {x, z});
                green += color.g > color.r + 40;
                ++all;
            }
        }
        return float(green) / float(all);
    };
    // Two patches of the same size on either side of the origin. The paint is centred on the
    // first, at x = 0.8, and the second serves as the control.
    const Vec2 paintedFrom{0.3f, -0.7f}, paintedTo{1.3f, 0.7f};
    const Vec2 keptFrom{-1.6f, -0.7f}, keptTo{-0.6f, 0.7f};
    const float before = greenShare(paintedFrom, paintedTo);
    EXPECT_GT(before, 0.3f);
    mask.Paint(Vec3(0.8f, 0, 0), 1.3f);
    // The shares are read from the last frame, so the paint shows only after another draw.
    renderer->Draw(kScreen);
    EXPECT_LT(greenShare(paintedFrom, paintedTo), before * 0.6f);
    // Measured against the other patch's share, as both grew alike; the margin leaves room for
    // chance in where blades stand.
    EXPECT_GT(greenShare(keptFrom, keptTo), before * 0.8f) << "the unpainted side keeps its grass";
}

TEST_F(RendererTest, ParticlesShowWhereTheyFlyAsCopiesOfTheirShape) {
    // A life of 5 s outlasts the 20 steps, a third of a second, and a speed of 0 keeps the pieces
    // near where they start. All 30 are therefore still there when the frame is drawn.
    Write("scenes/Sparks.json", R"({ "scene": [ { "name": "Sparks", "position": [1, 0, 1], "components": {
        "ParticleSystem": { "shape": "Cube", "burst": 30, "playOnEnable": true, "colors": ["#3050ff"],
                            "life": [5, 5], "size": [0.5, 0.5], "speed": [0, 0], "area": 0.3 } } } ] })");
    Shared<Scenes>().LoadNow("Sparks");
    for (int frame = 0; frame < 20; ++frame)
        world->Step(1.0f / 60);
    const Renderer::Stats stats = renderer->Draw(kScreen);
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_GT(stats.triangles, 0);
    // Each of the 30 pieces is a copy of one shape, so the total divides evenly whatever the
    // shape's own count is.
    EXPECT_EQ(stats.triangles % 30, 0);

    const glm::u8vec4 seen = SeenAt(renderer->ReadPixels(), {1, 1});
    EXPECT_GT(seen.b, seen.r + 80) << "blue confetti over the middle of the burst";

    // The view now runs from x = 35 to 45, far from the burst at 1.
    camera->GetObject().SetPosition({40, 20, 0});
    EXPECT_EQ(renderer->Draw(kScreen).triangles, 0) << "out of view";
}

TEST_F(RendererTest, SavesTheFrameAsAPngAndSaysWhyItCannot) {
    Place("block", Vec3(0));
    renderer->Draw(kScreen);
    const std::filesystem::path file = folder.Path() / "frame.png";
    renderer->SavePng(file);
    // The signature, then the header chunk with the width and height, big-endian.
    std::ifstream png(file, std::ios::binary);
    // 8 bytes of signature, 4 of chunk length, 4 of chunk type, then 4 each for the width and the
    // height.
    std::array<unsigned char, 24> start{};
    png.read(reinterpret_cast<char*>(start.data()), start.size());
    // A file shorter than 24 bytes fails the read and stops the test here.
    ASSERT_TRUE(png);
    EXPECT_EQ(std::string(start.begin() + 1, start.begin() + 4), "PNG");
    EXPECT_EQ(std::string(start.begin() + 12, start.begin() + 16), "IHDR");
    // The bytes are unsigned, so those above 127 do not spread a sign into the higher bits.
    const auto bigEndian = [&](int at) {
        return start[at] << 24 | start[at + 1] << 16 | start[at + 2] << 8 | start[at + 3];
    };
    EXPECT_EQ(glm::ivec2(bigEndian(16), bigEndian(20)), kScreen);

    // The folder does not exist and saving does not create it. The message has to contain the
    // path, so that whoever reads it knows which file failed.
    EXPECT_THAT([&] { renderer->SavePng(folder.Path() / "missing" / "frame.png"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("missing")));
}

} // namespace
} // namespace Engine
