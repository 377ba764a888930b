#include "framework/core/saves/save_file_handler.h"

#include "framework/core/saves/idle_files.h"
#include "framework/core/saves/saves.h"
#include "framework/core/settings/app_settings.h"
#include "framework/core/settings/game_settings.h"
#include "platform/json_text.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace VornikStudio::SaveFileHandler {
namespace {

using Platform::FileError;
namespace Log = Platform::Log;

constexpr std::string_view kRecordName = "FileMigration";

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
        _store.SetDefaultSettings(EncryptedSettings());
        _store.FinishInterruptedBatch();
        const std::optional<int> recordedVersion = LoadData();
        _fileVersion = recordedVersion ? *recordedVersion : VersionOfInventoryFiles();

        if (_shouldEncryptFiles)
            StartEncryption();
        CheckFileVersions();
    }

private:
    // Only an encrypted record shows that the files were encrypted. A plain one, as an older version wrote it, or none
    // at all, shows nothing: some files may still be plain.
    std::optional<int> LoadData() {
        if (const std::optional<Platform::Json> plain = PlainEntries(_recordPath)) {
            _shouldEncryptFiles = true;
            const auto version = plain->find(DataKey);
            return version != plain->end() && version->is_number_integer() ? std::optional(version->get<int>())
                                                                           : std::nullopt;
        }
        int version = 0;
        if (Saves::TryLoad(DataKey, version, _recordPath))
            return version;
        _shouldEncryptFiles = true;
        return std::nullopt;
    }

    // Nothing when the file is missing, encrypted or damaged.
    std::optional<Platform::Json> PlainEntries(const std::string& path) {
        if (!_store.FileExists(path))
            return std::nullopt;
        try {
            return Platform::ParseJson(_store.LoadRaw(path, NoneEncryptSettings()));
        } catch (const FileError&) {
            return std::nullopt;
        }
    }

    std::vector<std::string> SaveFiles() const {
        const std::string folder = GameSaveFolder();
        return _store.FolderExists(folder) ? _store.ListFiles(folder) : std::vector<std::string>();
    }

    int VersionOfInventoryFiles() const {
        for (const std::string& name : SaveFiles())
            if (name.find(IdleFiles::Inventory) != name.npos && VersionInName(name) != IdleFiles::Version)
                return VersionInName(name);
        return IdleFiles::Version;
    }

    // The files of the save folder and the store's default file, which the game reads with the password from now on.
    // The record goes last: while one file is still plain, it stays as it was found, so that the next start tries
    // again rather than reading that file as damaged.
    void StartEncryption() {
        std::vector<std::string> paths{std::string(Saves::kDefaultFile)};
        for (const std::string& name : SaveFiles())
            if (std::string path = GameSettings::Current().AppendFilePath(name); path != _recordPath)
                paths.push_back(std::move(path));

        const auto stillPlain =
            std::ranges::count_if(paths, [this](const std::string& path) { return !Encrypt(path); });
        if (stillPlain > 0) {
            Log::Warning("{} save files stay plain until the next start", stillPlain);
            _isRecordHeldBack = true;
            return;
        }
        Encrypt(_recordPath);
        SaveData();
    }

    // Encrypting a file a second time would destroy it, so whatever does not read as plain is left alone.
    // False when the file is plain and stays so.
    bool Encrypt(const std::string& path) {
        if (!PlainEntries(path))
            return true;
        try {
            _store.SaveRaw(path, _store.LoadRaw(path, NoneEncryptSettings()));
            return true;
        } catch (const FileError& error) {
            Log::Warning("A save file could not be encrypted: {}", error.what());
            return false;
        }
    }

    void CheckFileVersions() {
        if (_fileVersion <= 0)
            StartMigration(_fileVersion, IdleFiles::Version);
    }

    // A failed rename stops here without a record, so the next start finds the old version and tries again.
    void StartMigration(int from, int to) {
        for (const IdleFiles::Type type : MembersOf<IdleFiles::Type>())
            if (const std::string path = IdleFiles::GetFilePathBy(type, from); _store.FileExists(path))
                ChangeFile(path, IdleFiles::GetFilePathBy(type, to));
        _fileVersion = to;
        SaveData();
    }

    void SaveData() const {
        if (_isRecordHeldBack)
            return;
        Saves::Save(DataKey, _fileVersion, _recordPath);
        Saves::Save(FileEncryptionDoneKey, _shouldEncryptFiles, _recordPath);
    }

    Platform::SaveStore& _store = Service<Platform::SaveStore>();
    const std::string _recordPath = FilePath();
    int _fileVersion = 0;
    bool _shouldEncryptFiles = false;
    bool _isRecordHeldBack = false;
};

} // namespace

std::string GameSaveFolder() {
    return GameSettings::Current().gameSaveDataFolder;
}

std::string FilePath() {
    return GameSettings::Current().AppendFilePath(kRecordName);
}

Platform::SaveSettings NoneEncryptSettings() {
    return {};
}

Platform::SaveSettings EncryptedSettings() {
    return {AppSettings::Current().savePassword};
}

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
