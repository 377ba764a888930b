// A land's cosmetic theme as a whole: the player's model, the workers' models and the player's stack anchors all
// follow it. The land container holds it and applies the scene's theme as the land is wired; a prize may later switch
// it with the player's whirl.
#pragma once

#include "game/prelude.h"
#include "game/workers/cosmetic_theme.h"

namespace Game {

class LandSystemContainer;

class CosmeticThemeHandler {
public:
    CosmeticTheme currentCosmeticTheme = CosmeticTheme::Default;
    Event<CosmeticTheme> onCosmeticThemeChange; // The workers' cutters listen.

    void Describe(Fields& fields);

    void Initialize(LandSystemContainer& landSystemContainer);
    void SetCosmeticTheme(CosmeticTheme theme);
    void SetCosmeticThemeWithTween(CosmeticTheme theme);

    static constexpr CharacterModelTypes GetPlayerCosmeticType(CosmeticTheme theme) {
        return theme == CosmeticTheme::GrottleFactory ? CharacterModelTypes::TobinGrottle
                                                      : CharacterModelTypes::Default;
    }

private:
    void Apply(CosmeticTheme theme, bool withTween);

    LandSystemContainer* _landSystemContainer = nullptr;
};

} // namespace Game
