/*
 * Checks that saved values outlive restarts, damage, failed writes and interrupted batches. A
 * SaveStore writes keyed values into files of a DataFolder and keeps a last good copy beside each;
 * the tests reach under it through the folder to damage files, read raw bytes or make writes fail.
 * A second store on the same folder stands for the next run or for another writer, since it shares
 * only the files.
 */
#include "platform/save_store.h"

#include "platform/preferences.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Platform {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const SaveSettings kPlain;
const SaveSettings kSecret{"correct horse"};

// Calls that name no settings use the encrypted default set here; stores made inside a test must
// be given it themselves. The members are built in this order, each from the one before, so they
// must not be reordered.
struct SaveStoreTest : testing::Test {
    SaveStoreTest() { store.SetDefaultSettings(kSecret); }

    // Reads through the folder, not the store, so that copies and files moved aside are included.
    // It covers the Farm folder alone.
    std::vector<std::string> BytesOfEveryFile() {
        std::vector<std::string> contents;
        for (const std::string& name : folder.ListFiles("Farm"))
            contents.push_back(folder.Read("Farm/" + name));
        return contents;
    }

    Testing::TempFolder temp;
    DataFolder folder{temp.Path() / "data"};
    SaveStore store{folder};
};

TEST_F(SaveStoreTest, KeysKeepTheirValuesAndTypesAcrossRuns) {
    const Json record = Json::parse(R"({"z": 1, "a": [true, 2.0, "café"]})");
    EXPECT_FALSE(store.KeyExists("record", "Farm/Barn"));
    store.Save("record", record, "Farm/Barn");
    store.Save("cows", 3, "Farm/Barn");
    store.Save("gone", 1, "Farm/Barn");
    store.DeleteKey("gone", "Farm/Barn");

    SaveStore nextRun(folder);
    // Compares the printed text, because equality of values would let 2.0 pass as 2.
    EXPECT_EQ(nextRun.Load("record", "Farm/Barn", kSecret).dump(), record.dump());
    EXPECT_EQ(nextRun.Load("cows", "Farm/Barn", kSecret), 3);
    EXPECT_THROW(nextRun.Load("gone", "Farm/Barn", kSecret), FileError);
}

// A store keeps what it last read or wrote, but the file's bytes decide: another writer's keys are never lost.
TEST_F(SaveStoreTest, WritesByAnotherStoreAreReadAndKept) {
    store.Save("cows", 3, "Farm/Barn");
    SaveStore other(folder);
    other.SetDefaultSettings(kSecret);
    other.Save("hens", 1, "Farm/Barn");
    EXPECT_EQ(store.Load("hens", "Farm/Barn"), 1);

    other.Save("hens", 2, "Farm/Barn");
    // This store last saw hens at 1. Writing back what it remembers would undo the other store's
    // 2, so the save has to start from the file.
    store.Save("cows", 4, "Farm/Barn");
    EXPECT_EQ(other.Load("hens", "Farm/Barn"), 2);
    EXPECT_EQ(other.Load("cows", "Farm/Barn"), 4);
    // The copy must already hold the latest save, so putting it in the file's place still gives 4.
    folder.Write("Farm/Barn", folder.Read("Farm/Barn.bak"));
    EXPECT_EQ(store.Load("cows", "Farm/Barn"), 4);
}

TEST_F(SaveStoreTest, TheWrongSettingsFailAndTouchNothing) {
    store.Save("cows", 3, "Farm/Secret");
    store.Save("cows", 3, "Farm/Plain", kPlain);
    const std::vector<std::string> before = BytesOfEveryFile();

    // Wrong settings must not be taken for damage, which would bring in the copy and move the file
    // aside. The bytes compared at the end show that neither happened.
    EXPECT_THROW(store.KeyExists("cows", "Farm/Secret", kPlain), UnreadableSave);
    EXPECT_THROW(store.LoadRaw("Farm/Secret", kPlain), UnreadableSave);
    EXPECT_THROW(store.KeyExists("cows", "Farm/Secret", SaveSettings{"another"}), UnreadableSave);
    EXPECT_THROW(store.KeyExists("cows", "Farm/Plain"), UnreadableSave);
    EXPECT_EQ(BytesOfEveryFile(), before);
}

TEST_F(SaveStoreTest, EncryptingAPlainFileLeavesNoPlainCopy) {
    store.Save("cows", 3, "Farm/Barn", kPlain);
    // The plain save left a plain copy as well, so the encrypted save has to replace both.
    store.SaveRaw("Farm/Barn", store.LoadRaw("Farm/Barn", kPlain));

    EXPECT_EQ(store.Load("cows", "Farm/Barn"), 3);
    EXPECT_THAT(BytesOfEveryFile(), Not(Contains(HasSubstr("cows"))));
}

