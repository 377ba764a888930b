/*
 * Checks the record of which lands are opened and which are paid for, kept as two separate lists
 * over the same lands. Marks go in through the recorder, and LoadProgress brings them back from
 * the save, even over lists that were changed or emptied in memory. The second test adds the
 * persistent flag for the second land, which the load merges into a record stored without it.
 */
#include "game/lands/progression/map_progression_recorder.h"

#include "engine/scene/object.h"
#include "framework/core/saves/persist_manager.h"
#include "framework/core/saves/saves.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

// The persistent scene's record as it is seeded: three lands in order, the first opened and paid.
class MapProgressionTest : public testing::Test {
protected:
    MapProgressionTest() {
        run.UseGameContent();
        run.Load(R"([
            { "name": "Persist", "components": { "PersistManager": {} } },
            { "name": "Record", "components": { "MapProgressionRecorder": {
                "progressedMaps": [{ "progressedMap": "MelvraLand", "isMapOpened": true }, { "progressedMap": "PlommiLand" },
                                   { "progressedMap": "CrundaLand" }],
                "boughtMaps": [{ "progressedMap": "MelvraLand", "isMapOpened": true }, { "progressedMap": "PlommiLand" },
                               { "progressedMap": "CrundaLand" }] } } }
        ])");
        run.Step();
    }

    static MapProgressionRecorder& Record() { return ContentWorld::Find("Record").Require<MapProgressionRecorder>(); }

    ContentWorld run;
};

TEST_F(MapProgressionTest, AFreshInstallHasOnlyTheFirstLandAndKeepsEveryMarkOverALoad) {
    MapProgressionRecorder& record = Record();
    // With no record stored yet, the load leaves the seeded marks standing.
    record.LoadProgress();
    EXPECT_TRUE(record.IsMapOpened(GameScenes::MelvraLand));
    EXPECT_FALSE(record.IsMapOpened(GameScenes::PlommiLand));
    EXPECT_FALSE(record.IsMapPaid(GameScenes::PlommiLand));
    ASSERT_NE(record.GetCurrentMap(), nullptr);
    EXPECT_EQ(record.GetCurrentMap()->progressedMap, GameScenes::MelvraLand);

    // The furthest opened land in list order decides, though the one between is not opened; paying opens nothing.
    record.MarkMapAsOpened(GameScenes::CrundaLand);
    record.MarkMapAsPaid(GameScenes::PlommiLand);
    EXPECT_EQ(record.GetCurrentMap()->progressedMap, GameScenes::CrundaLand);
    EXPECT_FALSE(record.IsMapOpened(GameScenes::PlommiLand));
    EXPECT_FALSE(record.IsMapOpened(GameScenes::Null)) << "a land that is not listed";

    // Spoils the lists in memory, flags cleared in one and entries removed in the other, so that
    // the marks checked below can only come from the save.
    for (ProgressedMap& map : record.progressedMaps)
        map.isMapOpened = false;
    record.boughtMaps.clear();
    record.LoadProgress();
    EXPECT_TRUE(record.IsMapOpened(GameScenes::CrundaLand));
    EXPECT_TRUE(record.IsMapPaid(GameScenes::PlommiLand));
    // Opened above but not paid, so each list must come back with its own marks.
    EXPECT_FALSE(record.IsMapPaid(GameScenes::CrundaLand));
}

TEST_F(MapProgressionTest, ASecondLandOpenedByAnEarlierTeleportIsMarkedAtLoadOverAStoredRecord) {
    Record().MarkMapAsPaid(GameScenes::MelvraLand); // Stores both lists with the second land unopened.
    // Set after the lists were stored, so the load meets a record that says unopened and a flag
    // that says opened; the flag wins.
    ContentWorld::Find("Persist").Require<PersistManager>().SetIsOpenedPlommiland(true);
    Record().LoadProgress();
    EXPECT_TRUE(Record().IsMapOpened(GameScenes::PlommiLand));
    // Reads the save itself, as the load must also write the merged list back. Index 1 is
    // PlommiLand, in the seeded order.
    std::vector<ProgressedMap> stored;
    ASSERT_TRUE(Saves::TryLoad(MapProgressionRecorder::kMapProgression, stored));
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_TRUE(stored[1].isMapOpened);
}

} // namespace
