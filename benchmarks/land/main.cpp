// Measures the land that the game starts in as a player meets it: how long the land takes to load and wire, a
// simulation step with nothing drawn, the memory held, one full save, and a drawn frame of the start view and of the
// busy café. Prints one JSON object; ./bench runs it on each land fully built and sets the figures beside their
// targets.
#include "benchmarks/land/built_land.h"
#include "benchmarks/land/crowd.h"
#include "benchmarks/land/figures.h"
#include "benchmarks/land/thick_dust.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/joystick.h"
#include "framework/idle/economy/save_manager.h"
#include "platform/log.h"
#include "tests/playtest/session.h"
#include "tests/playtest/steering.h"
#include "tests/playtest/travel.h"

#include <CLI/CLI.hpp>
#include <GLES3/gl3.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <iostream>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kReadyTimeoutSeconds = 60;
// Where the player stands to see the café at its busiest, how long the walk there may take, and how long the camera is
// given to settle once there.
constexpr Engine::Vec3 kCafeView{6, 0, 6};
constexpr double kLongestWalkSeconds = 60;
constexpr double kCafeSettleSeconds = 2;
constexpr int kUnmeasuredFrames = 30; // Before each view's measured ones.

struct BenchOptions {
    Playtest::SessionOptions session;
    bool buyEverything = false;
    bool isDusty = false;
    std::string land; // Empty: the land that the game starts in.
    int crowd = 1;
    double settleSeconds = 120; // Of game time before anything is measured: guests arrive, piles fill.
    double stepSeconds = 60;
    int saves = 50;
    int frames = 30;
    std::filesystem::path picture;
    std::filesystem::path cafePicture;
};

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double CpuMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The CPU time that the calling thread has spent: on a shared machine, steadier than the clock.
double ThreadCpuMs() {
    return CpuMs(CLOCK_THREAD_CPUTIME_ID);
}

// The CPU time of all the process's threads: less the main thread's, what the rasteriser's threads spent shading
// pixels, which the clock hides while they work side by side on a machine that has cores to spare.
double ProcessCpuMs() {
    return CpuMs(CLOCK_PROCESS_CPUTIME_ID);
}

// From the first step after which the land's scene is loaded until the land is playable, and the whole start-up,
// with the trip there for a land that the game does not start in.
struct Loading {
    double startUpSeconds = 0;
    double landSeconds = 0;
};

