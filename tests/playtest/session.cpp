#include "tests/playtest/session.h"

#include "engine/audio/mixer.h"
#include "engine/audio/sound.h"
#include "engine/scene/world.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "platform/stand_ins.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace Playtest {
namespace {

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    // Nearest rank, counted from zero: a share of 0.99 over 150 values gives 148.5, rounded up to
    // 149, so index 148. The values come by copy because nth_element reorders them.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>(std::min(rank, values.size() - 1));
    std::nth_element(values.begin(), nth, values.end());
    return *nth;
}

} // namespace

Session::Session(const SessionOptions& options) : _size(options.launch.size), _seed(options.launch.seed) {
    Platform::ProvideStandIns(_host, options.now.value_or(Platform::SimulatedClock::kDefaultStart));
    _clock = &_host.Get<Platform::SimulatedClock>();
    _host.Get<Platform::Input>().SetScreenSize(_size);
    if (!options.remoteFile.empty()) {
        const std::string text = Platform::ReadFile(options.remoteFile);
        try {
            _host.Provide<Platform::RemoteConfigSource, Platform::LocalRemoteConfig>(Platform::ParseRemoteValues(text));
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(fmt::format("--remote {}: {}", options.remoteFile.string(), error.what()));
        }
    }
    _game = std::make_unique<App::GameApp>(_host, options.launch);
    // Taken after the game is built, so errors logged during start-up stay out of the first
    // statistics.
    _errorsAtLastStats = Platform::Log::ErrorCount();
    Engine::Shared<Engine::Mixer>().onPlayed.Subscribe(&_heard, [this](const Engine::Sound& sound) {
        if (std::ranges::find(_heard.sounds, sound.Path()) == _heard.sounds.end())
            _heard.sounds.push_back(sound.Path());
    });
}

Session::~Session() {
    // Members end in reverse order of declaration, which would take the window away before the
    // game. Resetting both here lets them end while the window still stands.
    _renderer.reset();
    _game.reset();
}

void Session::StepFrame() {
    _clock->Advance(kStepSeconds);
    if (_isInBackground)
        return;
    // Real time, not the simulated clock: this measures what the step costs.
    const auto start = std::chrono::steady_clock::now();
    _game->Step(kStepSeconds);
    _stepMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

double Session::Run(double seconds, const std::function<bool()>& until) {
    // Rounded to the nearest frame: 0.5 seconds is 30 frames, 0.01 is one. `until` is asked before
    // each frame, so a condition that already holds runs none.
    const auto frames = static_cast<long>(std::llround(seconds / kStepSeconds));
    long frame = 0;
    for (; frame < frames && !(until && until()); ++frame)
        StepFrame();
    return static_cast<double>(frame) * kStepSeconds;
}

void Session::SetInBackground(bool isInBackground) {
    if (isInBackground == _isInBackground)
        return;
    Engine::World& world = _game->World();
    if (isInBackground) {
        // Held input is let go while the world still has focus and runs.
        _host.Get<Platform::Input>().ReleaseAll();
        world.SetFocused(false);
        world.SetPaused(true);
    } else {
        world.SetPaused(false);
        world.SetFocused(true);
    }
    _isInBackground = isInBackground;
}

Session::Picture Session::Draw() {
    // Made outside the timed part, so the first picture's time leaves out this set-up.
    if (!_window) {
        _window = std::make_unique<Platform::Window>("Melvra playtest", _size, Platform::Window::Kind::Offscreen);
        _renderer = std::make_unique<Engine::Renderer>();
    }
    const auto start = std::chrono::steady_clock::now();
    Picture picture{.stats = _renderer->Draw(_size)};
    picture.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return picture;
}

void Session::SavePng(const std::filesystem::path& file) const {
    // Needs an earlier Draw, which makes the renderer.
    _renderer->SavePng(file);
}

Session::FrameStats Session::TakeStats() {
    const int errors = Platform::Log::ErrorCount();
    FrameStats stats{.frames = static_cast<int>(_stepMs.size()),
                     .stepMsMedian = Percentile(_stepMs, 0.5),
                     .stepMsP99 = Percentile(_stepMs, 0.99),
                     .errors = errors - _errorsAtLastStats};
    _stepMs.clear();
    _errorsAtLastStats = errors;
    return stats;
}

std::vector<std::string> Session::TakeSounds() {
    return std::exchange(_heard.sounds, {});
}

} // namespace Playtest
