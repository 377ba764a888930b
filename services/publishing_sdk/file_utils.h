// The SDK's own small files, in the folder "Zephrin" of the data folder, apart from the game's saves. They are written
// through a save store of their own, without encryption: each carries a checksum and keeps a last good copy, which
// takes the place of a file found damaged or missing. A file that cannot be read at all is moved aside and reads as
// missing. Every operation logs what fails, naming the file, and goes on. The folder needs no preparing: the data
// folder makes it with the first file written.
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

// Whether a read would find something: the file or its last good copy.
bool IsFileExists(FileType type);

// The single-value files (".dat") hold their text as the entry "value".
// The text; nothing when the file is missing or cannot be read.
std::optional<std::string> ReadText(FileType type);
// The file's JSON object; nothing when it is missing, or when neither it nor its copy can be read (then it is logged
// and moved aside).
std::optional<Platform::Json> ReadJson(FileType type);
void SaveText(FileType type, std::string_view text);
void SaveJson(FileType type, const Platform::Json& json);
void DeleteFiles();

} // namespace FileUtils

} // namespace ZephrinSDK::Core
