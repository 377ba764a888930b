#include "engine/rendering/renderer.h"

#include "engine/models/model.h"
#include "engine/models/model_renderer.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/draw_batches.h"
#include "engine/rendering/dust_sheets.h"
#include "engine/rendering/frame_targets.h"
#include "engine/rendering/frustum.h"
#include "engine/rendering/grass_field.h"
#include "engine/rendering/lighting.h"
#include "engine/rendering/mesh_cache.h"
#include "engine/rendering/particle_meshes.h"
#include "engine/rendering/pose_texture.h"
#include "engine/rendering/scene_passes.h"
#include "engine/rendering/scene_shaders.h"
#include "engine/rendering/shadow_map.h"
#include "engine/rendering/static_scenery.h"
#include "engine/scene/object.h"
#include "engine/scene/roster.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/drawing/interface_renderer.h"
#include "platform/gl_driver.h"

#include <GLES3/gl3.h>
#include <glm/gtx/component_wise.hpp>

#include <bit>
#include <limits>
#include <unordered_map>

namespace Engine {
namespace {

constexpr Color kNoCameraBackground{0.96f, 0.91f, 0.8f};
constexpr float kPoseReach = 0.35f; // Share of its size by which a posed model may reach past its rest bounds.
// Ground, floors and paths, which cast no shadow, lie under everything else, so they are drawn after it and only
// where it leaves them showing.
constexpr float kGroundDepth = std::numeric_limits<float>::max();
// Salts a look's key for its coarse build, which casts the shadows: blurred on the ground, its fewer segments do not
// show, and the rasteriser's work for each corner is saved. Both builds of a look are kept in the cache side by side.
constexpr std::size_t kCoarseKey = 0x9e3779b97f4a7c15ull;
// Frames that a model must stand as it is before its shadow is kept with the still scenery's. A model that leaves has
// the kept shadow drawn again, so one that pauses only for a moment is left with what moves; and each time a settled
// model moves again it must stand twice as long before it is kept again, up to the most, so that what stirs now and
// then (a tank that bobs, grass being eaten, a chair pulled out) soon stops costing the kept shadow its redrawing.
constexpr int kFramesToSettle = 20;
constexpr int kMostFramesToSettle = 640;
// Drawing the kept shadow again costs its triangles twice over (once for the frame, once into the map kept), so
// models newly settled cast with what moves until they cost more than this share of it every frame, or until the
// kept shadow is drawn again for another reason.
constexpr int kKeptShareWaiting = 8;
constexpr std::uint64_t kFramesBetweenForgetting = 120;

std::size_t SignatureOf(const Instance& instance, std::size_t look) {
    std::size_t signature = look;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            signature = MixedSignature(signature, std::bit_cast<std::uint32_t>(instance.model[column][row]));
    return signature;
}

Renderer::Stats Sum(DrawBatches::Totals view, DrawBatches::Totals shadow, InterfaceRenderer::Totals interface) {
    return {.triangles = view.triangles + interface.triangles,
            .drawCalls = view.drawCalls + interface.drawCalls,
            .shadowTriangles = shadow.triangles,
            .shadowDrawCalls = shadow.drawCalls};
}

} // namespace

// Everything that lives on the GPU, and the lists of the frame being drawn.
struct Renderer::Passes {
    // What a frame's camera and sun can see.
    struct Views {
        Frustum camera;
        Frustum sun;
        Vec3 eye;
        Quat rotation;
        Vec3 forward;

        float DepthOf(const Bounds& bounds) const { return glm::dot(bounds.Center() - eye, forward); }
        // Whether a caster within `bounds` is in the sun's view and casts where the camera looks. The sun's view
        // reaches far toward the sun, for tall casters, and most of what stands in that reach casts out of sight.
        bool CastsInView(const Bounds& bounds) const {
            return sun.Sees(bounds) && camera.Sees(ShadowMap::ShadowReach(bounds, Lighting::kToSun));
        }
    };

    // How long a model has stood as it is: where, in which look.
    struct Rest {
        std::size_t signature = 0;
        int frames = 0;
        int framesToSettle = kFramesToSettle;
        std::uint64_t lastSeen = 0;
    };

    // A model at rest, casting a shadow, this frame.
    struct Settled {
        GpuMesh* coarse = nullptr;
        Instance instance;
        int id = 0;
        std::size_t signature = 0;
    };

    void Gather(const Views& views, const Mat4& sunViewProjection);
    void AddModel(const ModelRenderer& renderer, const Views& views, double now);
    void AddScenery(const Views& views);
    // Sorts the settled models into the kept shadow or with what moves, and tells when the kept one must change.
    void AddSettled(const Mat4& sunViewProjection);
    // Whether the unposed model has stood as it is long enough for its shadow to be kept.
    bool HasSettled(const ModelRenderer& renderer, const Instance& instance);

