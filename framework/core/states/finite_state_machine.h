// A component whose states are the members of a named enumeration, with the allowed transitions declared up front.
// A subclass gives each state's handlers in `HandlersOf`; see `BobScript`. The game's own actors use `StateMachine`.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/content/type_registry.h"
#include "framework/core/prelude.h"
#include "platform/log.h"

namespace VornikStudio {

// Holds one entry for each member of the enumeration in a map that is empty until
// InitializeFiniteStateMachine succeeds; the empty map is what marks the machine as uninitialized.
// The frame callbacks go to the current state's handlers. A change of state is checked in
// ChangeCurrentState and carried out in RunTransition.
template <class Enum>
class FiniteStateMachine : public Component {
public:
    Enum CurrentState() const { return _current; }

    // A state may not be re-entered from itself unless that is declared or its `forceTransition`
    // is set.
    bool IsLegalTransition(Enum from, Enum to) const {
        return Initialized() && _states.contains(from) && _states.contains(to) &&
               (_states.at(from).forceTransition || std::ranges::count(_states.at(from).transitions, to) > 0);
    }

    // Returns whether the transition ran. A request from inside an enter or exit handler of a
    // running transition is refused even with `forceTransition`, which lifts only the check
    // against the declared transitions.
    bool ChangeCurrentState(Enum target, bool forceTransition = false) {
        if (!Initialized())
            return false;
        if (_inTransition) {
            if (_debugMode)
                Platform::Log::Warning("{} requests transition to state {} when still transitioning.", TypeName(),
                                       NameOf(target));
            return false;
        }
        if (!forceTransition && !IsLegalTransition(_current, target)) {
            Platform::Log::Error("{} requests transition: {} -> {} is not a defined transition.", TypeName(),
                                 NameOf(_current), NameOf(target));
            return false;
        }
        if (_debugMode)
            Platform::Log::Info("{} transition: {} -> {}.", TypeName(), NameOf(_current), NameOf(target));
        RunTransition(target);
        return true;
    }

protected:
    // The defaults do nothing, so a state names just the handlers it needs and callers need not
    // test for an empty function.
    struct Handlers {
        std::function<void(Enum previous)> enter = [](Enum) {};
        std::function<void(Enum next)> exit = [](Enum) {};
        std::function<void()> update = [] {};
        std::function<void()> physicsStep = [] {};
        std::function<void()> lateUpdate = [] {};
    };

    virtual Handlers HandlersOf(Enum state) = 0;

    // Call it from OnCreate, not from a constructor, where the subclass's HandlersOf is not yet
    // reachable. The initial state's enter handler receives that same state as the previous one.
    void InitializeFiniteStateMachine(Enum initialState, bool debug = false) {
        if (!_states.empty())
            return Platform::Log::Error("The FiniteStateMachine component on {} is already initialized.", TypeName());
        // Two members with the same value empty the map again, so the machine stays uninitialized
        // instead of half built.
        for (const Enum state : MembersOf<Enum>())
            if (!CreateNewState(state))
                return _states.clear();

        _current = initialState;
        _debugMode = debug;
        _states.at(_current).handlers.enter(_current);
        if (_debugMode)
            Platform::Log::Info("FiniteStateMachine : {} initialized with {} state.", TypeName(), NameOf(_current));
    }

    // With `forceTransition`, every way out of `source` is allowed.
    bool AddTransitionsToState(Enum source, const std::vector<Enum>& targets, bool forceTransition = false) {
        if (!Initialized() || !_states.contains(source))
            return false;
        State& state = _states.at(source);
        // Each call overwrites the flag, so a later call without it withdraws what an earlier one
        // allowed.
        state.forceTransition = forceTransition;
        for (const Enum target : targets) {
            if (std::ranges::count(state.transitions, target) > 0)
                Platform::Log::Error("State: {} already contains a transition for {} in {}.", NameOf(source),
                                     NameOf(target), TypeName());
            else
                state.transitions.push_back(target);
        }
        return true;
    }

    // A subclass that overrides one of these must call it, or its states miss that tick.
    void OnUpdate() override { Tick(&Handlers::update); }
    void OnPhysicsStep() override { Tick(&Handlers::physicsStep); }
    void OnLateUpdate() override { Tick(&Handlers::lateUpdate); }

private:
    struct State {
        Handlers handlers;
        std::vector<Enum> transitions;
        bool forceTransition = false;
    };

    bool CreateNewState(Enum state) {
        const bool isNew = _states.emplace(state, State{HandlersOf(state)}).second;
        if (!isNew)
            Platform::Log::Info("State {} is already registered in {}.", NameOf(state), TypeName());
        return isNew;
    }

    bool Initialized() const {
        if (_states.empty())
            Platform::Log::Error(
                "{}: FiniteStateMachine is not initialized. You need to call InitializeFiniteStateMachine().",
                TypeName());
        return !_states.empty();
    }

    void RunTransition(Enum target) {
        // A handler that throws must not lock the machine for good.
        struct Mark {
            // The assignment yields the member itself, so this reference clears the real flag
            // however the function is left.
            bool& isSet;
            ~Mark() { isSet = false; }
        } mark{_inTransition = true};
        // Both handlers run while `_current` is still the old state, so CurrentState() reports the
        // old one inside them. If either throws, the machine stays in the old state.
        _states.at(_current).handlers.exit(target);
        _states.at(target).handlers.enter(_current);
        _current = target;
    }

    void Tick(std::function<void()> Handlers::*handler) {
        // Looks at the map directly, because Initialized() would log an error on every tick.
        if (!_states.empty())
            (_states.at(_current).handlers.*handler)();
    }

    std::string TypeName() const { return TypeRegistry::ShortName(typeid(*this)); }

    std::map<Enum, State> _states;
    Enum _current{};
    bool _inTransition = false;
    bool _debugMode = false;
};

} // namespace VornikStudio
