/*
 * Checks a land's map button over two visits that share one save: hidden at first, shown and
 * reported when it is offered, then shown at once on the later visit. Each visit builds a new
 * opener under the same event ID, and the checks read both the button's active state and the
 * reported analytics lines.
 */
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "framework/core/saves/extra_data_handler.h"
#include "game/lands/map/map_pop_up_opener.h"
#include "services/events/land_event_handler.h"
#include "tests/support/ad_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Game;
using testing::ElementsAre;

// A land's map button with the event senders listening, and no land map to open: the button says what it does to
// analytics whether or not the map is there.
class MapButton : public testing::Test {
protected:
    MapButton() {
        world.analytics->abbreviationGroup = {};
        Engine::Object::Create("LandEventHandler").Add<BrindelleEvents::LandEventHandler>().SetReferences();
    }

    // Stands for one visit to the land. The holder stays inactive until the opener has its button,
    // its ID and its saved data, so that nothing that waits for activation runs without them.
    MapPopUpOpener& Make() {
        Engine::Object& holder = Engine::Object::Create("MapButton");
        holder.SetActive(false);
        Engine::Object& shown = Engine::Object::Create("Opener", &holder);
        Engine::Button& button = shown.Add<Engine::Button>();
        MapPopUpOpener& opener = holder.Add<MapPopUpOpener>();
        opener.openerButton = &button;
        opener.eventID = "map_button";
        opener.LoadExtraData();
        holder.SetActive(true);
        world.test.Step();
        return opener;
    }

    std::vector<std::string> MapEvents() const {
        std::vector<std::string> names;
        // The service is compared first, so a line from another service is dropped before its
        // "event" field is asked for. The names keep the order in which they were reported.
        for (const std::string& line : world.AnalyticsLines())
            if (const nlohmann::json report = nlohmann::json::parse(line);
                report.at("service") == "design" &&
                report.at("event").get<std::string>().find(":map:") != std::string::npos)
                names.push_back(report.at("event"));
        return names;
    }

    Testing::AdWorld world;
};

TEST_F(MapButton, HiddenUntilOfferedThenShownOnEveryLaterVisit) {
    MapPopUpOpener& first = Make();
    EXPECT_FALSE(first.openerButton->GetObject().IsActiveSelf()) << "only the first land is opened";
    EXPECT_TRUE(MapEvents().empty());

    first.MakeAvailable();
    first.MakeAvailable(); // Only the first call counts.
    EXPECT_TRUE(first.openerButton->GetObject().IsActiveSelf());
    ASSERT_EQ(MapEvents().size(), 1u);
    EXPECT_THAT(MapEvents()[0], testing::EndsWith(":show"));
    // Stores the offer that the next Make() loads.
    first.SaveExtraData();

    MapPopUpOpener& later = Make();
    EXPECT_TRUE(later.openerButton->GetObject().IsActiveSelf());
    EXPECT_EQ(MapEvents().size(), 2u) << "a later visit shows it at once, and says so";

    later.openerButton->onClick();
    later.openerButton->onClick();
    const std::vector<std::string> heard = MapEvents();
    std::vector<std::string> clicks;
    // The first two names are the two shows, so the presses begin at index 2. Only the part after
    // the last colon is kept.
    for (std::size_t i = 2; i < heard.size(); ++i)
        clicks.push_back(heard[i].substr(heard[i].rfind(':') + 1));
    // The first press gives "no_level" and then "click", the second only "no_level".
    EXPECT_THAT(clicks, ElementsAre("no_level", "click", "no_level")) << "a click is counted once a button";
}

} // namespace
