// Named files of JSON entries in the data folder, plain or encrypted (AES-256-GCM). Writing one key keeps the others.
// Every write is atomic and keeps the last good copy, which takes the place of a file found damaged or missing, or
// replaced by a file of another kind: one that lacks an entry that its copy holds. Plain files carry a checksum, so
// that a changed byte is found as the encryption finds it. Writes made in a batch reach the disk together. Whatever
// fails throws FileError.
#pragma once

#include "platform/files.h"
#include "platform/json.h"

#include <map>
#include <memory>
#include <optional>

namespace Platform {

struct SaveSettings {
    std::string password; // Empty: not encrypted.
};

// The file is there but cannot be read with these settings, and neither can a last good copy. It has not been touched.
class UnreadableSave : public FileError {
public:
    using FileError::FileError;
};

class SaveStore {
public:
    // Absent: the store's default settings.
    using Settings = std::optional<SaveSettings>;

    static constexpr std::string_view kDefaultFile = "SaveFile";
    // A file's last good copy has its name and this.
    static constexpr std::string_view kCopySuffix = ".bak";

    explicit SaveStore(DataFolder& folder);
    SaveStore(const SaveStore&) = delete;
    ~SaveStore();

    void SetDefaultSettings(SaveSettings settings) { _defaults = std::move(settings); }

    // Entries. A missing file has no keys; an unreadable one throws UnreadableSave, and never looks empty.
    bool KeyExists(std::string_view key, std::string_view file = kDefaultFile, const Settings& settings = {});
    // Throws FileError when the key is missing.
    Json Load(std::string_view key, std::string_view file = kDefaultFile, const Settings& settings = {});
    // An unreadable file is moved aside first, never overwritten. The value is taken whole, so that a caller done
    // with it can move it in rather than have it copied.
    void Save(std::string_view key, Json value, std::string_view file = kDefaultFile, const Settings& settings = {});
    void DeleteKey(std::string_view key, std::string_view file = kDefaultFile, const Settings& settings = {});

    // Whole files, as the text of a JSON object.
    std::string LoadRaw(std::string_view file, const Settings& settings = {});
    void SaveRaw(std::string_view file, std::string_view text, const Settings& settings = {});

    // Files. Last good copies and files moved aside are never listed; the copies follow a rename or a delete.
    bool FileExists(std::string_view file) const;
    bool FolderExists(std::string_view folder) const;
    std::vector<std::string> ListFiles(std::string_view folder) const;
    // Throws when `to` exists.
    void RenameFile(std::string_view from, std::string_view to);
    void DeleteFile(std::string_view file);
    void DeleteFolder(std::string_view folder);
    // Keeps an unreadable file out of the way under another name, so that the game can start from defaults.
    void MoveAside(std::string_view file);
    // Deletes these files and folders with all that the store keeps beside them (last good copies, files moved aside,
    // unfinished writes, its batch journal), and nothing else: the data folder may be one that holds the player's own
    // files too. The copies go first, so that a wipe cut off halfway brings nothing back. A failure stops none of the
    // rest; the first is thrown at the end.
    void Wipe(const std::vector<std::string>& paths);

    // From now on every write is dropped: after a wipe, the running game must not put its old state back.
    void BlockWrites() { _areWritesBlocked = true; }

    // The entries written between these two reach the disk together: whenever the process dies, the next start finds
    // all of them or none. Batches nest, and the outermost end writes; until then reads see the batch's entries. A
    // failed end throws and leaves every file as it was. Renames and deletes are not held back.
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();
    // Forgets what the open batches hold, after their writer failed halfway.
    void AbandonBatch();
    // Completes a batch that the process died in the middle of writing out. Call once at start, before any read.
    void FinishInterruptedBatch();

private:
    // A batch's file, encoded with its password only as the batch ends; and what a file held when this store last
    // read or wrote it, so that saving one key does not parse the whole file again. Both in save_store.cpp.
    struct Pending;
    struct KnownFile;

    Json ReadEntries(std::string_view file, const Settings& settings);
    Json ReadEntriesForWriting(std::string_view file, const Settings& settings);
    void WriteEntries(std::string_view file, Json entries, const Settings& settings);
    const KnownFile* Known(std::string_view file, std::string_view bytes, const Settings& settings) const;
    void Remember(std::string_view file, std::string bytes, const Settings& settings, Json entries);
    std::optional<Json> Decode(std::string_view bytes, const Settings& settings);
    std::string Encode(const Json& entries, const Settings& settings);
    void ApplyBatch(const std::vector<std::string>& files);
    std::string FreeAsideName(std::string_view file) const;
    const std::string& Password(const Settings& settings) const;
    const std::string& KeyFor(const std::string& password);

    DataFolder& _folder;
    SaveSettings _defaults;
    std::map<std::string, std::string> _keysByPassword;
    bool _areWritesBlocked = false;
    int _batchDepth = 0;
    std::map<std::string, Pending, std::less<>> _pending;
    std::map<std::string, std::unique_ptr<KnownFile>, std::less<>> _known;
};

} // namespace Platform
