// The game in a window: drag anywhere for the joystick, or steer with the arrow keys or WASD.
#include "app/command_line.h"
#include "app/frame_pacer.h"
#include "app/game_app.h"
#include "engine/content/content.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/world.h"
#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/speaker.h"
#include "platform/stand_ins.h"
#include "platform/window.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>

namespace {

// Loads every asset, template and scene, and prints one line for each mistake.
int CheckContent(const App::LaunchOptions& options) {
    Platform::Host host;
    Platform::ProvideStandIns(host);
    App::GameApp game(host, options);
    const std::vector<std::string> mistakes = Engine::Shared<Engine::Content>().CheckAll();
    for (const std::string& mistake : mistakes)
        fmt::print("{}\n", mistake);
    // The verdict goes to stderr, apart from the mistakes on stdout, so that a script can read or
    // count those by themselves. The exit status tells the result too.
    if (mistakes.empty()) {
        fmt::print(stderr, "the content has no mistakes\n");
        return 0;
    }
    fmt::print(stderr, "the content has {} mistake{}\n", mistakes.size(), mistakes.size() == 1 ? "" : "s");
    return 1;
}

// Tells the world whenever the window gains or loses focus, or goes to the background and back.
class WindowWatch {
public:
    explicit WindowWatch(Platform::Host& host) : _host(host) {}

    // Takes the status of every pass of the loop but acts only on what differs from the last one,
    // so the world hears of each change once.
    void Follow(const Platform::Window::Status& status) {
        Engine::World& world = Engine::World::Current();
        if (status.hasFocus != _last.hasFocus) {
            // Held keys are let go before the world hears of the loss, as their release may go to
            // another window and never arrive here.
            if (!status.hasFocus)
                _host.Get<Platform::Input>().ReleaseAll();
            world.SetFocused(status.hasFocus);
        }
        if (status.isInBackground != _last.isInBackground) {
            // The speaker is optional, so it is looked up with Find and skipped when there is
            // none.
            if (auto* speaker = _host.Find<Platform::Speaker>())
                speaker->SetSuspended(status.isInBackground);
            world.SetPaused(status.isInBackground);
        }
        _last = status;
    }

private:
    Platform::Host& _host;
    Platform::Window::Status _last;
};

int Play(const App::LaunchOptions& options) {
    // The window outlives the input and haptics that it offers, and the renderer ends before both.
    Platform::Window window("Melvra", options.size, Platform::Window::Kind::OnScreen);
    Platform::Host host;
    window.ProvideDevices(host);
    host.Provide<Platform::Clock, Platform::SystemClock>();
    host.Provide<Platform::Links, Platform::SystemLinks>();
    Platform::ProvideSystemSpeaker(host);

    App::GameApp game(host, options);
    // Must come after GameApp's constructor, which puts the Preferences read here into the host.
    host.Provide<Platform::DeviceInfo>(Platform::DeviceInfo::Detect(host.Get<Platform::Preferences>()));
    // The result is not needed: a failure is already logged, and the loop runs on without a scene.
    game.LoadStartScene();
    Engine::Renderer renderer;

    Platform::Input& input = host.Get<Platform::Input>();
    WindowWatch watch(host);
    App::FramePacer pacer;
    const auto start = std::chrono::steady_clock::now();
    long frames = 0;
    for (;;) {
        const Platform::Window::Status status = window.Pump(input);
        // Comes before the test for closing, so that a change of focus in the last pass still
        // reaches the world.
        watch.Follow(status);
        if (status.isClosing || game.World().IsQuitRequested())
            break;
        // Also called while in the background. The sleep keeps the loop from spinning there, and
        // the pacer's clock moves on, so the first frame after the return does not measure the
        // whole time away.
        const float seconds = pacer.NextFrame();
        if (status.isInBackground)
            continue;
        game.Step(seconds);
        renderer.Draw(window.PixelSize());
        window.Present();
        ++frames;
    }
    // Time in the background is part of these seconds, while the frames skipped there are not
    // counted.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Platform::Log::Info("closing after {} frames in {:.1f} s: the game saves as it loses focus and pauses", frames,
                        seconds);
    // Both ways out of the loop, a closing window and a quit that the world asks for, come through
    // here while the window and the host still stand.
    game.Quit();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli("Melvra: run a farm and its café, from one field to three lands.", "melvra");
    App::LaunchOptions options;
    App::AddLaunchOptions(cli, options, App::DataFolderIs::Optional);
    bool checkContent = false;
    cli.add_flag("--check-content", checkContent,
                 "Load all the content without playing; print one line for each mistake, and fail on any");
    // Returns from main by itself on a bad option or on --help, before any window opens.
    CLI11_PARSE(cli, argc, argv);

    try {
        // An exception from either mode ends as one line on stderr and status 1, the same status
        // as a check that found mistakes.
        return checkContent ? CheckContent(options) : Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "melvra: {}\n", error.what());
        return 1;
    }
}
