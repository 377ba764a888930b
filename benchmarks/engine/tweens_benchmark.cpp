// The cost of many tweens at once: a frame in which 2,000 items bob, pop and fly, as a busy land has them, and the
// making of a fresh batch of them, as when a whole pile is handed over at once.
#include "engine/content/type_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tweens/tweens.h"
#include "platform/host.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace Engine {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;

// A mix of what the game runs: endless bobs, punches, jumps inside sequences and fades.
void TweenEach(const std::vector<Object*>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        Object& item = *items[i];
        switch (i % 4) {
        case 0: Tweens::LocalMove(item, {0, 1, 0}, 1).Loops(Tween::kEndless, Loop::Yoyo); break;
        case 1: Tweens::PunchScale(item, Vec3(0.3f), 0.5f).Loops(Tween::kEndless); break;
        case 2:
            Tweens::Sequence(item)
                .Append(Tweens::LocalJump(item, {1, 0, 0}, 1, 1, 0.5f))
                .Join(Tweens::LocalRotate(item, {0, 360, 0}, 0.5f, Turn::Beyond360))
                .Loops(Tween::kEndless, Loop::Yoyo);
            break;
        default: Tweens::Value(item, 0, 1, 1, [](float) {}).Loops(Tween::kEndless, Loop::Yoyo); break;
        }
    }
}

std::vector<Object*> MakeItems(int count) {
    std::vector<Object*> items;
    for (int i = 0; i < count; ++i)
        items.push_back(&Object::Create("item"));
    return items;
}

void TweensFrame(benchmark::State& state) {
    Platform::Host host;
    TypeRegistry types;
    World world(host, types, {});
    TweenEach(MakeItems(static_cast<int>(state.range(0))));
    world.Step(kFrameSeconds);
    for (auto _ : state)
        world.Step(kFrameSeconds);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TweensFrame)->Arg(2000);

// Each batch is killed by target before the next, as a pool does when it takes its items back.
void TweensStartAndKill(benchmark::State& state) {
    Platform::Host host;
    TypeRegistry types;
    World world(host, types, {});
    const std::vector<Object*> items = MakeItems(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TweenEach(items);
        world.Step(kFrameSeconds);
        for (Object* item : items)
            Tweens::Kill(*item);
        world.Step(kFrameSeconds);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TweensStartAndKill)->Arg(2000);

} // namespace
} // namespace Engine