// Damaged includes replaced by a whole file of another kind, which lacks the entries of the file it replaced.
TEST_F(SaveStoreTest, ADamagedFileFallsBackToItsCopyAndIsKept) {
    store.Save("cows", 3, "Farm/Barn");
    store.Save("hens", 5, "Yard/Coop");
    const std::string good = folder.Read("Farm/Barn");
    std::string flipped = good;
    flipped[good.size() - 20] ^= 1;

    // One flipped bit, a file cut to 20 bytes, an empty one, plain text where an encrypted file
    // belongs, and an intact file from another path. Each load restores the good file, so each
    // turn starts from the same state.
    for (const std::string& damaged :
         {flipped, good.substr(0, 20), std::string(), std::string(R"({"cows":99})"), folder.Read("Yard/Coop")}) {
        folder.Write("Farm/Barn", damaged);
        EXPECT_EQ(store.Load("cows", "Farm/Barn"), 3);
        EXPECT_EQ(folder.Read("Farm/Barn"), good);
        EXPECT_THAT(BytesOfEveryFile(), Contains(damaged));
    }
    // The store lists only the save itself, though the folder now also holds the copy and the
    // damaged files.
    EXPECT_THAT(store.ListFiles("Farm"), ElementsAre("Barn"));
}

// Copying and printing a value recurse, so a file nested a million deep would take the game down with it.
TEST_F(SaveStoreTest, AFileNestedTooDeeplyReadsAsDamagedAndFallsBackToTheCopy) {
    store.Save("hens", 5, "Farm/Coop", kPlain);
    constexpr int kDepth = 1'000'000;
    const std::string deep = R"({"hens": )" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}";
    folder.Write("Farm/Coop", deep);

    // A fresh store has nothing remembered from the save above, so it has to read the file.
    EXPECT_EQ(SaveStore(folder).Load("hens", "Farm/Coop", kPlain), 5);
}

TEST_F(SaveStoreTest, AMissingFileOrAChangedPlainByteFallsBackToTheCopy) {
    store.Save("cows", 3, "Farm/Barn");
    store.Save("hens", 5, "Farm/Coop", kPlain);
    folder.Delete("Farm/Barn");
    std::string plain = folder.Read("Farm/Coop");
    // One digit in place of another leaves valid JSON, so parsing alone cannot notice the change.
    plain[plain.find('5')] = '6';
    folder.Write("Farm/Coop", plain);

    SaveStore nextRun(folder);
    EXPECT_EQ(nextRun.Load("cows", "Farm/Barn", kSecret), 3);
    EXPECT_EQ(nextRun.Load("hens", "Farm/Coop", kPlain), 5);
    // Loading from the copy also puts the missing file back.
    EXPECT_TRUE(folder.FileExists("Farm/Barn"));
    // Deleted on purpose, a file stays deleted.
    store.DeleteFile("Farm/Barn");
    EXPECT_FALSE(store.KeyExists("cows", "Farm/Barn"));
}

// The process dies at each write of a batch in turn, as a kill does: the next run finds the batch whole or not at all.
TEST_F(SaveStoreTest, ABatchCutOffAtAnyWriteIsFoundWholeOrNotAtAll) {
    struct Died {};
    // What the next run finds, as cows and money. The interrupted batch must be finished before
    // the first load.
    const auto valuesIn = [](DataFolder& data) {
        SaveStore nextRun(data);
        nextRun.SetDefaultSettings(kSecret);
        nextRun.FinishInterruptedBatch();
        return std::pair(nextRun.Load("cows", "Farm/Barn").get<int>(), nextRun.Load("money", "Bank").get<int>());
    };
    // Each turn starts in a new folder and dies one write later than the last. Once the batch
    // needs fewer writes than that, nothing is thrown and the loop ends: with six writes, turn
    // seven would be the last.
    for (int death = 1;; ++death) {
        SCOPED_TRACE(death);
        Testing::TempFolder run;
        DataFolder data(run.Path());
        SaveStore game(data);
        game.SetDefaultSettings(kSecret);
        game.Save("cows", 1, "Farm/Barn");
        game.Save("money", 10, "Bank");

        int writes = 0;
        // Set after the first two saves, so that they are not counted. Saves inside the batch must
        // not write either, since a throw there would miss the try around EndBatch.
        data.SetWriteHook([&](std::string_view) {
            if (++writes == death)
                throw Died{};
        });
        game.BeginBatch();
        game.Save("cows", 2, "Farm/Barn");
        game.Save("money", 5, "Bank");
        game.Save("hens", 7, "Farm/Barn");
        EXPECT_EQ(game.Load("money", "Bank"), 5) << "a batch reads its own writes";
        EXPECT_FALSE(data.FileExists("Bank.next"));
        bool died = false;
        try {
            game.EndBatch();
        } catch (const Died&) {
            died = true;
        }
        data.SetWriteHook({});
        const auto found = valuesIn(data);
        // Either both old values or both new ones; 2 cows with 10 money would be half a batch.
        EXPECT_TRUE(found == std::pair(1, 10) || found == std::pair(2, 5)) << found.first << " " << found.second;
        if (!died) {
            EXPECT_EQ(found, std::pair(2, 5));
            EXPECT_EQ(SaveStore(data).Load("hens", "Farm/Barn", kSecret), 7) << "a file saved twice keeps both entries";
            EXPECT_THAT(game.ListFiles(""), ElementsAre("Bank"));
            for (const std::string file : {"Bank", "Farm/Barn"})
                EXPECT_EQ(data.Read(file + std::string(SaveStore::kCopySuffix)), data.Read(file))
                    << "each last good copy is of its own file";
            break;
        }
    }
}

