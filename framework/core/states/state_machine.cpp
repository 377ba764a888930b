/*
 * Switches between states held by key and runs the current one. Local shared pointers keep a state
 * alive through its own call, even if that call changes the current state or registers the states
 * afresh.
 */
#include "framework/core/states/state_machine.h"

#include <stdexcept>

namespace VornikStudio {

void StateMachine::SetState(std::string_view stateKey) {
    if (const std::shared_ptr<BaseState> leaving = _currentState)
        leaving->OnExit();

    const auto found = _states.find(stateKey);
    if (found == _states.end())
        throw std::out_of_range("there is no state called \"" + std::string(stateKey) + "\"");
    const std::shared_ptr<BaseState> entering = found->second;
    // Stored before OnEnter, so that a SetState from inside it exits this state and its choice
    // stands.
    _currentState = entering;
    _currentStateKey = found->first;
    entering->OnEnter();
}

void OwnerFilledStateMachine::InitializeStates() {
    throw std::logic_error("the owner registers the states of this machine; it has none of its own to add");
}

void StateMachine::OnUpdate() {
    if (const std::shared_ptr<BaseState> running = _currentState)
        running->OnUpdate();
}

} // namespace VornikStudio
