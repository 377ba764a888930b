#include "platform/save_store.h"

#include "platform/crypto.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

// Players' saves depend on these two: they never change.
constexpr std::string_view kEncryptedMark = "MELVRA-SAVE-1\n";
constexpr std::string_view kKeySalt = "melvra save store";

constexpr std::string_view kCopySuffix = ".bak";
constexpr std::string_view kAsideSuffix = ".damaged";

std::string CopyOf(std::string_view file) {
    return fmt::format("{}{}", file, kCopySuffix);
}

std::optional<Json> ParseEntries(std::string_view text) {
    Json entries = Json::parse(text, nullptr, false);
    if (!entries.is_object())
        return std::nullopt;
    return std::make_optional<Json>(std::move(entries));
}

std::string ToText(const Json& entries) {
    return entries.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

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

void SaveStore::Save(std::string_view key, const Json& value, std::string_view file, const Settings& settings) {
    if (_areWritesBlocked)
        return;
    Json entries = ReadEntriesForWriting(file, settings);
    entries[std::string(key)] = value;
    WriteEntries(file, std::move(entries), settings);
}

void SaveStore::DeleteKey(std::string_view key, std::string_view file, const Settings& settings) {
    Json entries = ReadEntries(file, settings);
    if (entries.erase(std::string(key)) > 0)
        WriteEntries(file, std::move(entries), settings);
}

std::string SaveStore::LoadRaw(std::string_view file, const Settings& settings) {
    if (!FileExists(file))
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
    std::erase_if(names,
                  [](std::string_view name) { return name.ends_with(kCopySuffix) || name.ends_with(kAsideSuffix); });
    return names;
}

void SaveStore::RenameFile(std::string_view from, std::string_view to) {
    if (FileExists(to))
        throw FileError(fmt::format("cannot rename save file {}: {} exists", from, to));
    _folder.Rename(from, to);
    if (_folder.FileExists(CopyOf(from)))
        _folder.Rename(CopyOf(from), CopyOf(to));
}

void SaveStore::DeleteFile(std::string_view file) {
    _folder.Delete(file);
    _folder.Delete(CopyOf(file));
}

void SaveStore::DeleteFolder(std::string_view folder) {
    _folder.Delete(folder);
}

void SaveStore::MoveAside(std::string_view file) {
    for (const std::string& path : {std::string(file), CopyOf(file)})
        if (_folder.FileExists(path))
            _folder.Rename(path, FreeAsideName(file));
}

Json SaveStore::ReadEntries(std::string_view file, const Settings& settings) {
    if (!_folder.FileExists(file))
        return Json::object();
    std::string bytes = _folder.Read(file);
    if (const KnownFile* known = Known(file, bytes, settings))
        return known->entries;
    if (std::optional<Json> entries = Decode(bytes, settings)) {
        Remember(file, std::move(bytes), settings, *entries);
        return std::move(*entries);
    }
    if (Password(settings).empty() && bytes.starts_with(kEncryptedMark))
        throw UnreadableSave(fmt::format("save file {} is encrypted", file));

    const std::string copy = _folder.FileExists(CopyOf(file)) ? _folder.Read(CopyOf(file)) : "";
    std::optional<Json> entries = Decode(copy, settings);
    if (!entries)
        throw UnreadableSave(fmt::format("save file {} cannot be read", file));
    Log::Warning("Save file {} is damaged: using its last good copy", file);
    try {
        // Copied, not moved: at no moment may the file be missing, which would read as a fresh start.
        _folder.Write(FreeAsideName(file), bytes);
        _folder.Write(file, copy);
    } catch (const FileError& error) {
        Log::Warning("Save file {} stays damaged: {}", file, error.what());
    }
    return std::move(*entries);
}

Json SaveStore::ReadEntriesForWriting(std::string_view file, const Settings& settings) {
    // A save changes what it last wrote: taking that spares both a parse and a copy.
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
    std::string bytes = ToText(entries);
    if (const std::string& password = Password(settings); !password.empty())
        bytes = std::string(kEncryptedMark) + Crypto::Encrypt(KeyFor(password), bytes);
    _folder.Write(file, bytes);
    // The copy is of what was just written, so falling back to it loses nothing and keeps the files in step.
    _folder.Write(CopyOf(file), bytes, DataFolder::Sync::Later);
    Remember(file, std::move(bytes), settings, std::move(entries));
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

std::optional<Json> SaveStore::Decode(std::string_view bytes, const Settings& settings) {
    const std::string& password = Password(settings);
    if (password.empty())
        return ParseEntries(bytes);
    if (!bytes.starts_with(kEncryptedMark))
        return std::nullopt;
    return ParseEntries(Crypto::Decrypt(KeyFor(password), bytes.substr(kEncryptedMark.size())).value_or(""));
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
