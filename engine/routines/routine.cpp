/*
 * Runs coroutines as stacks of frames, one stack to a fiber. Starting a fiber resumes its routine
 * at once. An awaited routine is pushed and run in the same loop, while a Wait is noted in the
 * fiber and ends the loop. Routines::Step then polls the fibers, and one whose wait is over
 * resumes its innermost routine. Fibers end when their stack empties, when they are stopped, or
 * when the owner or the instance behind a stacked method is gone.
 */
#include "engine/routines/routine.h"

#include "engine/routines/fiber.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/time.h"

#include <stdexcept>

namespace Engine {
namespace {

// Frame times are sums of floats, so a wait that is due by a hair's breadth is over.
constexpr double kTimeTolerance = 1e-6; // seconds

} // namespace

// Nothing is resumed here: control returns to Fiber::Resume, which sees a new innermost frame and
// runs it next.
void Routine::await_suspend(Frame caller) {
    Fiber* fiber = caller.promise().fiber;
    _frame.promise().fiber = fiber;
    fiber->Push(_frame);
}

// The awaited routine has ended; a failure in it goes on up to the routine that awaited it.
void Routine::await_resume() const {
    if (_frame && _frame.promise().error)
        std::rethrow_exception(_frame.promise().error);
}

void Wait::await_suspend(Routine::Frame waiter) {
    waiter.promise().fiber->Await(*this);
}

Wait NextFrame() {
    return {Wait::Kind::Frame, 0};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<Fiber> fiber = _fiber.lock();
    return fiber && fiber->IsRunning();
}

void RoutineHandle::Stop() {
    if (const std::shared_ptr<Fiber> fiber = _fiber.lock())
        fiber->Stop();
}

Wait RoutineHandle::operator co_await() const {
    // The condition holds a weak pointer, so waiting for a fiber does not keep it alive; one that
    // has been dropped counts as ended.
    return Until([fiber = _fiber] {
        const std::shared_ptr<Fiber> running = fiber.lock();
        return !running || !running->IsRunning();
    });
}

RoutineHandle Fiber::Start(Routine routine, const Tracked& owner) {
    if (!routine._frame)
        return {};
    auto fiber = std::make_shared<Fiber>(std::move(routine), owner);
    Shared<Routines>().Add(fiber);
    fiber->Resume();
    return RoutineHandle(fiber);
}

Fiber::Fiber(Routine routine, const Tracked& owner)
    : _outermost(std::move(routine)), _owner(owner.GetLife()), _culprit(&owner) {
    _outermost._frame.promise().fiber = this;
    _stack.push_back(_outermost._frame);
}

Fiber::~Fiber() = default;

// A routine that stops itself runs on to its next wait.
void Fiber::Stop() {
    // A coroutine's frame must not be destroyed while it is executing, so during a resume only the
    // flag is set and Resume calls End once control is back.
    _stopped = true;
    if (!_resuming)
        End();
}

void Fiber::Await(const Wait& wait) {
    _wait = &wait;
    _waitFrame = Time::Frame();
    _waitEnds = wait._seconds + (wait._kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now());
}

void Fiber::Poll() {
    if (!IsRunning() || _resuming)
        return;
    if (!IsOwned())
        return End();
    // A condition that throws ends the fiber here; the exception is reported and is not passed
    // into the waiting routine.
    try {
        if (!IsWaitOver())
            return;
    } catch (...) {
        Report(std::current_exception());
        return End();
    }
    Resume();
}

bool Fiber::IsOwned() const {
    if (!_owner.IsAlive())
        return false;
    return std::ranges::all_of(_stack, [](Routine::Frame routine) {
        const Routine::promise_type& promise = routine.promise();
        return !promise.isMethod || promise.instance.IsAlive();
    });
}

// Every wait lasts into a later frame; a condition that already held never got here.
bool Fiber::IsWaitOver() const {
    // Seconds(0) awaited in frame 10 is due at once by the clock, yet this test holds it until
    // frame 11.
    if (!_wait || Time::Frame() <= _waitFrame)
        return false;
    switch (_wait->_kind) {
    case Wait::Kind::Frame: return true;
    case Wait::Kind::Seconds: return Time::Now() + kTimeTolerance >= _waitEnds;
    case Wait::Kind::RealSeconds: return Time::RealNow() + kTimeTolerance >= _waitEnds;
    case Wait::Kind::Condition: return _wait->_condition();
    }
    return false;
}

void Fiber::Resume() {
    _resuming = true;
    // Ownership is checked before each resume, because the code just run may have destroyed the
    // owner or an instance further up the stack.
    while (!_stopped && !_stack.empty() && IsOwned()) {
        const Routine::Frame innermost = _stack.back();
        _wait = nullptr;
        innermost.resume();
        if (_stopped)
            break;
        if (!innermost.done()) {
            if (_stack.back() != innermost)
                continue; // It awaits a routine, which runs at once.
            if (_wait)
                break;
            Report(std::make_exception_ptr(std::logic_error("a routine awaited something other than a wait")));
            break;
        }
        // The outermost routine has no awaiter to rethrow its error, so it is reported here. An
        // inner one's error stays in its promise until await_resume rethrows it in the caller.
        if (_stack.size() == 1) {
            if (innermost.promise().error)
                Report(innermost.promise().error);
            _stack.clear();
            break;
        }
        _stack.pop_back(); // The routine that awaited it goes on.
    }
    _resuming = false;
    if (_stopped || !_wait || !IsOwned())
        End();
}

void Fiber::Report(std::exception_ptr error) const {
    const Tracked* culprit = _owner.IsAlive() ? _culprit : nullptr;
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& failure) {
        ReportFailure(culprit, failure);
    } catch (...) {
        ReportFailure(culprit, std::runtime_error("a routine threw something that is not an exception"));
    }
}

// Destroying the outermost routine destroys those it awaits, whose frames it holds.
void Fiber::End() {
    _stopped = true;
    _stack.clear();
    _wait = nullptr;
    // Moving the routine out first means that a destructor in its frames which leads back to End
    // finds _outermost already empty.
    Routine ended = std::move(_outermost);
}

void Routines::Step() {
    // The count is taken beforehand, so fibers started during this pass are first polled in a
    // later one. Indexing and the copied pointer withstand the vector growing.
    for (std::size_t i = 0, count = _fibers.size(); i < count; ++i) {
        const std::shared_ptr<Fiber> fiber = _fibers[i];
        fiber->Poll();
    }
    std::erase_if(_fibers, [](const auto& fiber) { return !fiber->IsRunning(); });
}

} // namespace Engine
