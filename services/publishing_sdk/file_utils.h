// The SDK's own small files, in the folder "Zephrin" of the data folder, apart from the game's save store.
// Every operation logs what fails and goes on; a missing or unreadable file reads as nothing. The folder needs no
// preparing: the data folder makes it with the first file written.
#pragma once

#include "engine/base/enum_names.h"
#include "platform/json.h"

#include <optional>
#include <string>
#include <string_view>

namespace ZephrinSDK::Core {

enum class FileType { MainFolder, ZephrinDataQueue, ZephrinId, OpenResponseCache, OfflineSession, FirstInstallTime };
ENGINE_ENUM_NAMES(FileType, MainFolder, ZephrinDataQueue, ZephrinId, OpenResponseCache, OfflineSession,
                  FirstInstallTime)

namespace FileUtils {

std::string_view FileName(FileType type);
std::string PathOf(FileType type); // Inside the data folder: "Zephrin/ZephrinId.json".

bool IsFileExists(FileType type);

// The file's text, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadText(FileType type);
// The file's JSON; nothing when it is missing. Text that is no JSON throws std::runtime_error naming the file.
std::optional<Platform::Json> ReadJson(FileType type);
void SaveText(FileType type, std::string_view text);
void SaveJson(FileType type, const Platform::Json& json);
void DeleteFiles();

} // namespace FileUtils

} // namespace ZephrinSDK::Core
