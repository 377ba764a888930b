// Timed logic that reads top to bottom. A function returning `Routine` does nothing until a component starts it
// (`Component::Start`) or another routine awaits it; then it runs at once to its first wait.
// Take arguments by value (`Ref<T>`, never `T&`), and never write a routine as a lambda with captures.
// A routine that is a method of a tracked class ends, with whatever awaits it, when that instance is gone.
#pragma once

#include "engine/base/tracked.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace Engine {

class Fiber;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        template <std::derived_from<Tracked> Self>
        promise_type(Self& self, auto&...) : instance(self.GetLife()), isMethod(true) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Fiber* fiber = nullptr;
        std::exception_ptr error;
        Life instance;
        bool isMethod = false;
    };

    Routine() = default; // Nothing to do; awaiting it goes straight on.
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame)
            _frame.destroy();
    }

    bool await_ready() const { return !_frame; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Fiber;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

// Something a routine waits for. Other awaitables return one of these from their `operator co_await`.
class [[nodiscard]] Wait {
public:
    enum class Kind { Frame, Seconds, RealSeconds, Condition };

    Wait(Kind kind, float seconds, std::function<bool()> condition = {})
        : _kind(kind), _seconds(seconds), _condition(std::move(condition)) {}

    bool await_ready() const { return _kind == Kind::Condition && _condition(); }
    void await_suspend(Routine::Frame waiter);
    void await_resume() const {}

private:
    friend class Fiber;
    Kind _kind;
    float _seconds;
    std::function<bool()> _condition;
};

// Timed waits always last until a later frame, even for 0 seconds.
Wait NextFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);             // Ignores the time scale.
Wait Until(std::function<bool()> condition); // Goes straight on if it already holds; asked once a frame.

// A started routine. Dropping the handle leaves it running; awaiting it waits until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : _fiber(std::move(fiber)) {}

    bool IsRunning() const;
    void Stop(); // A routine that stops itself runs on to its next wait.
    Wait operator co_await() const;

private:
    std::weak_ptr<Fiber> _fiber;
};

} // namespace Engine
