#include "game/lands/progression/star_manager.h"

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/tweens/tweens.h"
#include "framework/core/hud/menu_manager.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/stacks/swallowing_stacks.h"
#include "game/lands/progression/star.h"

namespace Game {

namespace {

// A dropped star's idle: its model spins a quarter turn at a time, and its face bobs up and down.
constexpr Vec3 kSpinStep{0, -90, 0};
constexpr float kSpinSeconds = 1.5f;
constexpr float kHoverMetres = 0.5f;
constexpr float kHoverSeconds = 0.7f;
// Its jump from where it is spawned to where it lands and can be picked up.
constexpr float kJumpHeight = 2.05f;
constexpr float kJumpSeconds = 1.2f;

void Idle(Object& star) {
    if (star.Children().empty())
        return;
    Object& face = star.Child(0);
    face.SetLocalPosition(Vec3(0));
    Tweens::LocalMove(face, kUp * kHoverMetres, kHoverSeconds).Ease(Ease::InOutSine).Loops(Tween::kEndless, Loop::Yoyo);
    if (face.Children().empty())
        return;
    Tweens::LocalRotate(face.Child(0), kSpinStep, kSpinSeconds, Turn::Add)
        .Ease(Ease::Linear)
        .Loops(Tween::kEndless, Loop::Incremental);
}

} // namespace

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
    _potentialStars.CheckoutPotentialStars();
    if (playerStack)
        playerStack->onDiamondCollected.Subscribe(this, [this](IProgressToken::Kind kind) {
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
    if (RemoteConfigData::Configs().levelSystemConfigs.isStarsCollectable || !onStarFlightRequested.HasSubscribers()) {
        SpawnCollectableStar(spawnPosition, dropPosition);
        return;
    }
    _potentialStars.GeneratePotentialStar();
    onStarFlightRequested(spawnPosition, [this] { _potentialStars.OnPotentialStarCollected(); });
}

void StarManager::SpawnCollectableStar(Vec3 spawnPosition, Vec3 dropPosition) {
    _potentialStars.GeneratePotentialStar();
    PlaySpawnParticle(spawnPosition);
    // A star of its own rather than a pooled one: it ends with the land it lies in.
    Object& object = _starTemplate.Source().Instantiate(nullptr, [spawnPosition](Object& created) {
        created.SetActive(false);
        created.SetPosition(spawnPosition);
        created.SetRotation(kNoRotation);
    });
    Star& star = object.Require<Star>();
    object.SetActive(true);
    object.SetPosition(spawnPosition);
    star.pickable = false;
    if (star.modelCollider)
        star.modelCollider->SetEnabled(false);
    Idle(object);
    Tweens::Jump(object, dropPosition, kJumpHeight, 1, kJumpSeconds).OnComplete(&star, [&star] {
        star.SetCurrentState(ResourceItem::State::Idle);
        star.pickable = true;
        if (star.modelCollider)
            star.modelCollider->SetEnabled(true);
    });
}

void StarManager::PlaySpawnParticle(Vec3 position) {
    if (!_starSpawnParticle)
        return;
    _starSpawnParticle->GetObject().SetPosition(position);
    _starSpawnParticle->Play();
}

} // namespace Game
