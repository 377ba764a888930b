// A started routine: the routines that await one another, innermost last, and what the innermost waits for.
// `Routines` keeps every fiber and asks each once a frame whether its wait is over. For the engine's own sources;
// game code starts routines with `Component::Start`.
#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/world.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Fiber {
public:
    // Runs `routine` at once to its first wait. It ends early, without a word, when `owner` is gone.
    static RoutineHandle Start(Routine routine, const Tracked& owner);

    Fiber(Routine routine, const Tracked& owner);
    Fiber(const Fiber&) = delete;
    ~Fiber();

    bool IsRunning() const { return !_stopped && !_stack.empty(); }
    void Stop();

    // From the awaiters: the innermost routine awaits another, or waits.
    void Push(Routine::Frame routine) { _stack.push_back(routine); }
    void Await(const Wait& wait);

    // Goes on if the wait is over.
    void Poll();

private:
    bool IsOwned() const;
    bool IsWaitOver() const;
    void Resume();
    void Report(std::exception_ptr error) const;
    void End();

    Routine _outermost;
    std::vector<Routine::Frame> _stack;
    Life _owner;
    const Tracked* _culprit;     // The owner, while it lives.
    const Wait* _wait = nullptr; // Lives in the waiting routine's frame.
    double _waitEnds = 0;
    std::int64_t _waitFrame = 0;
    bool _resuming = false;
    bool _stopped = false;
};

class Routines final : public System {
public:
    Routines() : System(Phase::Routines) {}

    void Add(std::shared_ptr<Fiber> fiber) { _fibers.push_back(std::move(fiber)); }
    void Step() override;

private:
    std::vector<std::shared_ptr<Fiber>> _fibers; // In the order they started.
};

} // namespace Engine
