/*
 * Keeps the promised count in step with the stars on their way. Each spawned star raises the count
 * first; it then travels as a pickup or as an icon flight, and its arrival, told by the player's
 * stack or by the flight's callback, lowers the count by one. Initialize has to run before
 * OnLandStarted, because it sets the variant and the crediting callback and loads the count that
 * the land start pays out.
 */
#include "game/lands/progression/star_manager.h"

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/effects/particle_system.h"
#include "framework/core/hud/menu_manager.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/stacks/swallowing_stacks.h"
#include "game/lands/progression/progress_token_motion.h"
#include "game/lands/progression/star.h"

namespace Game {

void StarManager::Describe(Fields& fields) {
    fields.Required("starTemplate", _starTemplate)("starSpawnParticle", _starSpawnParticle);
    fields.Status("isStarSystemActive", _isStarSystemActive)
        .Status("starAmount", _starAmount)
        .Status("potentialStars", _potentialStars.Count());
}

Currency& StarManager::StarCurrency() const {
    return *GameSettings::Current().starCurrency;
}

void StarManager::Initialize(bool isDiamondPlayer) {
    _isStarSystemActive = !isDiamondPlayer;
    if (_isStarSystemActive)
        _potentialStars.Initialize([this](int amount) { EarnStar(amount); });
}

void StarManager::OnLandStarted(DiamondStack* playerStack) {
    if (!_isStarSystemActive)
        return;
    // Stars left over from before are credited before the bar is refreshed below, so its total
    // includes them.
    _potentialStars.CheckoutPotentialStars();
    if (playerStack)
        playerStack->onDiamondCollected.Subscribe(this, [this](IProgressToken::Kind kind) {
            // The same stack reports diamonds as well, and those must not lower the count of
            // promised stars.
            if (kind == IProgressToken::Kind::Star)
                _potentialStars.OnPotentialStarCollected();
        });
    UpdateStarBar();
}

void StarManager::UpdateStarBar() {
    _starAmount = GetStarAmount();
    if (const Ref<MenuManager> menu = MenuManager::Instance(); menu && menu->starCurrencyBar)
        menu->starCurrencyBar->UpdateCurrencyAmount(_starAmount);
}

int StarManager::GetStarAmount() {
    // The inventory owns the total; `_starAmount` is a copy, refreshed here for the status fields.
    _starAmount = IdleInventory::GetCurrencyAmountBy(StarCurrency());
    return _starAmount;
}

void StarManager::EarnStar(int amount) {
    IdleInventory::EarnCurrency(amount, StarCurrency());
    GetStarAmount();
}

void StarManager::SpendStar(int amount) {
    IdleInventory::SpendCurrency(amount, StarCurrency());
    GetStarAmount();
}

void StarManager::SpawnStar(Vec3 spawnPosition, Vec3 dropPosition) {
    // A flight needs both collectable stars switched off and a listener; without a listener nobody
    // would ever report the arrival.
    if (RemoteConfigData::Configs().levelSystemConfigs.isStarsCollectable || !onStarFlightRequested.HasSubscribers()) {
        SpawnCollectableStar(spawnPosition, dropPosition);
        return;
    }
    // The promise comes before the request, so that even a listener that calls back at once lowers
    // a count already raised.
    _potentialStars.GeneratePotentialStar();
    onStarFlightRequested(spawnPosition, [this] { _potentialStars.OnPotentialStarCollected(); });
}

void StarManager::SpawnCollectableStar(Vec3 spawnPosition, Vec3 dropPosition) {
    _potentialStars.GeneratePotentialStar();
    PlaySpawnParticle(spawnPosition);
    Object& object = CreateProgressToken(_starTemplate.Source(), spawnPosition);
    IdleProgressToken(object);
    DropProgressToken(object.Require<Star>(), dropPosition);
}

void StarManager::PlaySpawnParticle(Vec3 position) {
    PlaySparklesAt(_starSpawnParticle.Get(), position);
}

} // namespace Game
