#include "framework/core/saves/save_file_handler.h"

#include "framework/core/saves/idle_files.h"
#include "framework/core/saves/saves.h"
#include "framework/core/settings/app_settings.h"
#include "framework/core/settings/game_settings.h"
#include "platform/log.h"

#include <charconv>

namespace VornikStudio::SaveFileHandler {
namespace {

using Platform::FileError;
namespace Log = Platform::Log;

// The first run of digits, or -1.
int VersionInName(std::string_view name) {
    int version = -1;
    if (const std::size_t start = name.find_first_of("0123456789"); start != name.npos)
        std::from_chars(name.data() + start, name.data() + name.size(), version);
    return version;
}

class Migration {
public:
    void Run() {
        _store.SetDefaultSettings({AppSettings::Current().savePassword});
        const std::optional<int> recordedVersion = LoadRecord();
        _fileVersion = recordedVersion ? *recordedVersion : VersionOfInventoryFiles();

        if (_shouldEncryptFiles) {
            for (const std::string& name : SaveFiles())
                EncryptIfPlain(GameSettings::Current().AppendFilePath(name));
            SaveRecord();
        }
        if (_fileVersion <= 0)
            RenameToCurrentVersion();
    }

private:
    // Only an encrypted record shows that the files were encrypted; a missing or damaged one shows nothing.
    std::optional<int> LoadRecord() {
        _shouldEncryptFiles = EncryptIfPlain(_recordPath);
        int version = 0;
        if (Saves::TryLoad(DataKey, version, _recordPath))
            return version;
        _shouldEncryptFiles = true;
        return std::nullopt;
    }

    std::vector<std::string> SaveFiles() const {
        const std::string& folder = GameSettings::Current().gameSaveDataFolder;
        return _store.FolderExists(folder) ? _store.ListFiles(folder) : std::vector<std::string>();
    }

    int VersionOfInventoryFiles() const {
        for (const std::string& name : SaveFiles())
            if (name.find(IdleFiles::Inventory) != name.npos && VersionInName(name) != IdleFiles::Version)
                return VersionInName(name);
        return IdleFiles::Version;
    }

    // Encrypting a file a second time would destroy it, so whatever does not read as plain is left alone.
    bool EncryptIfPlain(const std::string& path) {
        if (!_store.FileExists(path))
            return false;
        try {
            _store.SaveRaw(path, _store.LoadRaw(path, Platform::SaveSettings{}));
            return true;
        } catch (const Platform::UnreadableSave&) {
            return false;
        } catch (const FileError& error) {
            Log::Warning("A save file could not be encrypted: {}", error.what());
            return false;
        }
    }

    void RenameToCurrentVersion() {
        for (const IdleFiles::Type type : MembersOf<IdleFiles::Type>())
            if (const std::string path = IdleFiles::GetFilePathBy(type, _fileVersion); _store.FileExists(path))
                ChangeFile(path, IdleFiles::GetFilePathBy(type));
        _fileVersion = IdleFiles::Version;
        SaveRecord();
    }

    void SaveRecord() const {
        Saves::Save(DataKey, _fileVersion, _recordPath);
        Saves::Save(FileEncryptionDoneKey, _shouldEncryptFiles, _recordPath);
    }

    Platform::SaveStore& _store = Service<Platform::SaveStore>();
    const std::string _recordPath = GameSettings::Current().AppendFilePath("FileMigration");
    int _fileVersion = 0;
    bool _shouldEncryptFiles = false;
};

} // namespace

void CheckMigration() {
    try {
        Migration().Run();
    } catch (const FileError& error) {
        Log::Warning("The saves could not be migrated; the next start tries again: {}", error.what());
    }
}

void ChangeFile(std::string_view oldPath, std::string_view newPath) {
    Service<Platform::SaveStore>().RenameFile(oldPath, newPath);
}

} // namespace VornikStudio::SaveFileHandler
