// The lands. Member names go into save keys; descriptions are the scenes' names, and key remote values.
#pragma once

#include "framework/core/utilities/enum_extensions.h"

namespace VornikStudio {

enum class GameScenes { Null, MelvraLand, PlommiLand, CrundaLand };
ENGINE_ENUM_NAMES(GameScenes, Null, MelvraLand, PlommiLand, CrundaLand)
VORNIK_ENUM_DESCRIPTIONS(GameScenes, {Null, "Null"}, {MelvraLand, "Melvraland"}, {PlommiLand, "Plommiland"},
                         {CrundaLand, "Crundaland"})

} // namespace VornikStudio
