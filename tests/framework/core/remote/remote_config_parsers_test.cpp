/*
 * Checks how flat remote keys become items with levels. A parser cuts the id out of a key such as
 * zone_gate_buy, takes the rest of the key as the property, and reads the JSON text as numbered
 * levels; Create does this for a whole map of keys and gathers the results by id. Lookups in the
 * result give a pointer that is null when there is nothing to find.
 */
#include "framework/core/remote/remote_config_parsers.h"

#include "tests/support/test_world.h"

#include <gmock/gmock.h>

namespace {

using namespace VornikStudio;
using testing::ElementsAre;
using testing::Key;

// For building_milk_tank_produce_duration, taking off building_ and _produce_duration leaves
// milk_tank, so an id may hold underscores itself. Without a known suffix, as in building_cow, or
// with another parser's prefix, there is no id.
TEST(RemoteConfigParsersTest, TheIdIsWhatLiesBetweenThePrefixAndAPropertySuffix) {
    Testing::TestWorld world;
    const struct {
        const RemoteConfigParser& parser;
        std::string key;
        std::optional<std::string> id;
    } cases[] = {
        {BuildingConfigParser::Instance(), "building_cow_input_capacity", "cow"},
        {BuildingConfigParser::Instance(), "building_milk_tank_produce_duration", "milk_tank"},
        {BuildingConfigParser::Instance(), "building_cow_buy", "cow"},
        {BuildingConfigParser::Instance(), "building_cow", std::nullopt},
        {CharacterConfigParser::Instance(), "character_worker_hire", "worker"},
        {CharacterConfigParser::Instance(), "character_player_movement_speed", "player"},
        {ZoneConfigParser::Instance(), "zone_gate_buy", "gate"},
        {ZoneConfigParser::Instance(), "building_gate_buy", std::nullopt},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test.parser.ParseId(test.key), test.id) << test.key;
    // The bare base parser cannot read ids and throws instead of answering with an empty optional,
    // which would look like a key that does not match.
    EXPECT_THROW(RemoteConfigParser{}.ParseId("zone_gate_buy"), std::logic_error);
}

TEST(RemoteConfigParsersTest, LevelsAreReadFromNumberedKeysAndOthersAreSkipped) {
    Testing::TestWorld world;
    // Only lvl_1 and lvl_2 count as levels; lvl_x and lvl_-1 are passed over without harm to the
    // others. The wall's text is no map and the door's map is empty, so neither becomes an item
    // and gate alone is left.
    const IdleRemoteItems zones = ZoneConfigParser::Instance().Create({
        {"zone_gate_buy", R"({"lvl_1": {"cost": 100}, "lvl_x": {"cost": 1}, "lvl_-1": {"cost": 1},
                              "lvl_2": {"cost": 250, "cost_type": "rewarded", "fib": true}})"},
        {"zone_wall_buy", "not a map of levels"},
        {"zone_door_buy", "{}"},
    });
    ASSERT_THAT(zones, ElementsAre(Key("gate")));
    const IdleRemoteLevels* levels = zones.TryGetPropertyLevels("gate", IdleRemotePropertyType::Buy);
    ASSERT_TRUE(levels);
    EXPECT_THAT(*levels, ElementsAre(Key(1), Key(2)));
    EXPECT_EQ(levels->at(1).Cost, 100);
    EXPECT_EQ(levels->at(2).CostType, CostType::Rewarded);
    EXPECT_EQ(levels->at(2).ToString(), "IsFibonacciIncrement: true, Cost: 250, CostType: Rewarded, Value: ");
}

TEST(RemoteConfigParsersTest, AnItemGathersEachOfItsProperties) {
    Testing::TestWorld world;
    // Three keys with the same id become one item with three properties, and is_rewarded_active,
    // which lacks the building prefix, adds nothing.
    const IdleRemoteItems buildings = BuildingConfigParser::Instance().Create({
        {"building_cow_buy", R"({"lvl_1": {"cost": 40}})"},
        {"building_cow_produce_duration", R"({"lvl_1": {"value": 2.5}, "lvl_2": {"value": 2}})"},
        {"building_cow_input_capacity", R"({"lvl_1": {"value": 6}})"},
        {"is_rewarded_active", "true"},
    });
    ASSERT_THAT(buildings, ElementsAre(Key("cow")));
    EXPECT_TRUE(buildings.HasPropertyType(IdleRemotePropertyType::ProduceDuration));
    EXPECT_FALSE(buildings.HasPropertyType(IdleRemotePropertyType::Hire));
    EXPECT_EQ(buildings.TryGetPropertyLevels("cow", IdleRemotePropertyType::ProduceDuration)->at(1).Value, 2.5f);
    EXPECT_EQ(buildings.TryGetPropertyLevels("cow", IdleRemotePropertyType::InputCapacity)->at(1).Value, 6.0f);
    EXPECT_FALSE(buildings.TryGetPropertyLevels("cow", IdleRemotePropertyType::OutputCapacity));
    EXPECT_FALSE(buildings.TryGetPropertyLevels("hen", IdleRemotePropertyType::Buy));
}

} // namespace
