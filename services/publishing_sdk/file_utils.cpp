#include "services/publishing_sdk/file_utils.h"

#include "engine/scene/world.h"
#include "platform/files.h"
#include "services/publishing_sdk/zephrin_logger.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ZephrinSDK::Core::FileUtils {

namespace {

constexpr std::string_view kFolder = "Zephrin";

Platform::DataFolder& Folder() {
    return Engine::Service<Platform::DataFolder>();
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
    return Folder().FileExists(PathOf(type));
}

std::optional<std::string> ReadText(FileType type) {
    try {
        if (!IsFileExists(type))
            return std::nullopt;
        return Folder().Read(PathOf(type));
    } catch (const std::exception& error) {
        ZephrinLogger::LogWarning(error.what());
        return std::nullopt;
    }
}

std::optional<Platform::Json> ReadJson(FileType type) {
    const std::optional<std::string> text = ReadText(type);
    if (!text || text->empty())
        return std::nullopt;
    Platform::Json json = Platform::Json::parse(*text, nullptr, false);
    if (json.is_discarded())
        throw std::runtime_error(fmt::format("{}: the file is no JSON", PathOf(type)));
    return json;
}

void SaveText(FileType type, std::string_view text) {
    try {
        Folder().Write(PathOf(type), text);
        ZephrinLogger::Log("Saved file " + PathOf(type));
    } catch (const std::exception& error) {
        ZephrinLogger::LogWarning(error.what());
    }
}

void SaveJson(FileType type, const Platform::Json& json) {
    SaveText(type, json.dump());
}

void DeleteFiles() {
    if (!Folder().FolderExists(kFolder)) {
        ZephrinLogger::LogWarning("No files were found to be deleted.");
        return;
    }
    Folder().Delete(kFolder);
}

} // namespace ZephrinSDK::Core::FileUtils
