// The cost of the scene core alone: a frame of many updating components and waiting routines, and the creation and
// destruction of objects in bulk.
#include "engine/content/type_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "platform/host.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kChildrenEach = 50;
constexpr int kRoutineEvery = 5; // One component in this many also runs a routine.

class Ticking : public Component {
public:
    using Component::Start;

    Routine Pulse() {
        for (;;) {
            co_await Seconds(0.1f);
            ++_pulses;
        }
    }

private:
    void OnUpdate() override { ++_updates; }

    int _updates = 0;
    int _pulses = 0;
};

// `count` components below parents of `kChildrenEach`.
void Populate(int count) {
    for (int made = 0; made < count;) {
        Object& parent = Object::Create("parent");
        for (int child = 0; child < kChildrenEach && made < count; ++child, ++made) {
            Ticking& ticking = Object::Create("child", &parent).Add<Ticking>();
            if (made % kRoutineEvery == 0)
                ticking.Start(ticking.Pulse());
        }
    }
}

void Frame(benchmark::State& state) {
    Platform::Host host;
    TypeRegistry types;
    World world(host, types, {});
    Populate(static_cast<int>(state.range(0)));
    world.Step(kFrameSeconds);
    for (auto _ : state)
        world.Step(kFrameSeconds);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Frame)->Arg(1000)->Arg(10000);

void CreateAndDestroy(benchmark::State& state) {
    Platform::Host host;
    TypeRegistry types;
    World world(host, types, {});
    for (auto _ : state) {
        Populate(static_cast<int>(state.range(0)));
        for (Object* root : std::vector(Shared<Scenes>().Active().Roots()))
            root->Destroy();
        world.Step(kFrameSeconds);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CreateAndDestroy)->Arg(1000)->Arg(10000);

} // namespace
} // namespace Engine
