// The cost of the instanced path alone: gathering copies into batches and drawing them, multisampled, with the lit
// shader, waiting for the GPU to finish.
#include "engine/models/mesh.h"
#include "engine/models/primitives.h"
#include "engine/rendering/draw_batches.h"
#include "engine/rendering/frame_targets.h"
#include "engine/rendering/gpu_program.h"
#include "engine/rendering/scene_shaders.h"
#include "platform/window.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <glm/gtx/transform.hpp>

namespace Engine {
namespace {

constexpr glm::ivec2 kScreen{540, 960};

void DrawCopies(benchmark::State& state) {
    // The window comes before every object that holds GPU resources, since those need its GL
    // context; as locals are destroyed in reverse order, it also outlives them.
    Platform::Window window("benchmark", kScreen, Platform::Window::Kind::Offscreen);
    GpuProgram lit("lit", {kSceneVertexInputs, kLitVertexShader}, {kLitFragmentShader});
    FrameTargets targets;
    std::vector<std::unique_ptr<GpuMesh>> meshes;
    for (const float round : {0.0f, 0.2f, 0.4f})
        meshes.push_back(std::make_unique<GpuMesh>(Primitives::Box(Vec3(0.8f), round, 3, Vec2(1))));

    const int copies = static_cast<int>(state.range(0));
    // The smallest square grid that holds all the copies: 500 give a side of 23, 2000 a side of
    // 45.
    const int side = static_cast<int>(std::ceil(std::sqrt(float(copies))));
    DrawBatches batches;
    DrawBatches::Totals totals;
    for (auto _ : state) {
        batches.Clear();
        for (int copy = 0; copy < copies; ++copy) {
            // Integer division centres the grid near the origin: with a side of 23, copy 24 is in
            // column 1 of row 1 and stands at (-10, 0, -10).
            const Vec3 at((copy % side - side / 2) * 1.0f, 0, (copy / side - side / 2) * 1.0f);
            batches.Add(*meshes[copy % meshes.size()], Instance{glm::translate(at) * glm::scale(Vec3(0.5f))});
        }
        targets.BeginDrawing(kScreen);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        lit.Use();
        // The view only turns and never moves, so it looks at the origin, and the near plane of
        // -50 keeps the half of the grid on the viewer's side of it. The half extents of 0.5 and
        // 0.9 of a side roughly match the 540 by 960 screen.
        lit.Set("uViewProjection",
                glm::orthoLH_NO(-side / 2.0f, side / 2.0f, -side * 0.9f, side * 0.9f, -50.0f, 50.0f) *
                    glm::mat4_cast(glm::inverse(FromEuler({45, 35, 0}))));
        lit.Set("uToSun", glm::normalize(Vec3(-0.4f, 0.8f, -0.4f)));
        lit.Set("uSunColor", Vec3(1));
        totals = batches.Draw();
        targets.Finish();
        glFinish();
    }
    // These totals are the last iteration's; every iteration draws the same copies, so they stand
    // for each.
    state.counters["triangles"] = totals.triangles;
    state.counters["drawCalls"] = totals.drawCalls;
}
BENCHMARK(DrawCopies)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
