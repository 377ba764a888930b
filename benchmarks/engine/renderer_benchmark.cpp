// A whole frame of a busy farm-sized scene: merged scenery, many instanced copies, posed models, culling of what lies
// beyond the view, the shadow pass, multisampling, and waiting for the GPU to finish.
#include "engine/content/content.h"
#include "engine/content/type_registry.h"
#include "engine/models/model.h"
#include "engine/models/model_renderer.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/window.h"
#include "tests/support/temp_folder.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <fstream>

namespace Engine {
namespace {

constexpr glm::ivec2 kScreen{540, 960};

// An output stream doesn't make missing folders, so they are made first. The stream is a temporary
// that closes at the end of its statement, so the text is written out before a model is loaded
// from it.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

void DrawFrame(benchmark::State& state) {
    Platform::Window window("benchmark", kScreen, Platform::Window::Kind::Offscreen);
    Testing::TempFolder folder;
    // About the budgets of a tree and of a person.
    Write(folder.Path() / "models/tree.json", R"({ "type": "Model", "shapes": [
        { "cylinder": [0.15, 1.2], "on": [0, 0, 0], "color": "#c4834a" },
        { "sphere": 0.7, "at": [0, 1.6, 0], "color": "#54b548" } ] })");
    Write(folder.Path() / "models/person.json", R"({ "type": "Model", "parts": {
        "body": { "pivot": [0, 0.9, 0], "shapes": [ { "capsule": [0.3, 0.9], "at": [0, 0.9, 0], "color": "#3f86e8" } ] },
        "head": { "parent": "body", "shapes": [ { "sphere": 0.35, "at": [0, 1.6, 0], "color": "#ffcda6" } ] },
        "leg": { "mirror": true, "pivot": [0.12, 0.5, 0], "shapes": [
            { "capsule": 0.1, "from": [0.12, 0.5, 0], "to": [0.12, 0.05, 0], "color": "#31478c" } ] } } })");
    Write(folder.Path() / "models/ground.json",
          R"({ "type": "Model", "shadow": false, "shapes": [ { "plane": [80, 80], "color": "#8fd14f" } ] })");

    Platform::Host host;
    // The input is told the same size as the window and the drawn frame.
    host.Provide<Platform::Input>().SetScreenSize(kScreen);
    TypeRegistry types;
    // The model files name "Model" as their type, so it has to be registered before the first of
    // them is loaded.
    types.Add<Model>();
    World world(host, types, {.contentFolders = {folder.Path()}});

    Object& eye = Object::Create("camera");
    eye.SetRotation(FromEuler({45, 35, 0}));
    // Backing off along its own forward direction keeps the world's origin in the middle of the
    // view, 30 m away, whatever the rotation above.
    eye.SetPosition(-eye.Forward() * 30.0f);
    eye.Add<Camera>();

    // Makes one object for each copy, named after its model file, and returns its renderer so that
    // the caller can still pose it. Copies of a kind ask for the same asset path.
    const auto place = [](const char* model, Vec3 at, bool isStatic) -> ModelRenderer& {
        auto& shown = Object::Create(model).Add<ModelRenderer>();
        shown.GetObject().SetPosition(at);
        shown.SetModel(LoadAsset<Model>(std::string("models/") + model));
        shown.SetStatic(isStatic);
        return shown;
    };
    place("ground", Vec3(0), true);
    const int trees = static_cast<int>(state.range(0));
    // Rows of 40, 1.5 m apart: tree 41 stands at (-28.5, 0, -28.5). 1600 trees fill all 40 rows,
    // while 1000 fill 25 and end at z = 6. Even trees are static and odd ones not, so half of them
    // can be merged as scenery and half are left to be drawn as copies.
    for (int tree = 0; tree < trees; ++tree) // A 60 m square, of which the camera sees about a fifth.
        place("tree", {float(tree % 40) * 1.5f - 30, 0, float(tree / 40) * 1.5f - 30}, tree % 2 == 0);
    // Five rows of eight, a metre apart, around the origin that the camera looks at.
    for (int person = 0; person < 40; ++person) {
        ModelRenderer& walker = place("person", {float(person % 8) - 4, 0, float(person / 8) - 2.5f}, false);
        // The file describes a single mirrored "leg"; this turns one side of the pair by 25
        // degrees, so that each person has a pose of its own to draw.
        walker.SetPartOffset("legR", {.degrees = {25, 0, 0}});
    }

    Renderer renderer;
    Renderer::Stats stats;
    for (auto _ : state) {
        stats = renderer.Draw(kScreen);
        glFinish();
    }
    // The counters come from the last frame drawn, not from a sum over the iterations.
    state.counters["triangles"] = stats.triangles;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["shadowTriangles"] = stats.shadowTriangles;
    state.counters["shadowDrawCalls"] = stats.shadowDrawCalls;
}
BENCHMARK(DrawFrame)->Arg(1000)->Arg(1600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
