/*
 * Raises three zone reports by hand and reads the resulting analytics lines back as JSON. The
 * land's event handler stands between the two and is set up before anything is raised.
 */
#include "game/world/zones/zone_reports.h"

#include "engine/scene/object.h"
#include "services/events/land_event_handler.h"
#include "tests/support/ad_world.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Game;
using testing::ElementsAre;

// What the zones report reaches the game's analytics under the names the senders give it.
TEST(ZoneReportsTest, HintsAndTheFarmsUpgradeDoorReachTheLandsAnalytics) {
    Testing::AdWorld world;
    world.analytics->abbreviationGroup = {};
    auto& events = Engine::Object::Create("LandEventHandler").Add<BrindelleEvents::LandEventHandler>();
    events.SetReferences();
    // The map's name leads the two hint events, while the farm's event starts with its own "farm".
    events.InjectMapReferences([] { return std::string("cafe"); });

    Shared<ZoneReports>().onLockedZoneVisited("table_2_hint");
    Shared<ZoneReports>().onLockedZoneShown("table_2_hint");
    Shared<ZoneReports>().onFarmUpgradeZoneShown();

    std::vector<std::string> heard;
    // Lines for other services are skipped. ElementsAre then wants exactly these events in the
    // order they were raised.
    for (const std::string& line : world.AnalyticsLines())
        if (const nlohmann::json report = nlohmann::json::parse(line); report.at("service") == "design")
            heard.push_back(report.at("event"));
    EXPECT_THAT(heard, ElementsAre("cafe:table_2_hint:other:other:no_level", "cafe:table_2_hint:other:other:show",
                                   "farm:upgrade_zone:offer:other:show"));
}

} // namespace
