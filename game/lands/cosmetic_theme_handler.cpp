/*
 * Changes the look of a land's characters together. Both public setters end in one routine, which
 * stores the theme, raises the event, and then reaches the player and the workers through the
 * container given to `Initialize`. Before that call a theme is only stored and announced.
 */
#include "game/lands/cosmetic_theme_handler.h"

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "game/lands/land_system_container.h"
#include "game/workers/worker_manager.h"
#include "game/world/player/player.h"
#include "game/world/player/player_model_handler.h"

namespace Game {

void CosmeticThemeHandler::Describe(Fields& fields) {
    fields("currentCosmeticTheme", currentCosmeticTheme);
}

void CosmeticThemeHandler::Initialize(LandSystemContainer& landSystemContainer) {
    _landSystemContainer = &landSystemContainer;
    SetCosmeticTheme(currentCosmeticTheme);
}

void CosmeticThemeHandler::SetCosmeticTheme(CosmeticTheme theme) {
    Apply(theme, false);
}

void CosmeticThemeHandler::SetCosmeticThemeWithTween(CosmeticTheme theme) {
    Apply(theme, true);
}

// The listeners hear of it before the player's whirl begins; the workers change in the same call.
void CosmeticThemeHandler::Apply(CosmeticTheme theme, bool withTween) {
    // Stored before the event, so that a listener that reads the field already finds the new
    // theme.
    currentCosmeticTheme = theme;
    onCosmeticThemeChange(theme);
    if (!_landSystemContainer)
        return;
    if (const Ref<Player> player = _landSystemContainer->player) {
        if (const Ref<PlayerModelHandler> model = player->playerModelHandler) {
            if (withTween)
                model->ChangeCurrentModelTypeWithTween(GetPlayerCosmeticType(theme));
            else
                model->ChangeCurrentModelType(GetPlayerCosmeticType(theme));
        }
    }
    // Managers that are inactive now are told as well, since nothing here tells them later.
    for (WorkerManager* workers : FindAll<WorkerManager>(Search::IncludeInactive))
        workers->ChangeCosmeticTheme(theme);
    // The theme's number picks the stack point, so reordering the enum's values would move the
    // player's stack.
    if (const Ref<Player> player = _landSystemContainer->player)
        player->playerStackPointController.SetCurrentStackPoint(static_cast<int>(theme));
}

} // namespace Game
