// The looks a grass field can wear; the look also decides which kind of cut grass the field throws out.
#pragma once

#include "engine/base/enum_names.h"

namespace Game {

enum class GrassTextureTypes { Yellow, Green, Rainbow };
ENGINE_ENUM_NAMES(GrassTextureTypes, Yellow, Green, Rainbow)

} // namespace Game