    ScenePasses shading;
    ShadowMap shadowMap;
    FrameTargets targets;
    MeshCache looks;
    PoseTexture poses;
    StaticScenery scenery;
    ParticleMeshes particleMeshes;
    GrassField grass;
    DustSheets dust;
    InterfaceRenderer interface;

    DrawBatches inView;
    DrawBatches inSunlight; // What moves, or may: its shadow is drawn every frame.
    // The merged scenery and the models at rest, whose shadow the map keeps while they and the view stay as they are;
    // the signature tells them apart.
    DrawBatches stillInSunlight;
    std::size_t stillSignature = 0;
    std::unordered_map<int, Rest> rests; // By the renderer's id.
    std::vector<Settled> settled;
    std::unordered_map<int, std::size_t> kept; // The models in the kept shadow: their signatures by the renderer's id.
    std::size_t keptVersion = 0;               // Changes whenever `kept` does.
    std::uint64_t keptSceneryVersion = 0;
    Mat4 keptSun{0};
    int sceneryTriangles = 0; // Of the scenery's patches in sunlight, this frame.
    int keptTriangles = 0;
    std::uint64_t frameNumber = 0;
    std::vector<const ModelRenderer*> mergeable;
    std::vector<Particle> particles;
};

void Renderer::Passes::AddModel(const ModelRenderer& renderer, const Views& views, double now) {
    const Model& model = *renderer.GetModel();
    const bool isPosed = renderer.IsPosed();
    const bool isSeeThrough = renderer.tint.a < 1;
    Bounds bounds = renderer.WorldBounds();
    if (isPosed) {
        const Vec3 reach(glm::compMax(bounds.Size()) * kPoseReach);
        bounds = {bounds.min - reach, bounds.max + reach};
    }
    const bool isSeen = views.camera.Sees(bounds);
    const bool castsShadow = model.CastsShadow() && !isSeeThrough && views.CastsInView(bounds);
    if (!isSeen && !castsShadow)
        return;

    const auto build = [&](Model::Detail detail) -> GpuMesh& {
        const std::size_t key = renderer.LookKey() ^ (detail == Model::Detail::Coarse ? kCoarseKey : 0);
        return looks.Get(key, [&renderer, detail] { return renderer.Bake(detail); });
    };
    Instance instance{renderer.GetObject().WorldMatrix(), renderer.tint.ToVec4(),
                      renderer.scroll + renderer.scrollSpeed * static_cast<float>(now)};
    if (isPosed) {
        std::array<Mat4, kMaxParts> parts;
        const std::span<Mat4> used = std::span(parts).first(model.Parts().size());
        renderer.WritePartMatrices(used);
        instance.poseRow = static_cast<float>(poses.Add(used));
    }
    if (isSeen)
        inView.Add(build(Model::Detail::Full), instance, model.CastsShadow() ? views.DepthOf(bounds) : kGroundDepth,
                   isSeeThrough);
    if (!castsShadow)
        return;
    GpuMesh& coarse = build(Model::Detail::Coarse);
    if (!isPosed && HasSettled(renderer, instance))
        settled.push_back({&coarse, instance, renderer.Id(), rests.at(renderer.Id()).signature});
    else
        inSunlight.Add(coarse, instance);
}

bool Renderer::Passes::HasSettled(const ModelRenderer& renderer, const Instance& instance) {
    Rest& rest = rests[renderer.Id()];
    const std::size_t signature = SignatureOf(instance, renderer.LookKey());
    const bool isAsBefore = rest.lastSeen + 1 == frameNumber && rest.signature == signature;
    if (!isAsBefore && rest.frames >= rest.framesToSettle)
        rest.framesToSettle = std::min(rest.framesToSettle * 2, kMostFramesToSettle);
    rest.signature = signature;
    rest.frames = isAsBefore ? rest.frames + 1 : 0;
    rest.lastSeen = frameNumber;
    return rest.frames >= rest.framesToSettle;
}

void Renderer::Passes::AddSettled(const Mat4& sunViewProjection) {
    const auto isKeptAsIs = [this](const Settled& model) {
        const auto found = kept.find(model.id);
        return found != kept.end() && found->second == model.signature;
    };
    std::size_t standing = 0;
    int waitingTriangles = 0;
    for (const Settled& model : settled) {
        if (isKeptAsIs(model))
            ++standing;
        else
            waitingTriangles += model.coarse->TriangleCount();
    }
    // The kept shadow stands while everything in it stands as it was, under the same sun's view.
    const bool isRedrawn = standing != kept.size() || keptSceneryVersion != scenery.Version() ||
                           keptSun != sunViewProjection ||
                           waitingTriangles * kKeptShareWaiting > keptTriangles + sceneryTriangles;
    if (isRedrawn) {
        kept.clear();
        keptTriangles = 0;
        for (const Settled& model : settled) {
            kept.emplace(model.id, model.signature);
            keptTriangles += model.coarse->TriangleCount();
        }
        ++keptVersion;
        keptSceneryVersion = scenery.Version();
        keptSun = sunViewProjection;
    }
    for (const Settled& model : settled)
        (isKeptAsIs(model) ? stillInSunlight : inSunlight).Add(*model.coarse, model.instance);
    stillSignature = MixedSignature(keptVersion, scenery.Version());
}

void Renderer::Passes::AddScenery(const Views& views) {
    scenery.Update(mergeable);
    for (const auto& [cell, patch] : scenery.Patches()) {
        if (patch.casters && views.camera.Sees(patch.casters->LocalBounds()))
            inView.Add(*patch.casters, Instance{}, views.DepthOf(patch.casters->LocalBounds()));
        if (patch.casters && views.CastsInView(patch.casters->LocalBounds())) {
            stillInSunlight.Add(*patch.casters, Instance{});
            sceneryTriangles += patch.casters->TriangleCount();
        }
        if (patch.receivers && views.camera.Sees(patch.receivers->LocalBounds()))
            inView.Add(*patch.receivers, Instance{}, kGroundDepth);
    }
}

void Renderer::Passes::Gather(const Views& views, const Mat4& sunViewProjection) {
    inView.Clear();
    inSunlight.Clear();
    stillInSunlight.Clear();
    ++frameNumber;
    // What has gone from the world is forgotten now and then.
    if (frameNumber % kFramesBetweenForgetting == 0)
        std::erase_if(rests, [this](const auto& entry) { return entry.second.lastSeen + 1 < frameNumber; });
    stillSignature = 0;
    sceneryTriangles = 0;
    settled.clear();
    poses.Clear();
    mergeable.clear();
    const double now = Time::Now();
    for (const Ref<ModelRenderer>& member : Shared<Roster<ModelRenderer>>().All()) {
        const ModelRenderer* renderer = member.Get();
        if (!renderer || !renderer->GetModel() || renderer->tint.a <= 0)
            continue;
        if (StaticScenery::CanMerge(*renderer))
            mergeable.push_back(renderer);
        else
            AddModel(*renderer, views, now);
    }
    AddScenery(views);
    AddSettled(sunViewProjection);

    const auto isSeen = [&](const Bounds& bounds) { return views.camera.Sees(bounds); };
    particles.clear();
    ParticleSystem::Collect(particles);
    particleMeshes.Add(inView, particles, views.rotation, views.eye, isSeen);
    grass.Add(inView, now, isSeen);
    dust.Add(inView, isSeen, [&views](const Bounds& bounds) { return views.DepthOf(bounds); });
}

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {
    Platform::KeepGlDriverLoaded();
}
Renderer::~Renderer() = default;

Renderer::Stats Renderer::Draw(glm::ivec2 size) {
    _size = glm::max(size, 1);
    Passes& frame = *_passes;
    const Camera* camera = Camera::Main();
    DrawBatches::Totals view, shadow;
    Mat4 viewProjection(1), sunViewProjection(1);
    Color background = kNoCameraBackground;
    if (camera) {
        const Object& eye = camera->GetObject();
        viewProjection = camera->ViewProjection(static_cast<float>(_size.x) / static_cast<float>(_size.y));
        sunViewProjection = ShadowMap::Fit(viewProjection, Lighting::kToSun);
        background = camera->background;
        frame.Gather(
            {Frustum(viewProjection), Frustum(sunViewProjection), eye.Position(), eye.Rotation(), eye.Forward()},
            sunViewProjection);
        frame.poses.UploadAndBind(kPoseUnit);

        shadow = frame.shading.DrawShadows(frame.shadowMap, frame.stillInSunlight, frame.stillSignature,
                                           frame.inSunlight, sunViewProjection);
    }

    frame.targets.BeginDrawing(_size);
    glClearColor(background.r, background.g, background.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera)
        view = frame.shading.DrawLit(frame.shadowMap, frame.inView, viewProjection, sunViewProjection,
                                     -camera->GetObject().Forward());
    InterfaceRenderer::Totals interface = frame.interface.DrawAmongScenery();
    // The rest of the interface goes over the resolved picture, where each of its pixels is blended once rather than
    // once a sample.
    frame.targets.Resolve();
    const InterfaceRenderer::Totals over = frame.interface.DrawOverScenery();
    interface.triangles += over.triangles;
    interface.drawCalls += over.drawCalls;
    frame.targets.Present();
    frame.looks.Sweep();
    return Sum(view, shadow, interface);
}

std::vector<std::uint8_t> Renderer::ReadPixels() const {
    return _passes->targets.ReadPixels();
}

} // namespace Engine
