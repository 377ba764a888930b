#include "platform/save_store.h"

#include "platform/crypto.h"
#include "platform/json_text.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>

namespace Platform {
namespace {

// Players' saves depend on these: they never change.
constexpr std::string_view kEncryptedMark = "MELVRA-SAVE-1\n";
constexpr std::string_view kPlainMark = "MELVRA-PLAIN-1 ";
constexpr std::string_view kKeySalt = "melvra save store";

constexpr std::string_view kAsideSuffix = ".damaged";
// A batch's files wait under this suffix until the journal that names them is down; that journal is the moment the
// batch counts as saved.
constexpr std::string_view kNextSuffix = ".next";
constexpr std::string_view kJournal = "SaveBatch.journal";
constexpr std::string_view kJournalSuffix = ".journal";

std::string CopyOf(std::string_view file) {
    return fmt::format("{}{}", file, SaveStore::kCopySuffix);
}

std::string NextOf(std::string_view file) {
    return fmt::format("{}{}", file, kNextSuffix);
}

std::optional<Json> ParseEntries(std::string_view text) {
    Json entries = ParseJsonOrDiscarded(text);
    if (!entries.is_object())
        return std::nullopt;
    return std::make_optional<Json>(std::move(entries));
}

std::string Checksum(std::string_view text) {
    return Crypto::ToHex(Crypto::Sha256(text)).substr(0, 16);
}

std::string WithChecksum(std::string_view text) {
    return fmt::format("{}{}\n{}", kPlainMark, Checksum(text), text);
}

// Files written before plain ones had a checksum are bare JSON, and still read.
std::optional<Json> ParsePlain(std::string_view bytes) {
    if (!bytes.starts_with(kPlainMark))
        return ParseEntries(bytes);
    bytes.remove_prefix(kPlainMark.size());
    const std::size_t end = bytes.find('\n');
    if (end == bytes.npos || bytes.substr(0, end) != Checksum(bytes.substr(end + 1)))
        return std::nullopt;
    return ParseEntries(bytes.substr(end + 1));
}

// The first key of `copied` that `entries` lacks.
std::optional<std::string> EntryMissingFrom(const Json& entries, const Json& copied) {
    for (const auto& [key, value] : copied.items())
        if (!entries.contains(key))
            return key;
    return std::nullopt;
}

// Puts a batch's files in place. Renames only, so a death at any point leaves each file old or new, and the journal to
// finish the rest. `written` holds the files' bytes where the batch has just encoded them, so that their last good
// copies need not be read back; a batch finished after a restart reads them.
void FinishWrites(DataFolder& folder, const std::vector<std::string>& files, std::span<const std::string> written) {
    for (std::size_t index = 0; index < files.size(); ++index)
        if (index < written.size() || folder.FileExists(NextOf(files[index])))
            folder.Rename(NextOf(files[index]), files[index]);
    for (std::size_t index = 0; index < files.size(); ++index)
        if (index < written.size())
            folder.Write(CopyOf(files[index]), written[index], DataFolder::Sync::Later);
        else if (folder.FileExists(files[index]))
            folder.Write(CopyOf(files[index]), folder.Read(files[index]), DataFolder::Sync::Later);
    folder.Delete(kJournal);
}

std::string ToText(const Json& entries) {
    return entries.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

struct SaveStore::Pending {
    Json entries;
    std::string password;
};

// The bytes decide: a file changed by anyone else is parsed afresh.
struct SaveStore::KnownFile {
    std::string bytes;
    std::string password;
    Json entries;
};

SaveStore::SaveStore(DataFolder& folder) : _folder(folder) {}

SaveStore::~SaveStore() = default;

bool SaveStore::KeyExists(std::string_view key, std::string_view file, const Settings& settings) {
    return ReadEntries(file, settings).contains(std::string(key));
}

Json SaveStore::Load(std::string_view key, std::string_view file, const Settings& settings) {
    Json entries = ReadEntries(file, settings);
    const auto entry = entries.find(std::string(key));
    if (entry == entries.end())
        throw FileError(fmt::format("save file {} has no key \"{}\"", file, key));
    return std::move(*entry);
}

void SaveStore::Save(std::string_view key, Json value, std::string_view file, const Settings& settings) {
    if (_areWritesBlocked)
        return;
    Json entries = ReadEntriesForWriting(file, settings);
    entries[std::string(key)] = std::move(value);
    WriteEntries(file, std::move(entries), settings);
}

void SaveStore::DeleteKey(std::string_view key, std::string_view file, const Settings& settings) {
    Json entries = ReadEntries(file, settings);
    if (entries.erase(std::string(key)) > 0)
        WriteEntries(file, std::move(entries), settings);
}

std::string SaveStore::LoadRaw(std::string_view file, const Settings& settings) {
    // A missing file whose last good copy is there reads as that copy, as its entries do.
    if (!FileExists(file) && !_folder.FileExists(CopyOf(file)))
        throw FileError(fmt::format("there is no save file {}", file));
    return ToText(ReadEntries(file, settings));
}

void SaveStore::SaveRaw(std::string_view file, std::string_view text, const Settings& settings) {
    const std::optional<Json> entries = ParseEntries(text);
    if (!entries)
        throw FileError(fmt::format("save file {} can only hold a JSON object", file));
    WriteEntries(file, std::move(*entries), settings);
}

bool SaveStore::FileExists(std::string_view file) const {
    return _folder.FileExists(file);
}

bool SaveStore::FolderExists(std::string_view folder) const {
    return _folder.FolderExists(folder);
}

std::vector<std::string> SaveStore::ListFiles(std::string_view folder) const {
    std::vector<std::string> names = _folder.ListFiles(folder);
    std::erase_if(names, [](std::string_view name) {
        return name.ends_with(SaveStore::kCopySuffix) || name.ends_with(kAsideSuffix) || name.ends_with(kNextSuffix) ||
               name.ends_with(kJournalSuffix);
    });
    return names;
}

void SaveStore::RenameFile(std::string_view from, std::string_view to) {
    if (FileExists(to))
        throw FileError(fmt::format("cannot rename save file {}: {} exists", from, to));
    // The copy first: left behind alone, it would bring the old name back.
    if (_folder.FileExists(CopyOf(from)))
        _folder.Rename(CopyOf(from), CopyOf(to));
    _folder.Rename(from, to);
}

void SaveStore::DeleteFile(std::string_view file) {
    // The copy first: a copy left alone would bring the file back.
    _folder.Delete(CopyOf(file));
    _folder.Delete(file);
}

void SaveStore::DeleteFolder(std::string_view folder) {
    _folder.Delete(folder);
}

void SaveStore::MoveAside(std::string_view file) {
    for (const std::string& path : {std::string(file), CopyOf(file)})
        if (_folder.FileExists(path))
            _folder.Rename(path, FreeAsideName(file));
}

void SaveStore::Wipe(const std::vector<std::string>& paths) {
    namespace fs = std::filesystem;
    std::vector<std::string> copies;
    std::vector<std::string> rest{std::string(kJournal), fmt::format("{}{}", kJournal, DataFolder::kUnfinishedSuffix)};
    for (const std::string& path : paths) {
        if (_folder.FolderExists(path)) {
            std::error_code absent;
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_folder.Root() / path, absent))
                if (entry.path().extension() == kCopySuffix)
                    copies.push_back(fs::relative(entry.path(), _folder.Root()).generic_string());
            rest.push_back(path);
            continue;
        }
        copies.push_back(CopyOf(path));
        const fs::path file(path);
        const std::string parent = file.parent_path().generic_string();
        if (_folder.FolderExists(parent))
            for (const std::string& name : _folder.ListFiles(parent))
                if (name.starts_with(file.filename().string() + ".") && name.ends_with(kAsideSuffix))
                    rest.push_back((fs::path(parent) / name).generic_string());
        for (const std::string_view suffix : {std::string_view(), kNextSuffix, DataFolder::kUnfinishedSuffix})
            rest.push_back(fmt::format("{}{}", path, suffix));
    }
    std::optional<FileError> failure;
    for (const std::vector<std::string>* doomed : {&copies, &rest})
        for (const std::string& path : *doomed) {
            try {
                _folder.Delete(path);
            } catch (const FileError& error) {
                failure = failure.value_or(error);
            }
        }
    if (failure)
        throw *failure;
}

Json SaveStore::ReadEntries(std::string_view file, const Settings& settings) {
    if (const auto pending = _pending.find(file); pending != _pending.end())
        return pending->second.entries;
    const bool exists = _folder.FileExists(file);
    const bool hasCopy = _folder.FileExists(CopyOf(file));
    if (!exists && !hasCopy)
        return Json::object();
    const std::string bytes = exists ? _folder.Read(file) : "";
    if (exists)
        if (const KnownFile* known = Known(file, bytes, settings))
            return known->entries;

    // The copy is written with the file's own bytes, so it needs reading only where they differ.
    const std::string copy = hasCopy ? _folder.Read(CopyOf(file)) : "";
    std::optional<Json> entries = exists ? Decode(bytes, settings) : std::nullopt;
    std::optional<Json> copied = hasCopy && copy != bytes ? Decode(copy, settings) : std::nullopt;
    // The two are written alike, and never does a save leave its copy an entry that the file lacks: a whole file that
    // lacks one is a file of another kind, put in its place.
    const std::optional<std::string> lacked = entries && copied ? EntryMissingFrom(*entries, *copied) : std::nullopt;
    if (entries && !lacked) {
        Remember(file, bytes, settings, *entries);
        return std::move(*entries);
    }

    // Only the player's own hands, or a disk's fault, take a file away while its copy stays.
    const std::string_view trouble = exists ? "damaged" : "missing";
    if (!copied) {
        if (exists && Password(settings).empty() && bytes.starts_with(kEncryptedMark))
            throw UnreadableSave(fmt::format("save file {} is encrypted", file));
        throw UnreadableSave(fmt::format("save file {} is {}, and so is its last good copy", file, trouble));
    }
    if (lacked)
        Log::Warning("Save file {} is damaged: using its last good copy, which holds the entry \"{}\" that it lacks",
                     file, *lacked);
    else
        Log::Warning("Save file {} is {}: using its last good copy", file, trouble);
    try {
        // Copied, not moved: at no moment may the file be missing, which would read as a fresh start.
        if (exists)
            _folder.Write(FreeAsideName(file), bytes);
        _folder.Write(file, copy);
    } catch (const FileError& error) {
        Log::Warning("Save file {} stays {}: {}", file, trouble, error.what());
    }
    return std::move(*copied);
}

Json SaveStore::ReadEntriesForWriting(std::string_view file, const Settings& settings) {
    // A file saved again within a batch changes what is waiting to be written; taking that spares a copy.
    if (const auto pending = _pending.find(file); pending != _pending.end())
        return std::move(pending->second.entries);
    // A save outside a batch changes what it last wrote: taking that spares a parse and a copy.
    if (_folder.FileExists(file) && Known(file, _folder.Read(file), settings))
        return std::move(_known.extract(_known.find(file)).mapped()->entries);
    try {
        return ReadEntries(file, settings);
    } catch (const UnreadableSave& error) {
        Log::Warning("{}: moved aside", error.what());
        MoveAside(file);
        return Json::object();
    }
}

void SaveStore::WriteEntries(std::string_view file, Json entries, const Settings& settings) {
    if (_areWritesBlocked)
        return;
    // A file written more than once in a batch is encoded once, at its end.
    if (_batchDepth > 0) {
        _pending.insert_or_assign(std::string(file), Pending{std::move(entries), Password(settings)});
        return;
    }
    std::string bytes = Encode(entries, settings);
    _folder.Write(file, bytes);
    // The copy is of what was just written, so falling back to it loses nothing and keeps the files in step.
    _folder.Write(CopyOf(file), bytes, DataFolder::Sync::Later);
    Remember(file, std::move(bytes), settings, std::move(entries));
}

void SaveStore::EndBatch() {
    if (_batchDepth == 0)
        throw std::logic_error("SaveStore::EndBatch without BeginBatch");
    if (--_batchDepth > 0)
        return;
    std::map<std::string, Pending, std::less<>> pending = std::exchange(_pending, {});
    if (pending.empty() || _areWritesBlocked)
        return;
    // A batch that an earlier failure left half applied goes out first, or its files would wait for ever.
    FinishInterruptedBatch();
    std::vector<std::string> files;
    std::vector<std::string> bytes;
    for (const auto& [file, entry] : pending) {
        bytes.push_back(Encode(entry.entries, SaveSettings{entry.password}));
        _folder.Write(NextOf(file), bytes.back());
        files.push_back(file);
    }
    _folder.Write(kJournal, ToText(Json{{"files", files}}));
    FinishWrites(_folder, files, bytes);
    auto written = bytes.begin();
    for (auto& [file, entry] : pending)
        Remember(file, std::move(*written++), SaveSettings{entry.password}, std::move(entry.entries));
}

void SaveStore::AbandonBatch() {
    _batchDepth = 0;
    _pending.clear();
}

void SaveStore::FinishInterruptedBatch() {
    if (!_folder.FileExists(kJournal))
        return;
    const std::optional<Json> journal = ParseEntries(_folder.Read(kJournal));
    const auto files = journal ? journal->find("files") : Json::const_iterator();
    if (!journal || files == journal->end() || !files->is_array() || !std::ranges::all_of(*files, &Json::is_string)) {
        // Its files are whole, but nothing says which of them belong together: the save before stays.
        Log::Warning("Save journal {} is damaged: the last save is dropped", kJournal);
        _folder.Delete(kJournal);
        return;
    }
    Log::Warning("The last save stopped halfway: finishing it from {}", kJournal);
    ApplyBatch(files->get<std::vector<std::string>>());
}

void SaveStore::ApplyBatch(const std::vector<std::string>& files) {
    FinishWrites(_folder, files, {});
}

std::string SaveStore::Encode(const Json& entries, const Settings& settings) {
    const std::string text = ToText(entries);
    if (const std::string& password = Password(settings); !password.empty())
        return std::string(kEncryptedMark) + Crypto::Encrypt(KeyFor(password), text);
    return WithChecksum(text);
}

std::optional<Json> SaveStore::Decode(std::string_view bytes, const Settings& settings) {
    const std::string& password = Password(settings);
    if (password.empty())
        return ParsePlain(bytes);
    if (!bytes.starts_with(kEncryptedMark))
        return std::nullopt;
    return ParseEntries(Crypto::Decrypt(KeyFor(password), bytes.substr(kEncryptedMark.size())).value_or(""));
}

const SaveStore::KnownFile* SaveStore::Known(std::string_view file, std::string_view bytes,
                                             const Settings& settings) const {
    const auto known = _known.find(file);
    const bool isSame =
        known != _known.end() && known->second->bytes == bytes && known->second->password == Password(settings);
    return isSame ? known->second.get() : nullptr;
}

void SaveStore::Remember(std::string_view file, std::string bytes, const Settings& settings, Json entries) {
    _known.insert_or_assign(std::string(file), std::make_unique<KnownFile>(KnownFile{
                                                   .bytes = std::move(bytes),
                                                   .password = Password(settings),
                                                   .entries = std::move(entries),
                                               }));
}

std::string SaveStore::FreeAsideName(std::string_view file) const {
    for (int number = 1;; ++number)
        if (std::string name = fmt::format("{}.{}{}", file, number, kAsideSuffix); !_folder.FileExists(name))
            return name;
}

const std::string& SaveStore::Password(const Settings& settings) const {
    return settings ? settings->password : _defaults.password;
}

const std::string& SaveStore::KeyFor(const std::string& password) {
    std::string& key = _keysByPassword[password];
    if (key.empty())
        key = Crypto::DeriveKey(password, kKeySalt);
    return key;
}

} // namespace Platform
