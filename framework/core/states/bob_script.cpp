/*
 * Shows the state machine at work with states that mostly write to the log. OnCreate builds the
 * machine and its transitions, HandlersOf supplies what each state does, and OnUpdate turns key
 * presses into transitions. Attack is the one state that ends by itself, going back to where it
 * was entered from.
 */
#include "framework/core/states/bob_script.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "platform/input.h"

namespace VornikStudio {
namespace {

using Platform::Key;

constexpr float kAttackSeconds = 1;

bool WasPressed(Key key) {
    return Service<Platform::Input>().WasPressed(key);
}

auto Saying(std::string_view line) {
    // Accepts any arguments, so it fits every kind of handler. It keeps a view, so the line must
    // outlive the handler, as a literal does.
    return [line](auto...) { Platform::Log::Info("{}", line); };
}

void EnterStart(BobStates previous) {
    if (previous == BobStates::Die)
        Platform::Log::Info("I am back from the dead");
    Platform::Log::Info("Starting Bob");
}

} // namespace

void BobScript::OnCreate() {
    using enum BobStates;
    // Must come first: transitions are refused while no states exist.
    InitializeFiniteStateMachine(Start);
    AddTransitionsToState(Start, {Walk});
    AddTransitionsToState(Walk, {Run, Attack, Pause, Die});
    AddTransitionsToState(Run, {Walk, Attack, Pause, Die});
    AddTransitionsToState(Attack, {Walk, Run, Pause, Die});
    AddTransitionsToState(Pause, {Walk, Attack, Run});
    AddTransitionsToState(Die, {Start});
}

void BobScript::OnUpdate() {
    using enum BobStates;
    // Runs before the keys below are read, so a state they enter gets its first update in the next
    // frame.
    FiniteStateMachine::OnUpdate();
    if (WasPressed(Key::P) && CurrentState() != Pause)
        ChangeCurrentState(Pause);
    // Keys pressed in the same frame are tried in this order, each from the state the last one
    // left: W and A together take Start through Walk to Attack.
    for (const auto& [key, state] : {std::pair(Key::W, Walk), {Key::A, Attack}, {Key::R, Run}, {Key::D, Die}})
        if (WasPressed(key))
            ChangeCurrentState(state);
}

BobScript::Handlers BobScript::HandlersOf(BobStates state) {
    switch (state) {
    case BobStates::Start: return {.enter = EnterStart};
    case BobStates::Walk:
        return {.enter = Saying("Setting walk"),
                .update = Saying("I am walking"),
                .physicsStep = Saying("Physics calculations also")};
    case BobStates::Run: return {.enter = Saying("EnterRun"), .update = Saying("I am running")};
    case BobStates::Attack:
        return {.enter = [this](BobStates previous) { EnterAttack(previous); }, .update = [this] { UpdateAttack(); }};
    case BobStates::Die: return {.enter = Saying("I am so dead right now"), .update = [this] { UpdateDie(); }};
    case BobStates::Pause: return {.enter = [this](BobStates previous) { _previousState = previous; }};
    }
    return {};
}

void BobScript::EnterAttack(BobStates previous) {
    _previousState = previous;
    _timer = 0;
}

// With frames of 0.4 seconds the timer reads 0.4, 0.8, 1.2, and the third update leaves.
void BobScript::UpdateAttack() {
    Platform::Log::Info("I am attacking");
    _timer += Time::Delta();
    if (_timer >= kAttackSeconds)
        ChangeCurrentState(_previousState);
}

void BobScript::UpdateDie() {
    if (WasPressed(Key::S))
        ChangeCurrentState(BobStates::Start);
}

} // namespace VornikStudio
