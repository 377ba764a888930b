/*
 * Runs the save migration against files in the test world's data folder and checks what each start
 * leaves on disk. The fixture writes save files plain or encrypted, can add the migration record,
 * and reads everything back through the same store that CheckMigration's results land in. One test
 * walks a table of possible starting states, another looks at files outside the Vornik folder, and
 * the last blocks the rewrite of one file and then lets a second start finish the work.
 */
#include "framework/core/saves/save_file_handler.h"

#include "framework/core/saves/idle_files.h"
#include "platform/preferences.h"
#include "platform/save_store.h"
#include "tests/support/settings_world.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <regex>

namespace {

namespace fs = std::filesystem;
using namespace VornikStudio;
using testing::ElementsAreArray;
using testing::HasSubstr;

const Platform::SaveSettings kPlain;
const Platform::SaveSettings kEncrypted{std::string(Testing::SettingsWorld::kSavePassword)};
constexpr std::string_view kRecord = "Vornik/FileMigration";

class SaveFileHandlerTest : public testing::Test {
protected:
    // Every file of the data folder with its bytes.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(world.data.Path()))
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), world.data.Path())] = Platform::ReadFile(entry.path());
        return files;
    }

    // Each file holds its own kind, which a rename to another version keeps.
    static std::string KindOf(const std::string& name) { return std::regex_replace(name, std::regex("^V\\d+_"), ""); }

    // For V0_Zones this stores "Zones" under the key "kind" in Vornik/V0_Zones. A name without a
    // version prefix, such as PersistData, is its own kind.
    void WriteSaveFile(const std::string& name, const Platform::SaveSettings& settings) {
        store.Save("kind", KindOf(name), "Vornik/" + name, settings);
    }

    // Both keys go in together, so the encryption flag is written as true whatever the version,
    // even for a record with version 0.
    void WriteRecord(int version) {
        store.Save(SaveFileHandler::DataKey, version, kRecord, kEncrypted);
        store.Save(SaveFileHandler::FileEncryptionDoneKey, true, kRecord, kEncrypted);
    }

    // Tells the two forms apart by trying: a raw load without the password either works or throws
    // UnreadableSave. Another kind of exception is not taken for encryption; it escapes and fails
    // the test.
    bool IsPlain(std::string_view file) {
        try {
            store.LoadRaw(file, kPlain);
            return true;
        } catch (const Platform::UnreadableSave&) {
            return false;
        }
    }

    Testing::SettingsWorld world;
    // Bound from world, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    Platform::SaveStore& store = world.test.host.Get<Platform::SaveStore>();
};

// One row of the table. The first four fields describe the folder before the start, the last three
// what must hold after it.
struct Start {
    std::string_view found;
    std::vector<std::string> plainFiles;
    std::vector<std::string> encryptedFiles;
    // Empty means that no record is written, which differs from a record holding version 0.
    std::optional<int> recordedVersion;
    int fileVersion;
    // The expected flag, not the one written: the row with a version 0 record starts with true and
    // must end with false.
    bool encryptionDone;
    std::vector<std::string> filesAfter;
};

