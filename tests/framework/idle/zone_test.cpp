/*
 * Steps a simulated world at sixty frames a second and counts how often a trigger zone notifies
 * and fires as a player enters, stands, moves and leaves. The wait is set to one second, so the
 * durations in the tests read directly as shares of the fill. The player is moved by setting its
 * position, and its isStopped flag alone tells the zone whether it stands still.
 */
#include "framework/idle/zones/zone.h"

#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "framework/core/settings/game_settings.h"
#include "tests/framework/idle/zone_visitor.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace VornikStudio;
using Testing::ZoneVisitor;

constexpr int kFramesPerSecond = 60;

// A zone at the origin with a wait of one second, and a player away from it.
class ZoneTest : public testing::Test {
protected:
    ZoneTest() {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Content opens the folder.
        std::ofstream(settings.Path() / "GameSettings.json")
            << R"({ "type": "GameSettings", "characterZoneWaitDuration": 1 })";
        run.types.Add<GameSettings>();
        Shared<Content>().Open(run.types, {settings.Path()});

        Object& object = Object::Create("Zone");
        object.Add<BoxCollider>().SetTrigger(true);
        zone = &object.Add<Zone>();
        // Both counters subscribe before the first step, so they miss nothing the zone sends.
        zone->onZoneReady.Subscribe(zone, [this] { ++firings; });
        zone->onZoneAction.Subscribe(zone, [this](const ZoneAction&) { ++notifications; });
        run.Step();
    }

    // The cast drops any part of a frame: 0.25 s is 15 frames.
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }

    // Declared before the world, so the folder outlives it on destruction.
    Testing::TempFolder settings;
    Testing::TestWorld run;
    // Created by its initializer, after the world it joins and before the constructor body adds
    // the zone.
    ZoneVisitor& player = ZoneVisitor::Create();
    Zone* zone = nullptr;
    int firings = 0;
    int notifications = 0;
};

TEST_F(ZoneTest, OthersWalkThroughUnheard) {
    // No position is set, so the worker stands at the origin, inside the zone, for twice the wait.
    // It has a collider but is no player.
    Object& worker = Object::Create("Worker");
    worker.Add<SphereCollider>();
    Seconds(2);
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(firings, 0);
}

TEST_F(ZoneTest, MovingInsidePausesTheFillAndLeavingStartsItAgain) {
    player.MoveTo(Vec3(0));
    Seconds(0.5f);
    player.isStopped = false;
    Seconds(2);
    EXPECT_EQ(firings, 0) << "the fill must pause while the player moves";
    EXPECT_NEAR(zone->GetZoneAction().progress, 0.5f, 0.05f);

    player.isStopped = true;
    // Half the fill was kept, so 0.6 s is enough to finish it; a fill begun again would need a
    // full second.
    Seconds(0.6f);
    EXPECT_EQ(firings, 1);
    Seconds(3);
    EXPECT_EQ(firings, 1) << "a zone fires once a visit";

    player.MoveTo(ZoneVisitor::kAway);
    Seconds(0.1f);
    EXPECT_EQ(zone->GetZoneAction().zoneState, ZoneState::CharacterExit);
    EXPECT_EQ(zone->GetZoneAction().progress, 0);
    player.MoveTo(Vec3(0));
    // 0.8 s would complete a fill resumed from the half of the first visit. Together with the 0.4
    // s below it makes 1.2 s, just over one full wait.
    Seconds(0.8f);
    EXPECT_EQ(firings, 1) << "the next visit starts from nothing";
    Seconds(0.4f);
    EXPECT_EQ(firings, 2);
}

TEST_F(ZoneTest, AZoneThatAppearsUnderThePlayerWaitsForAFreshVisit) {
    player.MoveTo(Vec3(0));
    // The check finds the player already inside, so three seconds of standing must not fire the
    // zone.
    zone->CheckSphereCast(true);
    Seconds(3);
    EXPECT_EQ(firings, 0);
    EXPECT_EQ(zone->GetObject().LocalScale(), Vec3(1));

    player.MoveTo(ZoneVisitor::kAway);
    Seconds(0.1f);
    player.MoveTo(Vec3(0));
    Seconds(1.2f);
    EXPECT_EQ(firings, 1);
}

// A building opens its zone in the middle of a frame, so the zone's own first frame comes during its scale-in.
TEST_F(ZoneTest, AZoneOpenedUnderTheStandingPlayerStaysStillThroughItsScaleIn) {
    // Far from the fixture's own zone at the origin, so only the new zone is entered.
    const Vec3 spot(0, 0, -20);
    Object& object = Object::Create("Opened");
    // Switched off while it is put together, so the zone does not start before the callback below
    // opens it.
    object.SetActive(false);
    object.SetPosition(spot);
    object.Add<BoxCollider>().SetTrigger(true);
    Zone& opened = object.Add<Zone>();
    int heard = 0;
    opened.onZoneAction.Subscribe(&opened, [&heard](const ZoneAction&) { ++heard; });
    player.MoveTo(spot);
    player.After(0, [&] {
        object.SetActive(true);
        opened.CheckSphereCast(true);
    });

    Seconds(0.25f);
    EXPECT_EQ(heard, 0) << "the zone must not fill while it scales in";
    EXPECT_EQ(opened.GetZoneAction().progress, 0);
    Seconds(2);
    EXPECT_EQ(opened.GetZoneAction().zoneState, ZoneState::ReadyForAction) << "the player must step off first";
}

TEST_F(ZoneTest, AZoneThatAppearsElsewhereFillsOnTheFirstVisit) {
    zone->CheckSphereCast(true);
    Seconds(0.5f);
    player.MoveTo(Vec3(0));
    Seconds(1.2f);
    EXPECT_EQ(firings, 1);
}

// Markings are optional: a zone without them still shuts and opens its trigger.
TEST_F(ZoneTest, AZoneWithoutMarkingsStillShutsAndOpens) {
    // No markings are assigned, so only the trigger can keep the player unheard for these two
    // seconds.
    zone->SetZoneUnavailable(0.3f);
    player.MoveTo(Vec3(0));
    Seconds(2);
    EXPECT_EQ(firings, 0);

    // The player has not moved since the zone was shut, yet it fires: opening a shut zone asks for
    // no fresh visit, unlike CheckSphereCast(true).
    zone->SetZoneAvailable(0.3f);
    Seconds(1.2f);
    EXPECT_EQ(firings, 1);
}

} // namespace
