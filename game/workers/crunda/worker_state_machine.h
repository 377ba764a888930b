// The third land's workers run on a string-keyed state machine instead of the task handler of the first two lands.
// Each worker kind fills the machine with its own states under these shared keys; a state looks for work, walks, takes
// and puts down by itself, and changes the machine's state when it is done. States are made once per worker and kept,
// so what they hold survives between visits.
#pragma once

#include "framework/core/states/state_machine.h"
#include "game/prelude.h"

namespace Game {

class WorkerStateMachine : public OwnerFilledStateMachine {
public:
    static constexpr std::string_view CollectingOutput = "collecting_output";
    static constexpr std::string_view SearchTask = "search_task";
    static constexpr std::string_view DropToInput = "drop_to_input";
    static constexpr std::string_view ToGarbage = "drop_to_garbage";
    static constexpr std::string_view CuttingTree = "cutting_tree";
    static constexpr std::string_view Empty = "empty";
    static constexpr std::string_view CollectCacao = "collecting_cacao";
    static constexpr std::string_view CollectCrunda = "collecting_crunda";
    static constexpr std::string_view DropCrunda = "dropping_crunda";
    static constexpr std::string_view SearchMilkTask = "search_milk_task";
};

// A state that belongs to one worker of the kind `Kind`.
template <class Kind>
class CrundaWorkerState : public BaseState {
public:
    explicit CrundaWorkerState(Kind& owner) : worker(owner) {}

protected:
    Kind& worker;
};

// Stands still until someone sets another state: a worker that waits behind its hire zone is in it.
class EmptyState : public BaseState {
public:
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
};

} // namespace Game
