/*
 * Moves tagged visitors on and off a trigger pad and checks which of them its events report. The
 * listeners write into one list, so a missing, repeated or misplaced event shows up in the
 * comparison. Overlaps are noticed while the world steps, so each move is followed by a few steps
 * before the list is read.
 */
#include "engine/physics/collider.h"
#include "engine/physics/trigger_events.h"
#include "engine/scene/object.h"
#include "tests/support/read_fields.h"
#include "tests/support/test_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Vec3 kAway{10, 0, 0};

class TriggerEventsTest : public ::testing::Test {
protected:
    TriggerEventsTest() {
        pad.Add<BoxCollider>().SetTrigger(true);
        Testing::ReadFields(events, R"({ "tag": "Player" })");
        events.onEnter.Subscribe(&events, [this] { heard.push_back("enter"); });
        events.onExit.Subscribe(&events, [this] { heard.push_back("exit"); });
    }

    // Puts the visitor off the pad from the start, so that every entry heard is one the test
    // brought about by moving it.
    Object& Visitor(std::string name, std::string tag) {
        Object& visitor = Object::Create(std::move(name));
        visitor.SetTag(std::move(tag));
        visitor.SetPosition(kAway);
        visitor.Add<SphereCollider>();
        return visitor;
    }

    Testing::TestWorld run;
    Object& pad = Object::Create("pad");
    TriggerEvents& events = pad.Add<TriggerEvents>();
    std::vector<std::string> heard;
};

TEST_F(TriggerEventsTest, AnObjectOfTheTagEntersAndLeavesOnce) {
    Object& player = Visitor("player", "Player");
    run.Step(3);
    EXPECT_THAT(heard, IsEmpty());

    player.SetPosition(Vec3(0));
    // Ten steps spent standing on the pad must still give one entry, not one a step.
    run.Step(10);
    EXPECT_THAT(heard, ElementsAre("enter"));

    player.SetPosition(kAway);
    run.Step(3);
    EXPECT_THAT(heard, ElementsAre("enter", "exit"));
}

TEST_F(TriggerEventsTest, OthersPassUnheardUnlessNoTagIsGiven) {
    Object& cow = Visitor("cow", "Animal");
    cow.SetPosition(Vec3(0));
    run.Step(3);
    EXPECT_THAT(heard, IsEmpty());

    // The cow leaves while the tag still shuts it out, so its exit goes unheard and its return is
    // a fresh entry under the empty tag.
    cow.SetPosition(kAway);
    run.Step(3);
    Testing::ReadFields(events, R"({ "tag": "" })");
    cow.SetPosition(Vec3(0));
    run.Step(3);
    EXPECT_THAT(heard, ElementsAre("enter"));
}

} // namespace
