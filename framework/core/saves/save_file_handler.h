// Readies the save store at every start, before anything reads it: turns encryption on, encrypts the files that an
// older version left plain, and renames those left under an older version number.
// A step that fails is tried again at the next start.
#pragma once

#include "platform/save_store.h"

#include <string>
#include <string_view>

namespace VornikStudio::SaveFileHandler {

// The two entries of the migration record, "FileMigration" in the save folder.
inline constexpr std::string_view DataKey = "FileVersion";
inline constexpr std::string_view FileEncryptionDoneKey = "FileEncryptionDone";

// The save folder, and the migration record's path in it.
std::string GameSaveFolder();
std::string FilePath();
// Plain files, and files that only this game's password opens. The password never changes, or saves are lost.
Platform::SaveSettings NoneEncryptSettings();
Platform::SaveSettings EncryptedSettings();

void CheckMigration();

void ChangeFile(std::string_view oldPath, std::string_view newPath);

} // namespace VornikStudio::SaveFileHandler