TEST_F(SaveStoreTest, ABatchThatTheDiskRefusesLeavesTheFilesAsTheyWere) {
    store.Save("cows", 1, "Farm/Barn");
    folder.SetWriteHook([](std::string_view path) { throw FileError(fmt::format("{}: no space", path)); });
    store.BeginBatch();
    store.Save("cows", 2, "Farm/Barn");
    store.Save("money", 5, "Bank");
    EXPECT_THROW(store.EndBatch(), FileError);
    folder.SetWriteHook({});

    EXPECT_EQ(store.Load("cows", "Farm/Barn"), 1);
    EXPECT_FALSE(store.FileExists("Bank"));
    // A refused batch must also be over: this save has to reach the disk at once, where a new
    // store can find it.
    store.Save("cows", 3, "Farm/Barn");
    EXPECT_EQ(SaveStore(folder).Load("cows", "Farm/Barn", kSecret), 3);
}

TEST_F(SaveStoreTest, SavingOverAnUnreadableFileMovesItAside) {
    store.Save("cows", 3, "Farm/Barn", SaveSettings{"forgotten"});
    const std::string old = folder.Read("Farm/Barn");

    // Unlike a read, which throws, a save under other settings starts a new file and keeps the old
    // bytes under another name.
    store.Save("hens", 1, "Farm/Barn");
    EXPECT_FALSE(store.KeyExists("cows", "Farm/Barn"));
    EXPECT_THAT(BytesOfEveryFile(), Contains(old));
}

TEST_F(SaveStoreTest, AFailedWriteIsReportedAndKeepsTheOldValue) {
    store.Save("cows", 3, "Barn");
    // On Linux every write to /dev/full fails for lack of space. The link stands where the
    // temporary file goes, so the save fails with Barn itself untouched.
    std::filesystem::create_symlink("/dev/full", folder.Root() / "Barn.tmp");

    EXPECT_THROW(store.Save("cows", 4, "Barn"), FileError);
    EXPECT_EQ(store.Load("cows", "Barn"), 3);
}

TEST_F(SaveStoreTest, TheCopyFollowsARenameAndADelete) {
    store.Save("cows", 3, "Farm/Old");
    store.Save("hens", 1, "Farm/Taken");
    EXPECT_THROW(store.RenameFile("Farm/Old", "Farm/Taken"), FileError);

    store.RenameFile("Farm/Old", "Farm/New");
    store.DeleteFile("Farm/Taken");
    // The renamed file brought its copy along, and the deleted one left none behind to be restored
    // from.
    EXPECT_THAT(folder.ListFiles("Farm"), ElementsAre("New", "New.bak"));
    EXPECT_EQ(store.Load("cows", "Farm/New"), 3);
}

TEST_F(SaveStoreTest, NothingIsWrittenOnceWritesAreBlocked) {
    store.BlockWrites();
    store.Save("cows", 3);
    store.SaveRaw("Barn", "{}");
    // Blocked saves are dropped without an error, and even the data folder is not created.
    EXPECT_FALSE(folder.FolderExists(""));
}

TEST_F(SaveStoreTest, PathsCannotLeaveTheDataFolder) {
    for (const std::string& path :
         {std::string("../out"), std::string("Farm/../../out"), (temp.Path() / "out").string()})
        EXPECT_THROW(store.Save("cows", 3, path), FileError) << path;
    // These name the data folder itself or its parent, so deleting them would take more than one
    // folder of saves.
    for (const char* path : {"", ".", "Farm/..", ".."})
        EXPECT_THROW(store.DeleteFolder(path), FileError) << path;
    // The data folder would lie inside this one, so being empty shows that nothing was written in
    // it or beside it.
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
}

TEST_F(SaveStoreTest, PreferencesPersistAndSurviveTheLossOfTheirFile) {
    Preferences(folder).SetInt("prompts", 2);
    Preferences preferences(folder);
    EXPECT_EQ(preferences.GetInt("prompts"), 2);
    EXPECT_EQ(preferences.GetString("prompts", "another type"), "another type");

    // Every file at the top is overwritten, any copy included, so there is nothing to fall back
    // on: reads give the default, and the next write must work again.
    for (const std::string& name : folder.ListFiles(""))
        folder.Write(name, "rubbish");
    EXPECT_EQ(preferences.GetInt("prompts", 7), 7);
    preferences.SetString("version", "2.18.0");
    EXPECT_EQ(preferences.GetString("version"), "2.18.0");
}

} // namespace
} // namespace Platform