TEST_F(SaveFileHandlerTest, EachStartFoundEndsEncryptedAtTheCurrentVersion) {
    const Start starts[] = {
        {"fresh install", {}, {}, {}, 1, true, {"FileMigration"}},
        {"plain files of version 1, no record",
         {"PersistData", "V1_Buildings", "V1_Inventory"},
         {},
         {},
         1,
         true,
         {"FileMigration", "PersistData", "V1_Buildings", "V1_Inventory"}},
        {"plain files of version 0, no record",
         {"PersistData", "V0_Inventory", "V0_Zones"},
         {},
         {},
         1,
         true,
         {"FileMigration", "PersistData", "V1_Inventory", "V1_Zones"}},
        {"encrypted record with version 1", {}, {"V1_Inventory"}, 1, 1, true, {"FileMigration", "V1_Inventory"}},
        {"encrypted record with version 0, the renames having failed",
         {},
         {"V0_Characters", "V0_Inventory"},
         0,
         1,
         false,
         {"FileMigration", "V1_Characters", "V1_Inventory"}},
        {"encrypted files, the record lost",
         {},
         {"PersistData", "V1_Inventory"},
         {},
         1,
         true,
         {"FileMigration", "PersistData", "V1_Inventory"}},
        {"several inventory files: the first listed decides",
         {"V0_Inventory", "V3_Inventory"},
         {},
         {},
         1,
         true,
         {"FileMigration", "V1_Inventory", "V3_Inventory"}},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.found);
        // Rows share one world and one store, so the folder is emptied first; otherwise files of
        // the row before would show up in filesAfter.
        fs::remove_all(world.data.Path());
        fs::create_directory(world.data.Path());
        for (const std::string& name : start.plainFiles)
            WriteSaveFile(name, kPlain);
        for (const std::string& name : start.encryptedFiles)
            WriteSaveFile(name, kEncrypted);
        // This asks whether a version is given, not whether it is nonzero, so a recorded 0 still
        // gets its record.
        if (start.recordedVersion)
            WriteRecord(*start.recordedVersion);
        const auto before = Snapshot();

        SaveFileHandler::CheckMigration();
        EXPECT_EQ(store.Load(SaveFileHandler::DataKey, kRecord, kEncrypted), start.fileVersion);
        EXPECT_EQ(store.Load(SaveFileHandler::FileEncryptionDoneKey, kRecord, kEncrypted), start.encryptionDone);
        // The names are compared in order, so filesAfter has to be listed as ListFiles returns
        // them. A mismatch ends the test here, before the loop loads files that may not exist.
        ASSERT_THAT(store.ListFiles("Vornik"), ElementsAreArray(start.filesAfter));
        for (const std::string& name : start.filesAfter) {
            EXPECT_FALSE(IsPlain("Vornik/" + name)) << name;
            if (name != "FileMigration")
                EXPECT_EQ(store.Load("kind", "Vornik/" + name, kEncrypted), KindOf(name)) << name;
        }
        // A folder already at the current version must come through byte for byte unchanged. An
        // empty recordedVersion equals no number, so rows without a record skip this check.
        if (start.recordedVersion == IdleFiles::Version)
            EXPECT_EQ(Snapshot(), before);

        // Whatever the first start had to do, a second one must find nothing left and rewrite
        // nothing.
        const auto afterFirstStart = Snapshot();
        SaveFileHandler::CheckMigration();
        EXPECT_EQ(Snapshot(), afterFirstStart);
    }
    EXPECT_THAT(world.TakeWarnings(), testing::IsEmpty());
}

TEST_F(SaveFileHandlerTest, TheDefaultFileIsEncryptedAndOtherFilesOutsideTheFolderAreLeftAlone) {
    store.Save("ExtraSaveDictionary", Platform::Json::object({{"gate", true}}), Platform::SaveStore::kDefaultFile,
               kPlain);
    world.test.host.Get<Platform::Preferences>().SetInt("is_hard_update", 1);
    store.Save("kind", "old", "Elsewhere/Notes", kPlain);

    SaveFileHandler::CheckMigration();
    EXPECT_FALSE(IsPlain(Platform::SaveStore::kDefaultFile));
    EXPECT_EQ(store.Load("ExtraSaveDictionary").dump(), R"({"gate":true})");
    // A second Preferences object is built on the same data folder, so the value does not come
    // from the instance that set it.
    EXPECT_EQ(Platform::Preferences(world.test.host.Get<Platform::DataFolder>()).GetInt("is_hard_update"), 1);
    EXPECT_TRUE(IsPlain("Elsewhere/Notes"));
}

TEST_F(SaveFileHandlerTest, AFileThatCannotBeEncryptedHoldsTheRecordBackUntilANextStartEncryptsIt) {
    WriteSaveFile("V1_Inventory", kPlain);
    WriteSaveFile("V1_Zones", kPlain);
    const fs::path blocker = world.data.Path() / "Vornik/V1_Zones.tmp";
    // On Linux every write to /dev/full fails for lack of space. The link takes the .tmp name
    // beside V1_Zones, so the rewrite of that file fails while V1_Inventory goes through.
    fs::create_symlink("/dev/full", blocker);

    SaveFileHandler::CheckMigration();
    EXPECT_FALSE(IsPlain("Vornik/V1_Inventory"));
    EXPECT_TRUE(IsPlain("Vornik/V1_Zones"));
    // With one file still plain there must be no record at all, since its presence would tell the
    // next start that encryption is finished.
    EXPECT_FALSE(store.FileExists(kRecord));
    EXPECT_THAT(world.TakeWarnings(), testing::Contains(HasSubstr("stay plain until the next start")));

    // This removes the link itself, not the device it points to, and so clears the way for the
    // second start.
    fs::remove(blocker);
    SaveFileHandler::CheckMigration();
    EXPECT_FALSE(IsPlain("Vornik/V1_Zones"));
    EXPECT_EQ(store.Load("kind", "Vornik/V1_Zones"), "Zones");
    EXPECT_EQ(store.Load(SaveFileHandler::FileEncryptionDoneKey, kRecord), true);
}

} // namespace