double SecondsOf(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// Steps until `isDone`, noting when each step began and how many scenes it ended with: the last step that loaded a
// scene brought the land in, and the land's loading lasts from then to the end. Returns those seconds.
double StepUntilLoaded(Playtest::Session& session, const std::function<bool()>& isDone, std::string_view what) {
    std::vector<std::pair<Clock::time_point, std::size_t>> steps;
    const auto& scenes = Engine::Shared<Engine::Scenes>();
    const long frames = std::lround(kReadyTimeoutSeconds / Playtest::Session::kStepSeconds);
    for (long frame = 0; frame < frames && !isDone(); ++frame) {
        const auto stepStart = Clock::now();
        session.StepFrame();
        steps.emplace_back(stepStart, scenes.All().size());
    }
    if (!isDone())
        throw std::runtime_error(fmt::format("{} after {} s of game time", what, kReadyTimeoutSeconds));
    const auto end = Clock::now();
    auto landStart = end;
    // A scene loaded before the first step, as `LoadStartScene` loads one, counts from the first step.
    for (std::size_t step = steps.size(); step-- > 0;)
        if (step == 0 || steps[step].second != steps[step - 1].second) {
            landStart = steps[step].first;
            break;
        }
    return SecondsOf(end - landStart);
}

// Starts the game and, when `land` names another than the one it starts in, travels there.
Loading LoadUntilPlayable(std::unique_ptr<Playtest::Session>& session, const Playtest::SessionOptions& options,
                          const std::string& land) {
    const auto start = Clock::now();
    session = std::make_unique<Playtest::Session>(options);
    App::GameApp& game = session->Game();
    if (!game.LoadStartScene())
        throw std::runtime_error("the start scene did not load: see the log");
    const auto isPlayable = [&game] { return game.IsPlayable(); };
    Loading loading{.landSeconds = StepUntilLoaded(*session, isPlayable, "nothing was playable")};
    if (!land.empty() && Engine::Shared<Engine::Scenes>().Active().Name() != land)
        loading.landSeconds =
            StepUntilLoaded(*session, Playtest::BeginTravel(*session, land), fmt::format("{} was not playable", land));
    loading.startUpSeconds = SecondsOf(Clock::now() - start);
    Platform::Log::Info("bench: {} is playable", Engine::Shared<Engine::Scenes>().Active().Name());
    return loading;
}

// A frame is drawn once the rasteriser has finished the picture, not when the last call is queued. Its own function,
// so that a profiler can be told to look at the measured frames alone.
[[gnu::noinline]] Playtest::Session::Picture DrawFrame(Playtest::Session& session) {
    const Playtest::Session::Picture picture = session.Draw();
    glFinish();
    return picture;
}

// Draws frames a step apart as a player's screen would, unmeasured, so that a view is measured as it goes on being
// drawn: with its meshes uploaded and the shadows of what stands still drawn.
void DrawForAWhile(Playtest::Session& session) {
    for (int frame = 0; frame < kUnmeasuredFrames; ++frame) {
        session.StepFrame();
        session.Draw();
    }
}

// Draws `frames` frames, a step apart, and sums them up; keeps the last as a PNG if `picture` is given.
Platform::Json MeasureFrames(Playtest::Session& session, int frames, const std::filesystem::path& picture) {
    std::vector<double> frameMs, mainThreadMs, otherThreadsMs;
    Engine::Renderer::Stats most;
    // Most frames add only what moves to the shadows of what stands still, which are drawn again now and then: the
    // shadow pass of a frame in the middle tells more than the largest.
    std::vector<double> shadowTriangles, shadowDrawCalls;
    for (int frame = 0; frame < frames; ++frame) {
        session.StepFrame();
        const auto start = Clock::now();
        const double startCpu = ThreadCpuMs(), startProcessCpu = ProcessCpuMs();
        const Playtest::Session::Picture drawn = DrawFrame(session);
        frameMs.push_back(MsSince(start));
        const double mainCpu = ThreadCpuMs() - startCpu;
        mainThreadMs.push_back(mainCpu);
        otherThreadsMs.push_back(ProcessCpuMs() - startProcessCpu - mainCpu);
        most.triangles = std::max(most.triangles, drawn.stats.triangles);
        most.drawCalls = std::max(most.drawCalls, drawn.stats.drawCalls);
        shadowTriangles.push_back(drawn.stats.shadowTriangles);
        shadowDrawCalls.push_back(drawn.stats.shadowDrawCalls);
    }
    if (!picture.empty())
        session.SavePng(picture);
    return {{"frameMsMedian", Bench::Percentile(frameMs, 0.5)},
            {"frameMsP99", Bench::Percentile(frameMs, 0.99)},
            {"mainThreadMsMedian", Bench::Percentile(mainThreadMs, 0.5)},
            {"otherThreadsMsMedian", Bench::Percentile(otherThreadsMs, 0.5)},
            {"triangles", most.triangles},
            {"drawCalls", most.drawCalls},
            {"shadowTriangles", std::lround(Bench::Percentile(shadowTriangles, 0.5))},
            {"shadowDrawCalls", std::lround(Bench::Percentile(shadowDrawCalls, 0.5))}};
}

// Steers the player there by joystick, as a player would, and lets go.
void WalkTo(Playtest::Session& session, Engine::Vec3 target) {
    Engine::Object* player = Engine::FindWithTag("Player");
    if (!player)
        throw std::runtime_error("there is no player to walk to the café");
    Playtest::Route route(target);
    const long most = std::lround(kLongestWalkSeconds / Playtest::Session::kStepSeconds);
    for (long frame = 0; frame < most && !route.IsOver(player->Position()); ++frame) {
        const Engine::Vec2 axes = Playtest::StickTowards(route.Next(player->Position()) - player->Position());
        Engine::Joystick::Hold(axes.x, axes.y);
        session.StepFrame();
    }
    Engine::Joystick::Hold(0, 0);
}

Platform::Json Measure(Playtest::Session& session, const BenchOptions& options, const Loading& loading) {
    Platform::Json figures;
    figures["land"] = Engine::Shared<Engine::Scenes>().Active().Name();
    figures["startUpSeconds"] = loading.startUpSeconds;
    figures["loadSeconds"] = loading.landSeconds;

    // The crowd joins once the land is as busy as it gets, and gets half the settling time to spread out.
    Bench::Crowd crowd(options.crowd);
    if (options.isDusty)
        figures["dusty"] = Bench::ThickenDust();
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
        DrawForAWhile(session);
        figures.update(MeasureFrames(session, options.frames, options.picture));
        // The busiest view of the land: the café with its tables full and its queue, seen from among the tables.
        WalkTo(session, kCafeView);
        session.Run(kCafeSettleSeconds);
        DrawForAWhile(session);
        figures["cafe"] = MeasureFrames(session, options.frames, options.cafePicture);
    }
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli("Measures a land: loading, a simulation step, memory, a save and a drawn frame.", "melvra_land_bench");
    BenchOptions options;
    App::AddLaunchOptions(cli, options.session.launch, App::DataFolderIs::Required);
    cli.add_flag("--buy-everything", options.buyEverything,
                 "Buy every building and hire every worker in the data folder's save, then end");
    cli.add_option("--land", options.land,
                   "The land to measure or to build, travelled to when the game starts in another");
    cli.add_flag("--dust", options.isDusty, "Measure the land fully dusty, its trash lying and the vacuum at work");
    cli.add_option("--crowd", options.crowd, "Guests and pile room, this many times the land's own")
        ->check(CLI::Range(1, 16));
    cli.add_option("--settle", options.settleSeconds, "Game seconds run before anything is measured")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", options.stepSeconds, "Game seconds of steps measured")->check(CLI::PositiveNumber);
    cli.add_option("--saves", options.saves, "Full saves measured")->check(CLI::NonNegativeNumber);
    cli.add_option("--frames", options.frames, "Frames drawn and measured")->check(CLI::NonNegativeNumber);
    cli.add_option("--picture", options.picture, "Where to keep the last frame drawn, as a PNG");
    cli.add_option("--cafe-picture", options.cafePicture, "Where to keep the last frame drawn of the busy café");
    CLI11_PARSE(cli, argc, argv);

    try {
        std::unique_ptr<Playtest::Session> session;
        const Loading loading = LoadUntilPlayable(session, options.session, options.land);
        if (options.buyEverything) {
            Bench::BuyEverything();
            session->Game().Quit();
            std::cout << Platform::Json{{"bought", true}}.dump() << std::endl;
            return Platform::Log::ErrorCount() == 0 ? 0 : 1;
        }
        Platform::Json figures = Measure(*session, options, loading);
        session->Game().Quit();
        // The figures stand whatever the game logged; the count says whether to read the log.
        figures["errorsLogged"] = Platform::Log::ErrorCount();
        std::cout << figures.dump() << std::endl;
        return 0;
    } catch (const std::exception& error) {
        Platform::Log::Error("melvra_land_bench: {}", error.what());
        return 1;
    }
    return Platform::Log::ErrorCount() == 0 ? 0 : 1;
}
