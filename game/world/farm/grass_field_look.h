// A grass field tells hungry cows which grass it grows. Fields that do not say are taken to grow the yellow kind.
#pragma once

#include "framework/core/settings/game_settings.h"
#include "game/prelude.h"

namespace Game {

class IGrassFieldLook {
public:
    virtual ~IGrassFieldLook() = default;

    virtual GrassTextureTypes CurrentGrassTexture() const = 0;
};

} // namespace Game
