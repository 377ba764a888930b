#include "engine/scene/world.h"

#include "engine/content/content.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/random.h"
#include "engine/scene/scenes.h"

#include <stdexcept>

namespace Engine {
namespace {

// A slow frame is caught up on by at most this many physics steps; the rest of its time is dropped.
constexpr int kMostPhysicsStepsPerFrame = 10;
// Frame times are sums of floats, so a step that is due by a hair's breadth is taken.
constexpr double kStepTolerance = 1e-6; // seconds

World* current = nullptr;

// Stands in as the owner of posted actions that have none, and never goes away.
const Tracked& Unowned() {
    static const Tracked forever;
    return forever;
}

} // namespace

World::World(Platform::Host& host, const TypeRegistry& types, Options options) : _host(host) {
    if (current)
        throw std::logic_error("a World is already running; there is one at a time");
    current = this;
    try {
        Get<Lifecycle>();
        Get<FrameClock>();
        Random::Seed(options.seed);
        Get<Content>().Open(types, std::move(options.contentFolders));
        Get<Scenes>();
    } catch (...) {
        current = nullptr;
        throw;
    }
}

World::~World() {
    Guarded(nullptr, [this] { Get<Scenes>().UnloadAll(); });
    _systems.clear();
    _posted.clear();
    // Later arrivals may use earlier ones as they go, so they end first.
    while (!_kept.empty()) {
        std::shared_ptr<void> value = std::move(_kept.back().value);
        _slots[_kept.back().slot] = nullptr;
        _kept.pop_back();
        value.reset();
    }
    current = nullptr;
}

World& World::Current() {
    if (!current)
        throw std::logic_error("no World is running");
    return *current;
}

void World::Step(float realSeconds) {
    FrameClock& clock = Get<FrameClock>();
    Lifecycle& lifecycle = Get<Lifecycle>();
    clock.Advance(realSeconds);

    for (auto& [owner, action] : std::exchange(_posted, {}))
        if (owner.IsAlive())
            Guarded(nullptr, action);
    lifecycle.RunStarts();
    Run(System::Phase::Input);

    for (int step = 0; step < kMostPhysicsStepsPerFrame && clock.physicsOwed >= Time::kPhysicsStep - kStepTolerance;
         ++step) {
        clock.physicsOwed -= Time::kPhysicsStep;
        clock.inPhysicsStep = true;
        lifecycle.RunPhysicsStep();
        Run(System::Phase::Physics);
        clock.inPhysicsStep = false;
    }
    clock.physicsOwed = std::min<double>(clock.physicsOwed, Time::kPhysicsStep);

    lifecycle.RunStarts();
    lifecycle.RunUpdate();
    Run(System::Phase::Routines);
    Run(System::Phase::Tweens);
    Run(System::Phase::Movement);
    Run(System::Phase::Animation);
    lifecycle.RunLateUpdate();
    Run(System::Phase::Cameras);
    Run(System::Phase::Presentation);
    Run(System::Phase::EndOfFrame);
    lifecycle.DestroyDoomed();
}

void World::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused)
        Lifecycle::SendPause(paused);
}

void World::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused)
        Lifecycle::SendFocus(focused);
}

void World::Quit() {
    if (std::exchange(_quitting, true))
        return;
    SetFocused(false);
    SetPaused(true);
    Lifecycle::SendQuit();
}

void World::Post(const Tracked* owner, std::function<void()> action) {
    _posted.emplace_back((owner ? *owner : Unowned()).GetLife(), std::move(action));
}

std::size_t World::NextSlot() {
    static std::size_t count = 0;
    return count++;
}

void World::Keep(std::size_t slot, std::shared_ptr<void> value) {
    if (slot >= _slots.size())
        _slots.resize(slot + 1);
    _slots[slot] = value.get();
    _kept.push_back({slot, std::move(value)});
}

// Systems that join during the phase take part in it.
void World::Run(System::Phase phase) {
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        System* system = _systems[i];
        if (system->GetPhase() == phase)
            Guarded(system, [system] { system->Step(); });
    }
}

} // namespace Engine
