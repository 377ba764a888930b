/*
 * Checks an animator's parameters, transitions, clip events and layers on a small model written to
 * a temporary folder. Each test gets a fresh world from the fixture, changes parameters or plays a
 * state, steps the frames and reads the result. Parameters and states are reached both by name and
 * by hash, so the two forms are checked against each other.
 */
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/models/model.h"
#include "engine/models/model_renderer.h"
#include "engine/scene/object.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace Engine;

// A post with a flag that waves when told to and, on a second layer, can be held up.
constexpr const char* kFlagpole = R"({ "type": "Model",
  "shapes": [ { "box": [0.2, 2, 0.2], "on": [0, 0, 0] } ],
  "parts": { "flag": { "pivot": [0, 2, 0], "shapes": [ { "box": [0.6, 0.4, 0.05], "at": [0.3, 1.8, 0] } ] } },
  "clips": {
    "rest": { "length": 1, "loop": true, "tracks": { "flag.rz": 0 } },
    "wave": { "length": 0.5, "tracks": { "flag.rz": [[0, 0], [0.5, 90]] }, "events": [[0.25, "OnWave"]] },
    "raise": { "length": 1, "loop": true, "tracks": { "flag.y": 0.5 } }
  },
  "animator": {
    "parameters": { "wave": "trigger", "actionType": "int", "IsCarrying": "bool", "Magnitude": "float" },
    "states": { "Rest": "rest", "Wave": "wave" },
    "transitions": [
      { "from": "any", "to": "Wave", "when": "wave, actionType == 2", "fade": 0 },
      { "from": "Wave", "to": "Rest", "after": 1, "fade": 0 }
    ],
    "layers": [ { "weight": 0, "states": { "Empty": {}, "Raised": "raise" },
                  "transitions": [ { "from": "Empty", "to": "Raised", "when": "IsCarrying", "fade": 0 } ] } ]
  } })";

// Members are built in the order declared and destroyed in reverse, so the folder with the model
// file outlives the world that loads from it.
class AnimatorTest : public testing::Test {
protected:
    // The file must be written and Model registered before LoadAsset asks for the flagpole. The
    // receiver is added once here and counts each OnWave in waves, so the tests compare running
    // totals.
    AnimatorTest() {
        std::filesystem::create_directories(folder.Path() / "models");
        std::ofstream(folder.Path() / "models/flagpole.json") << kFlagpole;
        run.types.Add<Model>();
        Shared<Content>().Open(run.types, {folder.Path()});

        // No camera and nothing that draws: what the animator does must not depend on either.
        Object& object = Object::Create("Flagpole");
        object.Add<ModelRenderer>().SetModel(LoadAsset<Model>("models/flagpole"));
        animator = &object.Add<Animator>();
        animator->Receive("OnWave", animator, [this] { ++waves; });
    }

    Testing::TempFolder folder;
    Testing::TestWorld run;
    Animator* animator = nullptr;
    int waves = 0;
};

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionUsesIt) {
    animator->SetTrigger("wave");
    // The transition needs both the trigger and actionType == 2. Only the trigger is set, so ten
    // frames must neither change the state nor use the trigger up.
    run.Step(10);
    EXPECT_TRUE(animator->GetBool("wave")) << "latched while the action type is wrong";
    EXPECT_EQ(animator->CurrentState(), Animator::Hash("Rest"));
    animator->ResetTrigger("wave");
    // Set and reset by name, read by hash: both must reach the same parameter.
    EXPECT_FALSE(animator->GetBool(Animator::Hash("wave")));

    animator->SetInteger("actionType", 2);
    animator->SetTrigger(Animator::Hash("wave"));
    // The fade is 0, so one frame is enough to be fully in Wave. Only the trigger is consumed; the
    // integer keeps its value.
    run.Step();
    EXPECT_EQ(animator->CurrentState(), Animator::Hash("Wave"));
    EXPECT_FALSE(animator->GetBool("wave")) << "used up";
    EXPECT_EQ(animator->GetInteger("actionType"), 2);

    animator->SetFloat("Magnitude", 0.7f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Magnitude"), 0.7f);
    // The model declares no such parameter, so the write must be ignored without an error and the
    // read must give zero.
    animator->SetFloat("Missing", 1);
    EXPECT_EQ(animator->GetFloat("Missing"), 0) << "one piece of code drives models that lack a parameter";
}

// Clip events drive the game, so they must come whether or not anything is drawn or even could be.
TEST_F(AnimatorTest, ClipEventsCallTheirReceiversWithNothingDrawn) {
    animator->GetObject().Require<ModelRenderer>().SetEnabled(false);
    animator->SetInteger("actionType", 2);
    animator->SetTrigger("wave");
    // At sixty frames a second, 40 frames are about 0.67 s. That covers the event at 0.25 s and
    // the clip's end at 0.5 s, where the "after" transition leads back to Rest.
    run.Step(40);
    EXPECT_EQ(waves, 1);
    EXPECT_EQ(animator->CurrentState(), Animator::Hash("Rest")) << "back once the wave has played";

    // Play enters the state directly, without the trigger that the first run used up.
    animator->Play("Wave", 0.6f);
    run.Step(40);
    EXPECT_EQ(waves, 1) << "started past the event";
    // With no offset the clip starts from its beginning, so its event lies ahead again and the
    // total reaches 2. The state must read as Wave at once, before a frame has run.
    animator->Play(Animator::Hash("Wave"));
    EXPECT_EQ(animator->CurrentState(), Animator::Hash("Wave"));
    run.Step(40);
    EXPECT_EQ(waves, 2);
    // Playing an unknown state must return normally; an exception would fail the test.
    animator->Play("Nowhere");
    EXPECT_FALSE(animator->HasState("Nowhere"));
}

TEST_F(AnimatorTest, ASecondLayerPlaysByItsOwnTransitionsAndWeight) {
    // Layer 0 is the model's main set of states, and layer 1 is the first entry under "layers",
    // which sets its weight to 0.
    EXPECT_EQ(animator->GetLayerWeight(1), 0);
    animator->SetLayerWeight(1, 1);
    EXPECT_EQ(animator->GetLayerWeight(1), 1);
    animator->SetBool("IsCarrying", true);
    // IsCarrying appears only in the second layer's transition, so layer 0 must stay in Rest.
    run.Step();
    EXPECT_EQ(animator->CurrentState(1), Animator::Hash("Raised"));
    EXPECT_EQ(animator->CurrentState(0), Animator::Hash("Rest"));

    // Deactivation starts it afresh, as a pooled character coming back needs.
    animator->GetObject().SetActive(false);
    // No frame is stepped after this, so the reset must be complete as soon as the object is
    // active again. The parameter and state return to their starting values, but the weight stays
    // at the 1 set above, not the model's 0.
    animator->GetObject().SetActive(true);
    EXPECT_FALSE(animator->GetBool("IsCarrying"));
    EXPECT_EQ(animator->CurrentState(1), Animator::Hash("Empty"));
    EXPECT_EQ(animator->GetLayerWeight(1), 1) << "the weight is the code's to keep";
}

} // namespace
