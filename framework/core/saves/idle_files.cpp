/*
 * Builds versioned save names, such as V1_Inventory for version 1, and has the game settings
 * complete the path.
 */
#include "framework/core/saves/idle_files.h"

#include "framework/core/settings/game_settings.h"

#include <fmt/format.h>

namespace VornikStudio::IdleFiles {

std::string GetFilePathBy(Type type, int version) {
    return GameSettings::Current().AppendFilePath(fmt::format("V{}_{}", version, NameOf(type)));
}

} // namespace VornikStudio::IdleFiles
