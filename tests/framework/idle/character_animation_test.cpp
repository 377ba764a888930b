/*
 * Drives a character's animator through its handlers and checks the states and parameters that
 * result. One person owns two looks, each with its own renderer, animator and animation handler,
 * and the model handler decides which is worn. Requests set animator parameters at once, but the
 * animator acts on them when the world steps, so tests step between a request and the state they
 * expect.
 */
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "framework/idle/characters/character_model_handler.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;
using Engine::Animator;
using Testing::ContentWorld;

constexpr int kPastAJump = 60; // Frames.

// The player's body in two looks, on the rig that every person shares.
class CharacterAnimationTest : public testing::Test {
protected:
    CharacterAnimationTest() {
        run.UseGameContent();
        // Person/Plain is listed first and active, without naming a type, while the Grottle look
        // starts inactive. Both use the same model, so a difference after a change comes from the
        // handlers.
        run.Load(R"([{ "name": "Person", "components": { "CharacterModelHandler": { "characterModelTypesList": [
                { "characterAnimationHandler": "Person/Plain" },
                { "characterAnimationHandler": "Person/Grottle", "characterModelType": "TobinGrottle" } ] } },
            "children": [
                { "name": "Plain", "components": { "ModelRenderer": { "model": "models/people/player" },
                                                   "Animator": {}, "CharacterAnimationHandler": {} } },
                { "name": "Grottle", "active": false, "components": { "ModelRenderer": { "model": "models/people/player" },
                                                   "Animator": {}, "CharacterAnimationHandler": {} } } ] }])");
        models = &ContentWorld::Find("Person").Require<CharacterModelHandler>();
    }

    // Looked up on every call, so after a change of look it gives the new handler. It needs a
    // current look, as the pointer is not checked.
    CharacterAnimationHandler& Wearing() const { return *models->CurrentModelAnimationHandler(); }
    Animator& WornAnimator() const { return Wearing().GetAnimator(); }

    ContentWorld run;
    CharacterModelHandler* models = nullptr;
};

TEST_F(CharacterAnimationTest, AnActionPlaysOnceAndTheTriggerPlaysTheSameActionAgain) {
    Wearing().SetAction(AnimationActionType::Jumping);
    // The action is passed to the animator as a number, and jumping is 4, so the enum order and
    // the animator's transitions have to agree.
    EXPECT_EQ(WornAnimator().GetInteger("actionType"), 4);
    // The trigger stays set until a step lets the animator use it.
    EXPECT_TRUE(Wearing().GetActionTrigger());
    run.Step();
    EXPECT_EQ(WornAnimator().CurrentState(), Animator::Hash("Jump"));
    EXPECT_FALSE(Wearing().GetActionTrigger()) << "used up by the jump";

    run.Step(kPastAJump);
    EXPECT_EQ(WornAnimator().CurrentState(), Animator::Hash("Move"));
    // The action type is still jumping from before, so the trigger alone is enough to repeat it.
    Wearing().SetActionTrigger();
    run.Step();
    EXPECT_EQ(WornAnimator().CurrentState(), Animator::Hash("Jump"));

    run.Step(kPastAJump);
    Wearing().SetAction(AnimationActionType::JumpingWithStack);
    run.Step();
    EXPECT_EQ(WornAnimator().CurrentState(), Animator::Hash("JumpWithStack"));
}

TEST_F(CharacterAnimationTest, AChangeOfLookCarriesOnWhatTheBodyWasDoing) {
    Wearing().SetMovementType(AnimationMovementTypes::FrontStack);
    Wearing().SetRideableAction(RideableMovementTypes::FrontStack);
    run.Step(10);
    ASSERT_EQ(WornAnimator().CurrentState(), Animator::Hash("Ride"));

    models->ChangeCurrentModelType(CharacterModelTypes::TobinGrottle);
    EXPECT_FALSE(ContentWorld::Find("Person/Plain").IsActiveSelf());
    EXPECT_TRUE(ContentWorld::Find("Person/Grottle").IsActiveSelf());
    // No frame has passed since the change, so the new animator was put into the riding state
    // directly instead of starting from its default.
    EXPECT_EQ(WornAnimator().CurrentState(), Animator::Hash("Ride"));
    EXPECT_TRUE(WornAnimator().GetBool("isOnRideable"));
    // The movement type set on the old look, FrontStack, is number 1 in the new animator as well.
    EXPECT_EQ(WornAnimator().GetInteger("movementType"), 1);
    EXPECT_EQ(models->ReturnCutterType(), CutterTypes::Grottle);

    // This person has no such look, so the call throws, and it does so before anything has been
    // switched.
    EXPECT_THROW(models->ChangeCurrentModelType(CharacterModelTypes::Quibbleton), std::out_of_range);
    EXPECT_EQ(models->CurrentModelType(), CharacterModelTypes::TobinGrottle) << "a look it lacks changes nothing";
}

TEST_F(CharacterAnimationTest, TheChopCallsBackAsItStrikes) {
    int strikes = 0;
    // Subscribes to the handler of the look worn now; the count would not follow a change of look.
    Wearing().onAnimationAction.Subscribe(models, [&] { ++strikes; });
    Wearing().HitTree(true);
    run.Step(60); // A second: two chops.
    EXPECT_EQ(strikes, 2);
    // The second wait shows that no further chop strikes once hitting is switched off.
    Wearing().HitTree(false);
    run.Step(60);
    EXPECT_EQ(strikes, 2);
}

} // namespace
