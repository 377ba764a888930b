// The plain state machine that customers, cars and workers run on. A subclass registers its states under keys in
// `InitializeStates`; its owner calls that, sets the first state, and then calls `OnUpdate` every frame.
#pragma once

#include "engine/base/tracked.h"
#include "framework/core/prelude.h"

#include <map>
#include <memory>
#include <string>

namespace VornikStudio {

// Tracked, so that a state can own subscriptions and tweens.
class BaseState : public Tracked {
public:
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
};

class StateMachine {
public:
    virtual ~StateMachine() = default;

    virtual void InitializeStates() = 0;

    // A state may call this from its OnEnter or OnUpdate. An unknown key throws, after the old state's OnExit.
    virtual void SetState(std::string_view stateKey);
    void OnUpdate();

    BaseState* CurrentState() const { return _currentState.get(); }
    const std::string& CurrentStateKey() const { return _currentStateKey; }
    // The state registered under `key`, or null: for one owner to reach into another's state.
    BaseState* StateAt(std::string_view key) const {
        const auto found = _states.find(key);
        return found == _states.end() ? nullptr : found->second.get();
    }

protected:
    // Replaces any state of that key.
    template <class State, class... Args>
    State& AddState(std::string_view key, Args&&... args) {
        const auto state = std::make_shared<State>(std::forward<Args>(args)...);
        _states[std::string(key)] = state;
        return *state;
    }

private:
    // Shared, so that a running state survives a pooled owner registering its states afresh.
    std::map<std::string, std::shared_ptr<BaseState>, std::less<>> _states;
    std::shared_ptr<BaseState> _currentState;
    std::string _currentStateKey;
};

// A machine whose owner fills it: each customer or worker registers its own states under the machine's keys, and
// asking the machine to do it is a mistake.
class OwnerFilledStateMachine : public StateMachine {
public:
    void InitializeStates() override; // Throws.

    template <class State, class... Args>
    State& Register(std::string_view key, Args&&... args) {
        return AddState<State>(key, std::forward<Args>(args)...);
    }
};

} // namespace VornikStudio
