#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "tests/support/test_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Engine;
using ::testing::ElementsAre;

constexpr Vec3 kAway{10, 0, 0};

// Writes down its object's physics callbacks, with the frame time each one read.
class Listener : public Component {
public:
    std::vector<std::string> heard;
    std::vector<float> stayDeltas;

private:
    void OnPhysicsStep() override { heard.push_back("step"); }
    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.GetObject().Name()); }
    void OnTriggerStay(Collider& other) override {
        heard.push_back("stay " + other.GetObject().Name());
        stayDeltas.push_back(Time::Delta());
    }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.GetObject().Name()); }
};

class ContactsTest : public ::testing::Test {
protected:
    ContactsTest() { zone.Add<BoxCollider>().SetTrigger(true); }

    Object& Visitor(std::string name, Vec3 at = kAway) {
        Object& visitor = Object::Create(std::move(name));
        visitor.SetPosition(at);
        return visitor;
    }

    // One physics step and nothing else.
    void PhysicsStep() {
        listener.heard.clear();
        run.Step(1, Time::kPhysicsStep);
    }

    Testing::TestWorld run;
    Object& zone = Object::Create("zone");
    Listener& listener = zone.Add<Listener>();
};

TEST_F(ContactsTest, EachStepRunsTheHooksThenEnterStayAndExitAndStayGoesOnAtRest) {
    Object& player = Visitor("player");
    player.Add<SphereCollider>();
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step"));

    player.SetPosition(Vec3(0));
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step", "enter player", "stay player"));
    for (int i = 0; i < 3; ++i) {
        PhysicsStep();
        EXPECT_THAT(listener.heard, ElementsAre("step", "stay player"));
    }

    // A frame of a tenth of a second holds five steps, and each stay reads the fixed step as its frame time.
    listener.stayDeltas.clear();
    run.Step(1, 0.1f);
    EXPECT_THAT(listener.stayDeltas, ElementsAre(Time::kPhysicsStep, Time::kPhysicsStep, Time::kPhysicsStep,
                                                 Time::kPhysicsStep, Time::kPhysicsStep));

    player.SetPosition(kAway);
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step", "exit player"));
}

TEST_F(ContactsTest, StayIsToldForEachOverlappingColliderAndTriggersTouchTriggers) {
    Object& player = Visitor("player", Vec3(0));
    player.Add<SphereCollider>();
    player.Add<BoxCollider>().SetCenter({0, 0.2f, 0});
    Listener& playerHears = player.Add<Listener>();
    Object& marker = Visitor("marker", {0.3f, 0, 0});
    marker.Add<SphereCollider>().SetTrigger(true);
    Object& solid = Visitor("solid", {-0.3f, 0, 0});
    solid.Add<BoxCollider>();
    PhysicsStep();
    playerHears.heard.clear();
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step", "stay player", "stay player", "stay marker", "stay solid"));
    // The player overlaps the solid too, but two colliders that are not triggers never touch.
    EXPECT_THAT(playerHears.heard, ElementsAre("step", "stay zone", "stay zone", "stay marker", "stay marker"));
}

// Adds a listener beside itself at its first stay.
class Recruiter : public Component {
public:
    Listener* recruit = nullptr;

private:
    void OnTriggerStay(Collider&) override {
        if (!recruit)
            recruit = &GetObject().Add<Listener>();
    }
};

// Each object is told of its contacts by the components it had as the call began, whoever else is told in between.
TEST_F(ContactsTest, AComponentAddedDuringAContactIsToldFromTheNextStep) {
    Object& player = Visitor("player", Vec3(0));
    player.Add<SphereCollider>();
    Recruiter& recruiter = player.Add<Recruiter>();
    Listener& playerHears = player.Add<Listener>();
    PhysicsStep();
    ASSERT_NE(recruiter.recruit, nullptr);
    EXPECT_THAT(recruiter.recruit->heard, ElementsAre());
    EXPECT_THAT(playerHears.heard, ElementsAre("step", "enter zone", "stay zone"));
    EXPECT_THAT(listener.heard, ElementsAre("step", "enter player", "stay player"));

    playerHears.heard.clear();
    PhysicsStep();
    EXPECT_THAT(recruiter.recruit->heard, ElementsAre("step", "stay zone"));
    EXPECT_THAT(playerHears.heard, ElementsAre("step", "stay zone"));
}

TEST_F(ContactsTest, SwitchingOnInsideEntersAndSwitchingOffLeavesWithoutAnExit) {
    Object& player = Visitor("player", Vec3(0));
    Collider& body = player.Add<SphereCollider>();
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step", "enter player", "stay player"));

    body.SetEnabled(false);
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step"));
    body.SetEnabled(true);
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step", "enter player", "stay player"));

    // A carried item put under the player enters with it; the whole object going away ends its stays silently.
    Object& item = Visitor("item");
    item.Add<BoxCollider>();
    item.SetActive(false);
    item.SetParent(&player);
    item.SetLocalPosition(Vec3(0));
    item.SetActive(true);
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step", "enter item", "stay player", "stay item"));

    // Moving the carrier takes what it carries out along with it.
    player.SetPosition(kAway);
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step", "exit player", "exit item"));
    player.SetPosition(Vec3(0));
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step", "enter player", "enter item", "stay player", "stay item"));
    player.SetActive(false);
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step"));
}

// Boxes meet by their true outlines: a zone turned on its corner reaches further than its upright outline.
TEST_F(ContactsTest, TurnedBoxesTouchByTheirCorners) {
    Object& crate = Visitor("crate", {0.65f, 0, 0});
    crate.Add<BoxCollider>().SetSize(Vec3(0.2f));
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step"));

    zone.SetRotation(FromEuler({0, 45, 0}));
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step", "enter crate", "stay crate"));
    crate.SetPosition({0.85f, 0, 0});
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step", "exit crate"));
}

// A zone scaled to nothing touches nothing; scaled up again it reaches as far as its scale says.
TEST_F(ContactsTest, CollidersFollowTheirScaleDownToZero) {
    Object& player = Visitor("player", {1.2f, 0, 0});
    player.Add<SphereCollider>().SetRadius(0.1f);
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step"));

    zone.SetLocalScale(Vec3(3));
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step", "enter player", "stay player"));

    zone.SetLocalScale(Vec3(0));
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step", "exit player"));
    player.SetPosition(Vec3(0));
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step"));

    // A parent's scale counts as much as the object's own.
    Object& holder = Visitor("holder", Vec3(0));
    zone.SetParent(&holder);
    zone.SetLocalScale(Vec3(1));
    holder.SetLocalScale(Vec3(0));
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step"));
    holder.SetLocalScale(Vec3(1));
    PhysicsStep();
    EXPECT_THAT(listener.heard, ElementsAre("step", "enter player", "stay player"));
}

} // namespace
