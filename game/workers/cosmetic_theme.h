// A land's look as a whole. Workers wear the model that goes with it; whatever changes the theme tells the land's
// worker manager.
#pragma once

#include "framework/idle/characters/character_model_handler.h"
#include "game/prelude.h"

namespace Game {

enum class CosmeticTheme { Default, GrottleFactory };
ENGINE_ENUM_NAMES(CosmeticTheme, Default, GrottleFactory)

// The worker model that goes with a theme.
constexpr CharacterModelTypes GetWorkerCosmeticType(CosmeticTheme theme) {
    return theme == CosmeticTheme::GrottleFactory ? CharacterModelTypes::Quibbleton : CharacterModelTypes::Default;
}

} // namespace Game
