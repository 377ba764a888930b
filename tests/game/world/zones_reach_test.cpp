#include "engine/ui/canvas.h"
#include "framework/idle/zones/zone.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;
constexpr float kCornerRadius = 0.44f; // Metres: the rounding of the plate that zones/marking draws.
constexpr float kGrace = 0.25f;        // Metres past the drawn line that a player's feet still count as on it.

// The game's player and a floor zone as every zone template builds on it. The player's feet on its drawn square, up to
// its rounded corners and on the drawn line itself, fill it; feet clearly off the square do not.
TEST(ZoneReachTest, AFloorZoneFillsWhereItIsDrawnAndNowhereElse) {
    ContentWorld run;
    run.UseGameContent();
    run.Load(R"([
        { "name": "IdleInventory", "template": "managers/idle_inventory" },
        { "name": "Player", "template": "characters/player", "position": [20, 0, 0] },
        { "name": "Zone", "template": "zones/floor", "components": { "Zone": { "canvasHolder": "Zone/Canvas" } } }
    ])");
    run.Step();
    const Object& canvas = ContentWorld::Find("Zone/Canvas");
    const float half = canvas.Require<Canvas>().Size().x * canvas.LocalScale().x / 2;
    ASSERT_NEAR(half, 1.2f, 0.01f) << "the drawn square the cases below stand on";
    const float cornerSide = half - kCornerRadius * (1 - 1 / std::sqrt(2.0f)); // Where the rounding crosses 45 degrees.

    const auto& zone = ContentWorld::Find("Zone").Require<Zone>();
    Object& player = ContentWorld::Find("Player");
    const struct {
        const char* where;
        Vec3 at;
        bool fills;
    } cases[] = {
        {"the middle", {0, 0, 0}, true},
        {"just inside an edge", {half - 0.05f, 0, 0}, true},
        {"just inside another edge", {0, 0, -(half - 0.05f)}, true},
        {"just inside a rounded corner", {cornerSide - 0.05f, 0, cornerSide - 0.05f}, true},
        {"on an edge's line", {half, 0, 0}, true},
        {"on a rounded corner's line", {-cornerSide, 0, cornerSide}, true},
        {"clear of an edge", {half + kGrace + 0.1f, 0, 0}, false},
        {"clear of a rounded corner", {cornerSide + kGrace, 0, -(cornerSide + kGrace)}, false},
        {"beside the square, level with its corner", {half + kGrace + 0.1f, 0, half}, false},
    };
    for (const auto& spot : cases) {
        player.SetPosition({20, 0, 0});
        run.Step(kFramesPerSecond / 4);
        player.SetPosition(spot.at);
        run.Step(kFramesPerSecond * 3 / 2);
        EXPECT_EQ(zone.GetZoneAction().zoneState == ZoneState::ReadyForAction, spot.fills) << spot.where;
    }
}

} // namespace
