// Renders sound recipes and measures them: the loudest sample, the mean loudness, and whether the sound is silent,
// too loud to be soft, or clipped. With no sounds named it takes every recipe under sounds/ in the content folders.
// It can keep each one as a WAV file and a picture of its wave. The exit status is 1 if any sound fails.
#include "app/types/types.h"
#include "engine/audio/sound.h"
#include "engine/content/content.h"
#include "engine/content/type_registry.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/world.h"
#include "platform/host.h"
#include "platform/speaker.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>
#include <set>

namespace {

// A peak this close to full scale clips once the mixer adds a little; a soft sound stays well under it, and its mean
// loudness well under that of a dense buzz at the same peak.
constexpr float kClipping = 0.99f;
constexpr float kLoudest = 0.7f;
constexpr float kLoudestRms = 0.15f;
// Under these the sound is as good as silent.
constexpr float kSilentPeak = 0.02f;
constexpr float kSilentRms = 0.003f;

struct Options {
    std::vector<std::filesystem::path> contentFolders{"content"};
    std::filesystem::path outFolder; // Empty: nothing is written.
    std::vector<std::string> sounds;
};

struct Measure {
    float peak = 0;
    float rms = 0;
    bool isFinite = true;
};

Measure MeasureOf(const std::vector<float>& samples) {
    Measure measure;
    double sum = 0;
    for (const float sample : samples) {
        measure.isFinite = measure.isFinite && std::isfinite(sample);
        measure.peak = std::max(measure.peak, std::abs(sample));
        sum += double(sample) * sample;
    }
    measure.rms = samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / samples.size()));
    return measure;
}

std::string Fault(const Measure& measure) {
    if (!measure.isFinite)
        return "has samples that are not numbers";
    if (measure.peak >= kClipping)
        return "clips";
    if (measure.peak > kLoudest || measure.rms > kLoudestRms)
        return fmt::format("is too loud to be soft (peak over {} or RMS over {})", kLoudest, kLoudestRms);
    if (measure.peak < kSilentPeak || measure.rms < kSilentRms)
        return "is silent";
    return {};
}

void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples) {
    std::ofstream out(file, std::ios::binary);
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte)
            out.put(static_cast<char>((value >> (8 * byte)) & 0xff));
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    put(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2); // Whole numbers,
    put(1, 2); // one channel,
    put(Platform::kSamplesPerSecond, 4);
    put(Platform::kSamplesPerSecond * 2, 4);
    put(2, 2);
    put(16, 2); // of 16 bits.
    out.write("data", 4);
    put(dataBytes, 4);
    for (const float sample : samples)
        put(static_cast<std::uint16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767)), 2);
    if (!out)
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

// The wave's reach in each column, over lines at half and at full scale.
void DrawWave(const std::filesystem::path& file, const std::vector<float>& samples) {
    constexpr glm::ivec2 kSize{960, 200};
    std::vector<std::uint8_t> pixels(std::size_t(kSize.x) * kSize.y * 4);
    const auto paint = [&](int x, int y, glm::u8vec3 color) {
        const std::size_t at = (std::size_t(y) * kSize.x + x) * 4;
        pixels[at] = color.r, pixels[at + 1] = color.g, pixels[at + 2] = color.b, pixels[at + 3] = 255;
    };
    const auto row = [&](float level) { return std::clamp(int((1 - level) * 0.5f * (kSize.y - 1)), 0, kSize.y - 1); };
    for (int y = 0; y < kSize.y; ++y)
        for (int x = 0; x < kSize.x; ++x)
            paint(x, y, {250, 244, 230});
    for (const float level : {1.0f, 0.5f, 0.0f, -0.5f, -1.0f})
        for (int x = 0; x < kSize.x; ++x)
            paint(x, row(level), std::abs(level) == 1 ? glm::u8vec3{220, 120, 100} : glm::u8vec3{225, 215, 195});
    for (int x = 0; x < kSize.x && !samples.empty(); ++x) {
        const std::size_t from = samples.size() * x / kSize.x,
                          to = std::max(from + 1, samples.size() * (x + 1) / kSize.x);
        const auto [low, high] =
            std::minmax_element(samples.begin() + from, samples.begin() + std::min(to, samples.size()));
        for (int y = row(*high); y <= row(*low); ++y)
            paint(x, y, {70, 130, 150});
    }
    Engine::SavePng(file, std::move(pixels), kSize);
}

std::vector<std::string> AllSounds(const std::vector<std::filesystem::path>& folders) {
    std::set<std::string> names;
    for (const std::filesystem::path& folder : folders)
        if (std::filesystem::is_directory(folder / "sounds"))
            for (const auto& entry : std::filesystem::directory_iterator(folder / "sounds"))
                if (entry.path().extension() == ".json")
                    names.insert("sounds/" + entry.path().stem().string());
    return {names.begin(), names.end()};
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Renders sound recipes, prints their peak and RMS, and fails on a silent, loud or clipped one.");
    app.add_option("--content", options.contentFolders, "content folders, later ones over earlier ones")
        ->allow_extra_args(false);
    app.add_option("--out", options.outFolder, "keeps a WAV file and a PNG of the wave of each sound here");
    app.add_option("sounds", options.sounds, "sounds by asset path, such as sounds/click; all of them if none");
    CLI11_PARSE(app, argc, argv);

    Platform::Host host;
    Engine::TypeRegistry types;
    App::RegisterTypes(types);
    Engine::World world(host, types, {.contentFolders = options.contentFolders});
    if (options.sounds.empty())
        options.sounds = AllSounds(options.contentFolders);
    if (!options.outFolder.empty())
        std::filesystem::create_directories(options.outFolder);

    int failures = 0;
    fmt::print("{:<36} {:>7} {:>6} {:>6}\n", "sound", "seconds", "peak", "rms");
    for (const std::string& name : options.sounds) {
        try {
            auto& sound = Engine::LoadAsset<Engine::Sound>(name);
            const std::vector<float>& samples = *sound.Samples();
            const Measure measure = MeasureOf(samples);
            const std::string fault = Fault(measure);
            fmt::print("{:<36} {:>7.2f} {:>6.3f} {:>6.3f}{}\n", name, sound.Seconds(), measure.peak, measure.rms,
                       fault.empty() ? "" : "  <- " + fault);
            failures += fault.empty() ? 0 : 1;
            if (!options.outFolder.empty()) {
                const std::string stem = std::filesystem::path(name).filename().string();
                WriteWav(options.outFolder / (stem + ".wav"), samples);
                DrawWave(options.outFolder / (stem + ".png"), samples);
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "error: {}: {}\n", name, error.what());
            ++failures;
        }
    }
    if (options.sounds.empty()) {
        fmt::print(stderr, "error: no sounds found\n");
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
