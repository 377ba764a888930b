/*
 * Follows a raised event to its listeners and on to their responses. Each listener made by
 * AddListener writes its name and the value to a shared list, so one comparison shows who heard
 * what and in which order. Events call listeners from the latest enabled to the earliest.
 */
#include "framework/core/events/event_listeners.h"

#include "engine/scene/object.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

class EventAssetsTest : public testing::Test {
protected:
    // Makes a listener on an object of its own. With a null event it stays unassigned, but its
    // response is still subscribed.
    IntEventListener& AddListener(const std::string& name, IntEvent* event) {
        Engine::Object& object = Engine::Object::Create(name);
        IntEventListener& listener = object.Add<IntEventListener>();
        if (event)
            listener.SetGameEvent(*event);
        // The name is captured by copy, since the parameter may refer to a temporary string that
        // is gone by the time the event is raised.
        listener.eventResponse.Subscribe(
            &listener, [this, name](const int& value) { heard.push_back(name + std::to_string(value)); });
        return listener;
    }

    Testing::TestWorld world;
    IntEvent event;
    std::vector<std::string> heard;
};

TEST_F(EventAssetsTest, TheListenerEnabledLastHearsFirstAndEnablingTwiceAddsOneEntry) {
    AddListener("A", &event);
    IntEventListener& b = AddListener("B", &event);
    AddListener("C", &event);
    // The repeated add neither doubles B nor moves it to the front: it is still called between C
    // and A.
    event.AddListener(b); // As if B were enabled again without having been disabled.

    event.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"C1", "B1", "A1"}));
}

TEST_F(EventAssetsTest, ListenersHearOnlyWhileEnabled) {
    IntEventListener& listener = AddListener("A", &event);
    listener.SetEnabled(false);
    event.Raise(1);
    listener.SetEnabled(true);
    event.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"A2"}));
}

TEST_F(EventAssetsTest, ListenersWithoutAnEventOrAResponseStayQuiet) {
    AddListener("Unassigned", nullptr);
    Engine::Object::Create("Mute").Add<IntEventListener>().SetGameEvent(event);
    event.Raise(1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventAssetsTest, AListenerThatLeavesWhileCalledDoesNotStopTheOnesBeforeIt) {
    AddListener("A", &event);
    AddListener("B", &event);
    IntEventListener& leaver = AddListener("C", &event);
    // This is C's second response, after the one that records. On the first raise C writes "C1"
    // and then disables itself; B and A must still be called, and the second raise must skip C.
    leaver.eventResponse.Subscribe(&leaver, [&](const int&) { leaver.SetEnabled(false); });

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"C1", "B1", "A1", "B2", "A2"}));
}

TEST_F(EventAssetsTest, AVoidEventRaisesWithoutAPayload) {
    VoidEvent firstTouch;
    VoidEventListener& listener = Engine::Object::Create("Hint").Add<VoidEventListener>();
    listener.SetGameEvent(firstTouch);
    int calls = 0;
    listener.eventResponse.Subscribe(&listener, [&] { ++calls; });
    firstTouch.Raise();
    EXPECT_EQ(calls, 1);
}

} // namespace
