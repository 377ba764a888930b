// The cost of laying out the bubbles over the world: a crowd of them over one point, the worst that a busy café could
// bring, beside the player.
#include "engine/ui/bubbles.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

void ArrangeACrowd(benchmark::State& state) {
    const std::vector<Box> crowd(static_cast<std::size_t>(state.range(0)), Box::Around({270, 400}, {60, 50}));
    const std::vector<Box> player{Box::Around({270, 450}, {40, 70})};
    for (auto _ : state)
        benchmark::DoNotOptimize(BubbleLayout::Arrange(crowd, player, 3));
}
BENCHMARK(ArrangeACrowd)->Arg(10)->Arg(40);

} // namespace
} // namespace Engine
