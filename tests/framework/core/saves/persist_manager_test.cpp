/*
 * Checks the player's persistent record: settings, dates, money and incrementals that are written
 * to the store on each change and read back by Initialize. A test changes one manager and then
 * makes another with NextRun, which knows only what was written. The last test damages the stored
 * file in steps, and shows the order of fallbacks: the record, its backup copy, then the defaults.
 */
#include "framework/core/saves/persist_manager.h"

#include "engine/scene/object.h"
#include "framework/core/saves/save_file_handler.h"
#include "platform/save_store.h"
#include "tests/support/settings_world.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using namespace VornikStudio;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view kFile = "Vornik/PersistData";

class PersistManagerTest : public testing::Test {
protected:
    PersistManagerTest() { SaveFileHandler::CheckMigration(); }

    // What the next run of the game would find.
    static PersistManager& NextRun() {
        PersistManager& manager = Engine::Object::Create("PersistManager").Add<PersistManager>();
        manager.Initialize();
        return manager;
    }

    // The two references below are fetched from this world, so it must be declared, and with that
    // built, before them.
    Testing::SettingsWorld world;
    Platform::SaveStore& store = world.test.host.Get<Platform::SaveStore>();
    Platform::DataFolder& folder = world.test.host.Get<Platform::DataFolder>();
};

TEST_F(PersistManagerTest, AFreshInstallKeepsTheDefaultsAndWritesNothing) {
    const PersistManager& manager = NextRun();
    EXPECT_TRUE(manager.SoundsEnabled());
    EXPECT_TRUE(manager.HapticsEnabled());
    EXPECT_FALSE(manager.IsOpenedBefore());
    // The dates must equal this moment exactly, though they were set earlier in Initialize, so the
    // test needs a clock that stands still between the two.
    const Platform::DateTime now = world.test.host.Get<Platform::Clock>().LocalNow();
    EXPECT_EQ(manager.NextDailyRewardDate(), now);
    EXPECT_EQ(manager.NextDailyQuestDate(), now);
    EXPECT_FALSE(store.FileExists(kFile));
}

TEST_F(PersistManagerTest, EveryChangeIsWrittenAtOnceEvenToTheSameValueAndTheNextRunReadsIt) {
    PersistManager& manager = NextRun();
    manager.SetSoundsEnabled(false);
    const std::string written = folder.Read(kFile);
    manager.SetSoundsEnabled(false);
    EXPECT_NE(folder.Read(kFile), written); // Each write is sealed afresh.

    const Platform::DateTime tomorrow = manager.NextDailyRewardDate() + std::chrono::days(1);
    manager.SetNextDailyRewardDate(tomorrow);
    manager.SetClaimedRewardCount(3);
    manager.SetIsOpenedPlommiland(true);
    // Spending returns the new balance and is not stopped at zero: 0 - 5 gives -5, which is also
    // what the next run reads.
    EXPECT_EQ(manager.SpendMoney(5), -5);
    manager.AddIncremental("stand", {.oldPrice = 10, .price = 15, .level = 2});
    // Adding a name twice throws and leaves the first entry as it was, so its price is still 15
    // below. Updating an unknown name does nothing and, above all, does not create it.
    EXPECT_THROW(manager.AddIncremental("stand", {}), std::invalid_argument);
    manager.UpdateIncremental("absent", {.level = 9});

    PersistManager& next = NextRun();
    EXPECT_FALSE(next.SoundsEnabled());
    EXPECT_EQ(next.NextDailyRewardDate(), tomorrow);
    EXPECT_EQ(next.ClaimedRewardCount(), 3);
    EXPECT_TRUE(next.IsOpenedPlommiland());
    EXPECT_EQ(next.Money(), -5);
    EXPECT_EQ(next.Incrementals().at("stand").price, 15);
    EXPECT_FALSE(next.Incrementals().contains("absent"));
}

TEST_F(PersistManagerTest, AnUnreadableRecordGivesWayToItsLastGoodCopyElseToTheDefaultsAndIsKeptAside) {
    NextRun().SetSoundsEnabled(false);
    const std::string good = folder.Read(kFile);

    // The last write was lost halfway, but its copy is whole.
    folder.Write(kFile, good.substr(0, good.size() / 2));
    // Sounds are on by default, so reading false here proves that the backup was used and not the
    // defaults.
    EXPECT_FALSE(NextRun().SoundsEnabled());

    // Both are lost.
    folder.Write(kFile, "rubbish");
    folder.Write(std::string(kFile) + ".bak", "rubbish");
    EXPECT_TRUE(NextRun().SoundsEnabled());
    EXPECT_TRUE(store.FileExists("Vornik/PersistData.1.damaged"));
    EXPECT_THAT(world.TakeWarnings(), Contains(AllOf(HasSubstr(kFile), HasSubstr("defaults are used"))));

    // The record reads, but one of its fields does not.
    store.Save("PersistData", Platform::Json::parse(R"({"isSoundEnabled": "loud", "money": 7})"), kFile);
    // One bad field costs the whole record: money is 0 and not the stored 7, although that field
    // was sound. The refused record is kept in the same file under PersistData.unreadable, where
    // the 7 can still be found.
    PersistManager& manager = NextRun();
    EXPECT_EQ(manager.Money(), 0);
    EXPECT_THAT(world.TakeWarnings(), Contains(AllOf(HasSubstr(kFile), HasSubstr("isSoundEnabled"))));
    EXPECT_EQ(store.Load("PersistData.unreadable", kFile)["money"], 7);

    // After the fallback the manager must still be able to write, and the next run must read the
    // new record.
    manager.SetHapticsEnabled(false);
    EXPECT_FALSE(NextRun().HapticsEnabled());
}

} // namespace
