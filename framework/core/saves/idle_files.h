// The names of the economy's save files, which carry a version: "Vornik/V1_Inventory".
#pragma once

#include "engine/base/enum_names.h"

#include <string>

namespace VornikStudio::IdleFiles {

// Raising this to 2 turns V1_Zones into V2_Zones for callers that pass no version.
inline constexpr int Version = 1;

// The enumerator's name becomes part of the file name, so renaming one makes GetFilePathBy point
// away from existing saves.
enum class Type { Inventory, Buildings, Characters, Offers, Others, Features, Zones };
ENGINE_ENUM_NAMES(Type, Inventory, Buildings, Characters, Offers, Others, Features, Zones)

inline constexpr std::string_view Inventory = "Inventory";
inline constexpr std::string_view Buildings = "Buildings";
inline constexpr std::string_view Characters = "Characters";
inline constexpr std::string_view Features = "Features";
inline constexpr std::string_view Zones = "Zones";

std::string GetFilePathBy(Type type, int version = Version);

} // namespace VornikStudio::IdleFiles
