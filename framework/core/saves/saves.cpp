#include "framework/core/saves/saves.h"

#include "engine/scene/world.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

namespace VornikStudio::Saves {
namespace {

namespace Log = Platform::Log;

Platform::SaveStore& Store() {
    return Service<Platform::SaveStore>();
}

// Runs `access`, and says whether it got through.
bool Attempt(std::string_view file, const std::function<void()>& access) {
    try {
        try {
            access();
            return true;
        } catch (const Platform::UnreadableSave& error) {
            Log::Warning("{}: it is moved aside, and defaults are used", error.what());
            Store().MoveAside(file);
        }
    } catch (const Platform::FileError& error) {
        Log::Warning("{}", error.what());
    }
    return false;
}

} // namespace

bool KeyExists(std::string_view key, std::string_view file) {
    bool exists = false;
    Attempt(file, [&] { exists = Store().KeyExists(key, file); });
    return exists;
}

void DeleteKey(std::string_view key, std::string_view file) {
    Attempt(file, [&] { Store().DeleteKey(key, file); });
}

bool Read(std::string_view key, std::string_view file, const FieldVisit& visit) {
    Platform::Json entry;
    if (!KeyExists(key, file) || !Attempt(file, [&] { entry = Store().Load(key, file); }))
        return false;
    try {
        ReadJson(entry, fmt::format("save file {}, entry {}", file, key), visit);
        return true;
    } catch (const ContentError& error) {
        // The file's other entries are sound, so only this one is kept aside before the next save replaces it.
        Log::Warning("{}: defaults are used", error.what());
        Attempt(file, [&] { Store().Save(fmt::format("{}.unreadable", key), entry, file); });
        return false;
    }
}

void Write(std::string_view key, std::string_view file, const FieldVisit& visit) {
    Platform::Json entry;
    WriteJson(entry, EnumsAs::Names, visit);
    Attempt(file, [&] { Store().Save(key, entry, file); });
}

void Together(const std::function<void()>& writes) {
    Store().BeginBatch();
    try {
        writes();
    } catch (...) {
        Store().AbandonBatch();
        throw;
    }
    try {
        Store().EndBatch();
    } catch (const Platform::FileError& error) {
        Log::Warning("The save could not be written, and the last one stays: {}", error.what());
    }
}

void WipeAll() {
    Store().BlockWrites();
    auto& folder = Service<Platform::DataFolder>();
    namespace fs = std::filesystem;
    std::error_code absent;
    // The last good copies first: one left behind by a wipe cut off halfway would bring its file back.
    const std::vector<fs::directory_entry> everything(fs::recursive_directory_iterator(folder.Root(), absent), {});
    for (const fs::directory_entry& entry : everything)
        if (const fs::path path = entry.path().lexically_relative(folder.Root());
            path.extension() == Platform::SaveStore::kCopySuffix)
            Attempt(path.string(), [&] { folder.Delete(path.string()); });
    const std::vector<fs::directory_entry> entries(fs::directory_iterator(folder.Root(), absent), {});
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename();
        Attempt(name, [&] { folder.Delete(name); });
    }
}

} // namespace VornikStudio::Saves
