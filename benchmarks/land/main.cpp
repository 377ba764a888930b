// Measures the game's start scene as a player meets it: how long the land takes to load and wire, a simulation step
// with nothing drawn, the memory held, one full save and one drawn frame. Prints one JSON object; ./bench runs it on a
// fully built first land and sets the figures beside their targets.
#include "benchmarks/land/built_land.h"
#include "benchmarks/land/crowd.h"
#include "benchmarks/land/figures.h"
#include "engine/scene/scenes.h"
#include "framework/idle/economy/save_manager.h"
#include "platform/log.h"
#include "tests/playtest/session.h"

#include <CLI/CLI.hpp>
#include <GLES3/gl3.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <iostream>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kReadyTimeoutSeconds = 60;

struct BenchOptions {
    Playtest::SessionOptions session;
    bool buyEverything = false;
    int crowd = 1;
    double settleSeconds = 120; // Of game time before anything is measured: guests arrive, piles fill.
    double stepSeconds = 60;
    int saves = 50;
    int frames = 30;
    std::filesystem::path picture;
};

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// From the first step after which the land's scene is loaded until the land is playable, and the whole start-up.
struct Loading {
    double startUpSeconds = 0;
    double landSeconds = 0;
};

Loading LoadUntilPlayable(std::unique_ptr<Playtest::Session>& session, const Playtest::SessionOptions& options) {
    const auto start = Clock::now();
    session = std::make_unique<Playtest::Session>(options);
    App::GameApp& game = session->Game();
    if (!game.LoadStartScene())
        throw std::runtime_error("the start scene did not load: see the log");
    // The land is the scene that is active once it plays; until then, note when each step began and what it ended with.
    std::vector<std::pair<Clock::time_point, std::size_t>> steps;
    const auto& scenes = Engine::Shared<Engine::Scenes>();
    const long frames = std::lround(kReadyTimeoutSeconds / Playtest::Session::kStepSeconds);
    for (long frame = 0; frame < frames && !game.IsPlayable(); ++frame) {
        const auto stepStart = Clock::now();
        session->StepFrame();
        steps.emplace_back(stepStart, scenes.All().size());
    }
    if (!game.IsPlayable())
        throw std::runtime_error(fmt::format("nothing was playable after {} s of game time", kReadyTimeoutSeconds));
    const auto end = Clock::now();
    const std::string land = scenes.Active().Name();
    auto landStart = end;
    // The last step that loaded a scene brought the land in; the scene loaded with `LoadStartScene` needs no step.
    for (std::size_t step = steps.size(); step-- > 0;)
        if (step == 0 || steps[step].second != steps[step - 1].second) {
            landStart = steps[step].first;
            break;
        }
    const auto seconds = [](auto duration) { return std::chrono::duration<double>(duration).count(); };
    Platform::Log::Info("bench: {} is playable", land);
    return {.startUpSeconds = seconds(end - start), .landSeconds = seconds(end - landStart)};
}

// A frame is drawn once the rasteriser has finished the picture, not when the last call is queued. Its own function,
// so that a profiler can be told to look at the measured frames alone.
[[gnu::noinline]] Playtest::Session::Picture DrawFrame(Playtest::Session& session) {
    const Playtest::Session::Picture picture = session.Draw();
    glFinish();
    return picture;
}

Platform::Json Measure(Playtest::Session& session, const BenchOptions& options, const Loading& loading) {
    Platform::Json figures;
    figures["land"] = Engine::Shared<Engine::Scenes>().Active().Name();
    figures["startUpSeconds"] = loading.startUpSeconds;
    figures["loadSeconds"] = loading.landSeconds;

    // The crowd joins once the land is as busy as it gets, and gets half the settling time to spread out.
    Bench::Crowd crowd(options.crowd);
    const auto keepUp = [&crowd] {
        crowd.KeepUp();
        return false;
    };
    session.Run(options.settleSeconds / 2);
    crowd.Grow();
    session.Run(options.settleSeconds / 2, keepUp);
    session.TakeStats();
    session.Run(options.stepSeconds, keepUp);
    const Playtest::Session::FrameStats steps = session.TakeStats();
    figures["stepFrames"] = steps.frames;
    figures["stepMsMedian"] = steps.stepMsMedian;
    figures["stepMsP99"] = steps.stepMsP99;
    figures["rssMb"] = Bench::ResidentMegabytes();
    figures["peakRssMb"] = Bench::PeakResidentMegabytes();
    figures["errors"] = steps.errors;
    figures["population"] = Bench::CountPopulation();
    figures["locked"] = Bench::LockedBuildings();
    figures["unlocked"] = Bench::UnlockedBuildingCount();

    std::vector<double> saveMs;
    for (int save = 0; save < options.saves; ++save) {
        const auto start = Clock::now();
        VornikStudio::SaveManager::Save();
        saveMs.push_back(MsSince(start));
    }
    figures["saveMsMedian"] = Bench::Percentile(saveMs, 0.5);

    // The first drawing makes the window and uploads every mesh and texture: it is not a frame a player waits for.
    if (options.frames > 0) {
        session.Draw();
        std::vector<double> frameMs;
        Engine::Renderer::Stats most;
        for (int frame = 0; frame < options.frames; ++frame) {
            session.StepFrame();
            const auto start = Clock::now();
            const Playtest::Session::Picture picture = DrawFrame(session);
            frameMs.push_back(MsSince(start));
            most.triangles = std::max(most.triangles, picture.stats.triangles);
            most.drawCalls = std::max(most.drawCalls, picture.stats.drawCalls);
        }
        figures["frameMsMedian"] = Bench::Percentile(frameMs, 0.5);
        figures["frameMsP99"] = Bench::Percentile(frameMs, 0.99);
        figures["triangles"] = most.triangles;
        figures["drawCalls"] = most.drawCalls;
        if (!options.picture.empty())
            session.SavePng(options.picture);
    }
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli("Measures the start scene: loading, a simulation step, memory, a save and a drawn frame.",
                 "melvra_land_bench");
    BenchOptions options;
    App::AddLaunchOptions(cli, options.session.launch, App::DataFolderIs::Required);
    cli.add_flag("--buy-everything", options.buyEverything,
                 "Buy every building and hire every worker in the data folder's save, then end");
    cli.add_option("--crowd", options.crowd, "Guests and pile room, this many times the land's own")
        ->check(CLI::Range(1, 16));
    cli.add_option("--settle", options.settleSeconds, "Game seconds run before anything is measured")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", options.stepSeconds, "Game seconds of steps measured")->check(CLI::PositiveNumber);
    cli.add_option("--saves", options.saves, "Full saves measured")->check(CLI::NonNegativeNumber);
    cli.add_option("--frames", options.frames, "Frames drawn and measured")->check(CLI::NonNegativeNumber);
    cli.add_option("--picture", options.picture, "Where to keep the last frame drawn, as a PNG");
    CLI11_PARSE(cli, argc, argv);

    try {
        std::unique_ptr<Playtest::Session> session;
        const Loading loading = LoadUntilPlayable(session, options.session);
        if (options.buyEverything) {
            Bench::BuyEverything();
            session->Game().Quit();
            std::cout << Platform::Json{{"bought", true}}.dump() << std::endl;
            return Platform::Log::ErrorCount() == 0 ? 0 : 1;
        }
        const Platform::Json figures = Measure(*session, options, loading);
        session->Game().Quit();
        std::cout << figures.dump() << std::endl;
    } catch (const std::exception& error) {
        Platform::Log::Error("melvra_land_bench: {}", error.what());
        return 1;
    }
    return Platform::Log::ErrorCount() == 0 ? 0 : 1;
}
