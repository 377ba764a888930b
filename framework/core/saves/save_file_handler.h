// Readies the save store at every start, before anything reads it: turns encryption on, encrypts the files that an
// older version left plain, and renames those left under an older version number.
// A step that fails is tried again at the next start.
#pragma once

#include <string_view>

namespace VornikStudio::SaveFileHandler {

// The two entries of the migration record, "FileMigration" in the save folder.
inline constexpr std::string_view DataKey = "FileVersion";
inline constexpr std::string_view FileEncryptionDoneKey = "FileEncryptionDone";

void CheckMigration();

void ChangeFile(std::string_view oldPath, std::string_view newPath);

} // namespace VornikStudio::SaveFileHandler
