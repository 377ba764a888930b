// Reading a large JSON object into a map, as a remote record of many testers' devices arrives: the time should grow
// with the number of keys, not with its square (the reported complexity says which).
#include "engine/content/records.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

namespace Engine {
namespace {

std::string ObjectOf(std::int64_t keys) {
    std::string text = "{";
    for (std::int64_t key = 0; key < keys; ++key)
        text += fmt::format(R"({}"device-{}": "id-{}")", key ? ", " : "", key, key);
    return text + "}";
}

void ReadLargeObject(benchmark::State& state) {
    const std::string text = ObjectOf(state.range(0));
    for (auto _ : state) {
        OrderedMap<std::string, std::string> map;
        FromJsonText(text, map, "benchmark");
        benchmark::DoNotOptimize(map);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadLargeObject)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
} // namespace Engine
