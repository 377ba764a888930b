#include "services/publishing_sdk/file_utils.h"

#include "engine/scene/world.h"
#include "platform/files.h"
#include "platform/json_text.h"
#include "platform/publishing_plugin.h"
#include "platform/save_store.h"
#include "services/publishing_sdk/zephrin_logger.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ZephrinSDK::Core::FileUtils {

namespace {

constexpr std::string_view kFolder = Platform::PublishingPlugin::kFolder;
constexpr std::string_view kValueKey = "value";

Platform::DataFolder& Folder() {
    return Engine::Service<Platform::DataFolder>();
}

// A store of the SDK's own, not the game's: the game's encrypts, and its batches and wipes are no business of these
// files. It holds no state between calls that matters, so a fresh one each time is as good as a kept one.
Platform::SaveStore Store() {
    return Platform::SaveStore(Folder());
}

void Warn(std::string_view message) {
    // Damage and failed writes are shown whatever the SDK's log level: they cost the player's ids or unsent events.
    ZephrinLogger::LogAlways(message, ZephrinLogType::Warning);
}

} // namespace

std::string_view FileName(FileType type) {
    switch (type) {
    case FileType::MainFolder: return kFolder;
    case FileType::ZephrinDataQueue: return "ZephrinDataQueue.json";
    case FileType::ZephrinId: return "ZephrinId.json";
    case FileType::OpenResponseCache: return "OpenResponseCacheFile.json";
    case FileType::OfflineSession: return "OfflineSession.dat";
    case FileType::FirstInstallTime: return "FirstInstallTime.dat";
    }
    return "";
}

std::string PathOf(FileType type) {
    return type == FileType::MainFolder ? std::string(kFolder) : fmt::format("{}/{}", kFolder, FileName(type));
}

bool IsFileExists(FileType type) {
    const std::string path = PathOf(type);
    return Folder().FileExists(path) || Folder().FileExists(path + std::string(Platform::SaveStore::kCopySuffix));
}

std::optional<Platform::Json> ReadJson(FileType type) {
    if (!IsFileExists(type))
        return std::nullopt;
    const std::string path = PathOf(type);
    Platform::SaveStore store = Store();
    try {
        return Platform::ParseJson(store.LoadRaw(path));
    } catch (const Platform::UnreadableSave& error) {
        // Out of the way, so that the next write starts afresh and the damaged bytes stay for a look.
        try {
            store.MoveAside(path);
        } catch (const Platform::FileError& moveError) {
            Warn(moveError.what());
        }
        Warn(fmt::format("{}: moved aside", error.what()));
        return std::nullopt;
    } catch (const Platform::FileError& error) {
        Warn(error.what());
        return std::nullopt;
    }
}

std::optional<std::string> ReadText(FileType type) {
    try {
        const std::optional<Platform::Json> json = ReadJson(type);
        if (!json)
            return std::nullopt;
        const auto value = json->find(kValueKey);
        if (value == json->end())
            throw std::runtime_error(fmt::format("save file {} has no key \"{}\"", PathOf(type), kValueKey));
        return value->is_string() ? value->get<std::string>() : value->dump();
    } catch (const std::exception& error) {
        Warn(error.what());
        return std::nullopt;
    }
}

void SaveJson(FileType type, const Platform::Json& json) {
    const std::string path = PathOf(type);
    try {
        Store().SaveRaw(path, json.dump());
        ZephrinLogger::Log("Saved file " + path);
    } catch (const std::exception& error) {
        Warn(fmt::format("{} could not be saved: {}", path, error.what()));
    }
}

void SaveText(FileType type, std::string_view text) {
    SaveJson(type, Platform::Json{{kValueKey, std::string(text)}});
}

void DeleteFiles() {
    if (!Folder().FolderExists(kFolder)) {
        ZephrinLogger::LogWarning("No files were found to be deleted.");
        return;
    }
    Folder().Delete(kFolder);
}

} // namespace ZephrinSDK::Core::FileUtils
