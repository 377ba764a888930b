/*
 * Runs BobScript as a sample of the finite state machine: declared, refused and forced
 * transitions, the timed return from an attack, and a second initialisation. Refusals are seen in
 * the return value, the logged error and the unchanged state. A last test, which needs no world,
 * searches the shipped content for the demo script.
 */
#include "framework/core/states/bob_script.h"

#include "engine/scene/object.h"
#include "platform/stand_ins.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace VornikStudio;
using enum BobStates;

// Bob, with a second call to set him up.
class Rebob : public BobScript {
public:
    // Gives the tests a public way to initialise again. The errors expected below name this class,
    // Rebob, not its base.
    void Reinitialize() { InitializeFiniteStateMachine(Walk); }
};

class FiniteStateMachineTest : public testing::Test {
protected:
    FiniteStateMachineTest() { Platform::ProvideStandIns(world.host); }

    Testing::TestWorld world;
    Rebob& bob = Engine::Object::Create("Bob").Add<Rebob>();
};

TEST_F(FiniteStateMachineTest, OnlyDeclaredTransitionsAreTaken) {
    EXPECT_EQ(bob.CurrentState(), Start);
    // Run is qualified because testing::Test has a member of that name, which would be found first
    // inside a fixture's test.
    EXPECT_FALSE(bob.ChangeCurrentState(BobStates::Run));
    EXPECT_EQ(world.TakeErrors(),
              (std::vector<std::string>{"Rebob requests transition: Start -> Run is not a defined transition."}));
    EXPECT_EQ(bob.CurrentState(), Start);

    EXPECT_TRUE(bob.ChangeCurrentState(Walk));
    EXPECT_TRUE(bob.ChangeCurrentState(BobStates::Run));
    EXPECT_EQ(bob.CurrentState(), BobStates::Run);
    // Asks about a pair of states without regard to the current one: Bob is in Run here, not in
    // Pause.
    EXPECT_TRUE(bob.IsLegalTransition(Pause, Walk));
    EXPECT_FALSE(bob.IsLegalTransition(Pause, Die));
}

TEST_F(FiniteStateMachineTest, AForcedTransitionIgnoresTheDeclarations) {
    EXPECT_TRUE(bob.ChangeCurrentState(Die, true));
    EXPECT_EQ(bob.CurrentState(), Die);
}

TEST_F(FiniteStateMachineTest, AnAttackReturnsAfterOneSecondToWhereItBegan) {
    bob.ChangeCurrentState(Walk);
    bob.ChangeCurrentState(BobStates::Run);
    bob.ChangeCurrentState(Attack);
    // The steps bracket the one-second attack at 60 frames a second: after 50 frames it still
    // lasts, after 65 it is over.
    world.Step(50);
    EXPECT_EQ(bob.CurrentState(), Attack);
    world.Step(15);
    // Bob returns to Run, where the attack began, not to Walk or Start.
    EXPECT_EQ(bob.CurrentState(), BobStates::Run);
}

TEST_F(FiniteStateMachineTest, InitialisingAgainIsRefusedAndChangesNothing) {
    bob.ChangeCurrentState(Walk);
    bob.ChangeCurrentState(BobStates::Run);
    bob.Reinitialize();
    EXPECT_EQ(world.TakeErrors(),
              (std::vector<std::string>{"The FiniteStateMachine component on Rebob is already initialized."}));
    EXPECT_EQ(bob.CurrentState(), BobStates::Run);
}

// Its keys would fight the player's keyboard movement.
TEST(BobScriptTest, NoShippedContentHoldsTheDemo) {
    const std::filesystem::path content = std::filesystem::path(MELVRA_SOURCE_FOLDER) / "content";
    // Throws if the folder does not exist, so a wrong path fails the test instead of passing with
    // nothing searched.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (entry.path().extension() != ".json")
            continue;
        // A new stream for each file, so neither text nor error state carries over from the one
        // before.
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        EXPECT_EQ(text.str().find("BobScript"), std::string::npos) << entry.path().filename();
    }
}

} // namespace
