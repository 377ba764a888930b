/*
 * Reads, writes and deletes entries of the save store, turning its file errors into log warnings.
 * The single-entry functions send their store calls through Attempt, which reports a failure as
 * false. Together wraps many such writes in one batch, and WipeAll blocks writing before it
 * deletes.
 */
#include "framework/core/saves/saves.h"

#include "engine/scene/world.h"
#include "framework/core/settings/game_settings.h"
#include "platform/analytics_services.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/publishing_plugin.h"

#include <nlohmann/json.hpp>

namespace VornikStudio::Saves {
namespace {

namespace Log = Platform::Log;

Platform::SaveStore& Store() {
    return Service<Platform::SaveStore>();
}

// Runs `access`, and says whether it got through.
bool Attempt(std::string_view file, const std::function<void()>& access) {
    // The outer try also covers MoveAside: a FileError thrown inside a handler would pass by the
    // other handlers of the same try and reach the caller.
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
    // Stays false when the store fails, so a file that cannot be read looks the same as an absent
    // key.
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
        // A failure can come after some fields are filled, so a caller that needs its old value
        // passes a visit over a copy, as TryLoad does.
        ReadJson(entry, fmt::format("save file {}, entry {}", file, key), visit);
        return true;
    } catch (const ContentError& error) {
        // The file's other entries are sound, so only this one is kept aside before the next save replaces it.
        Log::Warning("{}: defaults are used", error.what());
        // An entry "coins" is kept as "coins.unreadable" in the same file. Failing to keep it is
        // only logged, and the result is false either way.
        Attempt(file, [&] { Store().Save(fmt::format("{}.unreadable", key), entry, file); });
        return false;
    }
}

void Write(std::string_view key, std::string_view file, const FieldVisit& visit) {
    Platform::Json entry;
    WriteJson(entry, EnumsAs::Names, visit);
    Attempt(file, [&] { Store().Save(key, std::move(entry), file); });
}

void Together(const std::function<void()>& writes) {
    Store().BeginBatch();
    try {
        writes();
    } catch (...) {
        // Ends the batch begun above before the exception goes on to the caller, who would
        // otherwise be left with an open one.
        Store().AbandonBatch();
        throw;
    }
    // A separate try, so that a failing EndBatch is logged here and does not lead to AbandonBatch.
    try {
        Store().EndBatch();
    } catch (const Platform::FileError& error) {
        Log::Warning("The save could not be written, and the last one stays: {}", error.what());
    }
}

void WipeAll() {
    // Comes before the deletion, so that a save made meanwhile cannot bring a file back. Nothing
    // in this function lifts the block again.
    Store().BlockWrites();
    // By name, for the data folder may be one that the player keeps other things in.
    const std::vector<std::string> written = {
        std::string(kDefaultFile),
        std::string(Platform::Preferences::kFile),
        GameSettings::Current().gameSaveDataFolder,
        std::string(Platform::PublishingPlugin::kFolder),
        std::string(Platform::AnalyticsLog::kFileName),
        fmt::format("{}{}", Platform::AnalyticsLog::kFileName, Platform::AnalyticsLog::kOlderSuffix),
    };
    try {
        Store().Wipe(written);
    } catch (const Platform::FileError& error) {
        Log::Warning("Not all the saves could be deleted: {}", error.what());
    }
}

} // namespace VornikStudio::Saves
