/*
 * Drives a machine of two states and compares the order of their calls with a shared journal. The
 * states write a line on each enter, update and exit, and on entering also note whether the
 * machine already names them as current.
 */
#include "framework/core/states/state_machine.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

// Writes what each state does into one shared journal.
class JournalState : public BaseState {
public:
    // Keeps references to the journal and the machine, so both must outlive the state.
    JournalState(std::string name, std::vector<std::string>& journal, const StateMachine& machine)
        : _name(std::move(name)), _journal(journal), _machine(machine) {}

    void OnEnter() override {
        _journal.push_back("enter " + _name);
        // Compares the machine's key with the state's own name, so a state has to be added under
        // the key it is named by.
        seenAsCurrentOnEnter = _machine.CurrentState() == this && _machine.CurrentStateKey() == _name;
    }
    void OnUpdate() override { _journal.push_back("update " + _name); }
    void OnExit() override { _journal.push_back("exit " + _name); }

    bool seenAsCurrentOnEnter = false;

private:
    std::string _name;
    std::vector<std::string>& _journal;
    const StateMachine& _machine;
};

class Walker : public StateMachine {
public:
    void InitializeStates() override {
        // The first "idle" is the key in the machine; what follows goes to the JournalState
        // constructor.
        idle = &AddState<JournalState>("idle", "idle", journal, *this);
        walk = &AddState<JournalState>("walk", "walk", journal, *this);
    }

    std::vector<std::string> journal;
    JournalState* idle = nullptr;
    JournalState* walk = nullptr;
};

class StateMachineTest : public testing::Test {
protected:
    // The states are added here because the machine's constructor does not add them; without this
    // call SetState would know no key.
    StateMachineTest() { machine.InitializeStates(); }
    Walker machine;
};

TEST_F(StateMachineTest, TheOldStateExitsBeforeTheNewOneEntersAlreadyCurrent) {
    machine.SetState("idle");
    machine.OnUpdate();
    machine.SetState("walk");
    EXPECT_EQ(machine.journal, (std::vector<std::string>{"enter idle", "update idle", "exit idle", "enter walk"}));
    EXPECT_TRUE(machine.walk->seenAsCurrentOnEnter);
}

TEST_F(StateMachineTest, SettingTheCurrentKeyAgainExitsAndEntersTheSameState) {
    machine.SetState("walk");
    machine.SetState("walk");
    EXPECT_EQ(machine.journal, (std::vector<std::string>{"enter walk", "exit walk", "enter walk"}));
}

TEST_F(StateMachineTest, AnUnknownKeyThrowsAfterTheExitAndKeepsTheOldState) {
    machine.SetState("idle");
    // The exit runs before the lookup fails, so the old state stays current although it has been
    // told to leave and is not entered again.
    EXPECT_THROW(machine.SetState("run"), std::out_of_range);
    EXPECT_EQ(machine.journal, (std::vector<std::string>{"enter idle", "exit idle"}));
    EXPECT_EQ(machine.CurrentState(), machine.idle);
    EXPECT_EQ(machine.CurrentStateKey(), "idle");
}

TEST_F(StateMachineTest, NothingIsTickedBeforeTheFirstState) {
    machine.OnUpdate();
    EXPECT_TRUE(machine.journal.empty());
}

} // namespace
