// One playtest run: the real game's start-up over stand-in devices and a simulated clock, stepped at 60 frames a
// second. The commands act on it; it keeps the frame statistics and, only once a shot is asked for, a hidden window
// to draw into.
#pragma once

#include "app/game_app.h"
#include "engine/base/tracked.h"
#include "engine/rendering/renderer.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/window.h"

#include <map>
#include <memory>
#include <stdexcept>

namespace Playtest {

// A command that could not do what it was asked; the message is the answer's "error".
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SessionOptions {
    App::LaunchOptions launch;
    std::filesystem::path remoteFile; // Empty: the game's own defaults.
    std::optional<Platform::DateTime> now;
};

class Session {
public:
    static constexpr float kStepSeconds = 1.0f / 60;

    explicit Session(const SessionOptions& options);
    ~Session();

    App::GameApp& Game() { return *_game; }
    Platform::Host& Host() { return _host; }
    glm::ivec2 ScreenSize() const { return _size; }
    std::uint64_t Seed() const { return _seed; } // Of --seed, for whatever plays by chance.

    // One frame of the game and of the wall clock. In the background only the wall clock moves, as on a phone.
    void StepFrame();
    // Whole frames until `seconds` of game time have passed; `until` may end it sooner. Returns the seconds run.
    double Run(double seconds, const std::function<bool()>& until = {});

    // The app in the background, and back.
    void SetInBackground(bool isInBackground);
    bool IsInBackground() const { return _isInBackground; }
    void JumpClock(double seconds) { _clock->Advance(seconds); }

    // A frame drawn as it stands, and how long the drawing took.
    struct Picture {
        Engine::Renderer::Stats stats;
        double ms = 0;
    };
    Picture Draw();
    void SavePng(const std::filesystem::path& file) const;

    // Since the last call.
    struct FrameStats {
        int frames = 0;
        double stepMsMedian = 0;
        double stepMsP99 = 0;
        int errors = 0;
    };
    FrameStats TakeStats();
    // The content paths of the sounds played, each once, in the order first played.
    std::vector<std::string> TakeSounds();

    // What the autoplayer could not walk to, by object id and spot, and the unscaled time until which it is left
    // alone: kept from one play to the next, as a tour plays in short slices and a walk stuck in one would otherwise
    // be tried afresh in every one after it.
    std::map<std::pair<int, int>, double>& PlacesLeftAlone() { return _placesLeftAlone; }

private:
    // Owns the subscription to what the mixer plays; a name is kept once, so an unasked log stays small.
    struct Heard : Engine::Tracked {
        std::vector<std::string> sounds;
    };

    Platform::Host _host;
    glm::ivec2 _size;
    std::uint64_t _seed;
    Platform::SimulatedClock* _clock = nullptr;
    std::unique_ptr<App::GameApp> _game;
    bool _isInBackground = false;
    std::vector<double> _stepMs;
    int _errorsAtLastStats = 0;
    Heard _heard;
    std::map<std::pair<int, int>, double> _placesLeftAlone;
    // Made at the first shot; the renderer ends before the window.
    std::unique_ptr<Platform::Window> _window;
    std::unique_ptr<Engine::Renderer> _renderer;
};

} // namespace Playtest
