/*
 * Turns diamond gains into a progress panel and, once enough are held or paid in, into the journey
 * to the next land. A gain reported by the inventory reaches OnCurrencyChange, which asks the map
 * activator for the cost and the amount already paid, runs the bars, and starts the scene change
 * if the cost is met. The activator finds its entry through the progression recorder, so
 * SetReferences has to run before its answers mean anything. The teleport is a routine run by a
 * host component, and one shared flag keeps a second teleport, or a new panel, from starting
 * meanwhile.
 */
#include "game/lands/progression/diamond_teleport_handler.h"

#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/rendering/virtual_camera.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/feedback/sound_manager.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/saves/persist_manager.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/characters/player_brain.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/zone_records.h"
#include "game/lands/land_system_container.h"
#include "game/lands/map_controller.h"
#include "game/lands/progression/diamond_manager.h"
#include "game/lands/progression/map_progression_recorder.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/player/player.h"
#include "services/ads/ads_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game {

namespace {

// The bar never looks empty: a sliver of it always shows which colour it fills with.
constexpr float kEmptyFill = 0.1f;
constexpr float kPanelFadeSeconds = 0.5f;
constexpr float kFeedbackFillSeconds = 0.3f;
constexpr float kBarFillDelay = 0.6f;
constexpr float kBarFillSeconds = 0.5f;
constexpr float kPanelHoldSeconds = 3;

// The teleport: the close-up camera moves in, the player spins up inside the aura, shrinks away, and the land changes.
constexpr float kCloseUpSize = 7.5f;
constexpr int kCloseUpPriority = 100;
constexpr float kAuraHeight = 0.2f;
constexpr float kEffectsStopDelay = 0.5f;
constexpr float kShrinkDelay = 0.3f;
constexpr float kShrinkSeconds = 0.35f;
constexpr float kAfterChangeSpinSeconds = 0.8f;

// Maps a ratio of 0 to 1 onto a fill of 0.1 to 1, so half the cost gives 0.55. Ratios beyond
// either end are clamped, as when more is held than the land costs.
float BarFill(float ratio) {
    return kEmptyFill + (1 - kEmptyFill) * std::clamp(ratio, 0.0f, 1.0f);
}

Ref<Object> LandPlayer() {
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    return land && land->player ? Ref<Object>(land->player->GetObject()) : Ref<Object>();
}

// The turn is multiplied on the left, so it goes round the world's up axis even if the player is
// tilted.
void Spin(Object& player, float degrees) {
    player.SetRotation(FromEuler(kUp * degrees) * player.Rotation());
}

} // namespace

void MapProgressionBarContainer::Describe(Fields& fields) {
    fields("currentGameScene", currentGameScene)("fillbarColor", fillbarColor)("feedbackColor", feedbackColor);
    fields("currentMapSprite", currentMapSprite)("targetMapsprite", targetMapsprite);
}

// Both zones are required because the cost and payment lookups dereference them without a check.
void DiamondMap::Describe(Fields& fields) {
    fields("currentMap", currentMap)("targetMap", targetMap);
    fields.Required("currentZoneData", currentZoneData).Required("targetZoneData", targetZoneData);
}

void MapChangeActivator::Describe(Fields& fields) {
    fields("diamondMaps", diamondMaps);
}

// Writes into the zone data the maps refer to. Ids that match no map are skipped, and a map the
// configuration doesn't name keeps the cost it has.
void MapChangeActivator::GetConfigs() {
    for (const auto& [zoneId, cost] : RemoteConfigData::Configs().diamondConfigs.diamondCosts)
        for (DiamondMap& map : diamondMaps)
            if (map.targetZoneData && map.targetZoneData->zoneID == zoneId)
                map.targetZoneData->zoneCost = cost;
}

// The entry whose starting land is the recorder's current map, or null when there is no recorder,
// no current map or no such entry. The pointer leads into diamondMaps, so it must not be kept
// across a change to that list.
const DiamondMap* MapChangeActivator::GetDiamondMap() const {
    const ProgressedMap* current = mapProgressionRecorder ? mapProgressionRecorder->GetCurrentMap() : nullptr;
    if (!current)
        return nullptr;
    const auto found = std::ranges::find(diamondMaps, current->progressedMap, &DiamondMap::currentMap);
    return found == diamondMaps.end() ? nullptr : &*found;
}

// The saved record wins; the zone's own persisted state is used only when nothing is saved under
// its id.
MoneyDropZoneData MapChangeActivator::GetTargetMoneyDropZone(const ZoneData& zone) {
    if (const auto saved = Shared<ExtraDataHandler>().LoadExtraData<MoneyDropZoneData>(zone.zoneID))
        return *saved;
    return {.isAvailable = zone.zonePersistData.isAvailable,
            .isBought = zone.zonePersistData.isBought,
            .paidAmount = zone.zonePersistData.paidAmount};
}

int MapChangeActivator::GetPaidAmountOfNextMap() const {
    const DiamondMap* map = GetDiamondMap();
    return map ? GetTargetMoneyDropZone(*map->targetZoneData).paidAmount : 0;
}

int MapChangeActivator::GetZoneCost() const {
    const DiamondMap* map = GetDiamondMap();
    return map ? map->targetZoneData->zoneCost : kFallbackCost;
}

// The current land's zone must be bought first. Diamonds already paid into the next zone count
// with those held: at a cost of 10 with 4 paid, holding 6 is enough and holding 5 is not.
bool MapChangeActivator::IsZoneChangeActivated(int diamondAmount) const {
    const DiamondMap* map = GetDiamondMap();
    return map && GetTargetMoneyDropZone(*map->currentZoneData).isBought &&
           diamondAmount + GetPaidAmountOfNextMap() >= map->targetZoneData->zoneCost;
}

void MapChangeActivator::ChangeMap() const {
    const DiamondMap* map = GetDiamondMap();
    if (!map)
        return;
    // Taken before the recorder is told, because the lookup depends on its current map.
    const GameScenes target = map->targetMap;
    if (mapProgressionRecorder)
        mapProgressionRecorder->MarkMapAsOpened(target);
    if (const Ref<MapController> controller = MapController::Instance())
        controller->ChangeToTargetScene(target);
}

void DiamondTeleportHandler::Describe(Fields& fields) {
    fields("mapProgressionBarContainers", mapProgressionBarContainers)("mapChangeActivator", mapChangeActivator);
    fields("auraBlue", _auraBlue)("chargeBlue", _chargeBlue);
    fields.Required("canvasGroup", _canvasGroup).Required("fillBarImage", _fillBarImage);
    fields.Required("feedbackImage", _feedbackImage).Required("diamondFeedbackText", _diamondFeedbackText);
    fields("currentMapImage", _currentMapImage)("nextMapImage", _nextMapImage)("teleportSound", _teleportSound);
    fields.Status("isTeleporting", _isTeleporting);
}

// Separate from Initialize because a star player's manager calls only this one, yet still needs
// the recorder for ChangeMap to find a target.
void DiamondTeleportHandler::SetReferences() {
    if (const Ref<PrelandSystemContainer> preland = PrelandSystemContainer::Instance();
        preland && preland->mapProgressionRecorder)
        mapChangeActivator.mapProgressionRecorder = preland->mapProgressionRecorder;
}

void DiamondTeleportHandler::Initialize() {
    mapChangeActivator.GetConfigs();
    // Dropping any earlier subscription first keeps a repeated call from handling each gain twice.
    IdleInventory::onCurrencyChange().Unsubscribe(this);
    IdleInventory::onCurrencyChange().Subscribe(this, &DiamondTeleportHandler::OnCurrencyChange);
    HidePanel();
}

// A scene with no entry of its own borrows the first one; null means the list is empty.
const MapProgressionBarContainer* DiamondTeleportHandler::GetCurrentMapProgressionBarContainer() const {
    if (mapProgressionBarContainers.empty())
        return nullptr;
    const Ref<MapController> map = MapController::Instance();
    const GameScenes current = map ? map->CurrentGameScene() : GameScenes::Null;
    const auto found =
        std::ranges::find(mapProgressionBarContainers, current, &MapProgressionBarContainer::currentGameScene);
    return found == mapProgressionBarContainers.end() ? &mapProgressionBarContainers.front() : &*found;
}

void DiamondTeleportHandler::SetProgressionBar() {
    const MapProgressionBarContainer* bar = GetCurrentMapProgressionBarContainer();
    if (!bar)
        return;
    _feedbackImage->color = bar->feedbackColor;
    _fillBarImage->color = bar->fillbarColor;
    if (_currentMapImage)
        _currentMapImage->picture = bar->currentMapSprite;
    if (_nextMapImage)
        _nextMapImage->picture = bar->targetMapsprite;
}

void DiamondTeleportHandler::HidePanel() {
    _canvasGroup->alpha = 0;
    _canvasGroup->GetObject().SetActive(false);
}

void DiamondTeleportHandler::OnCurrencyChange(Currency& currency, int changeAmount) {
    // Spending also arrives here as a change, but only diamond gains open the panel.
    if (&currency != GameSettings::Current().diamondCurrency.Get() || changeAmount < 1)
        return;
    const Ref<DiamondManager> diamonds = DiamondManager::Instance();
    if (!diamonds || !diamonds->IsDiamondSystemActive() || _isTeleporting)
        return;
    // Reads the inventory afresh, since EarnDiamond updates the manager's own count only after the
    // inventory call returns.
    const int held = diamonds->GetDiamondCount();
    const int total = held + mapChangeActivator.GetPaidAmountOfNextMap();
    const int cost = mapChangeActivator.GetZoneCost();
    const bool activated = mapChangeActivator.IsZoneChangeActivated(held);

    SetProgressionBar();
    _diamondFeedbackText->SetText(fmt::format("{}/{} <size=130%><sprite=0>", total, cost));
    CanvasGroup& group = *_canvasGroup;
    Image& fill = *_fillBarImage;
    Image& feedback = *_feedbackImage;
    // A gain can arrive while the panel still shows the last one. Without these the old tweens
    // would go on writing the same alpha and fills, and the old hold could close the panel early.
    Tweens::Kill(group);
    Tweens::Kill(fill);
    Tweens::Kill(feedback);
    // Keeps a cost of zero from dividing by zero.
    const float safeCost = static_cast<float>(std::max(cost, 1));
    const float to = BarFill(static_cast<float>(total) / safeCost);
    // The fill before this gain. With a total of 6, a gain of 2 and a cost of 10, the bars go from
    // 0.46 to 0.64.
    const float from = BarFill(static_cast<float>(total - changeAmount) / safeCost);
    fill.fillAmount = from;
    feedback.fillAmount = from;

    group.GetObject().SetActive(true);
    // The gain that reaches the cost fills the bar while the panel comes in: the teleport follows at once.
    if (activated)
        for (Image* bar : {&fill, &feedback})
            Tweens::Value(bar, from, to, kPanelFadeSeconds, [bar](float value) { bar->fillAmount = value; });
    // Starts from the present alpha, so a panel that is already visible doesn't blink.
    Tweens::Value(
        &group, [&group] { return group.alpha; }, 1.0f, kPanelFadeSeconds,
        [&group](float alpha) { group.alpha = alpha; })
        .OnComplete(this, [this, activated, to] {
            CanvasGroup& shown = *_canvasGroup;
            const auto fadeOut = [this, &shown] {
                Tweens::Value(&shown, 1.0f, 0.0f, kPanelFadeSeconds, [&shown](float alpha) {
                    shown.alpha = alpha;
                }).OnComplete(this, [this] { HidePanel(); });
            };
            if (activated) {
                fadeOut();
                BeginSceneChange(*this);
                return;
            }
            Image& feedbackBar = *_feedbackImage;
            Image& fillBar = *_fillBarImage;
            Tweens::Value(&feedbackBar, feedbackBar.fillAmount, to, kFeedbackFillSeconds,
                          [&feedbackBar](float value) { feedbackBar.fillAmount = value; });
            Tweens::Value(&fillBar, fillBar.fillAmount, to, kBarFillSeconds,
                          [&fillBar](float value) { fillBar.fillAmount = value; })
                .Delay(kBarFillDelay)
                .OnComplete(this, [fadeOut, &shown] { Tweens::Delay(&shown, kPanelHoldSeconds, fadeOut); });
        });
}

bool DiamondTeleportHandler::BeginSceneChange(Component& host) {
    if (_isTeleporting)
        return false;
    host.Start(StartSceneChangeSequence());
    return true;
}

Routine DiamondTeleportHandler::StartSceneChangeSequence() {
    // Tested again here because the flag is set only once the body runs, not when the routine is
    // handed to its host.
    if (_isTeleporting)
        co_return;
    _isTeleporting = true;
    // The guard lifts when the teleport ends, or with the land whose component hosted it.
    struct Guard {
        // Lives in the routine's frame, so the flag is cleared on an early return as well as when
        // the routine is destroyed while waiting. It refers to the handler's member, so the
        // handler must outlive the routine.
        bool& flag;
        ~Guard() { flag = false; }
    } guard{_isTeleporting};

    if (const Ref<PersistManager> persist = PersistManager::Instance())
        persist->SetIsOpenedPlommiland(true);
    if (const Ref<AdsManager> ads = AdsManager::Instance())
        ads->interstitialAdConditionHandler.SetCondition("isNotChangingScene", false);
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    // The aura and charge are placed once and don't follow the player, who therefore has to stand
    // still from here on.
    if (land && land->player && land->player->playerBrain)
        land->player->playerBrain->SetMovementAvailability(false);
    co_await NextFrame();

    if (land && land->cameraManager && land->cameraManager->closeUpCam) {
        land->cameraManager->closeUpCam->orthographicSize = kCloseUpSize;
        land->cameraManager->closeUpCam->priority = kCloseUpPriority;
    }
    const Ref<Object> player = LandPlayer();
    if (player)
        for (const Ref<ParticleSystem>& effect : {_auraBlue, _chargeBlue})
            if (effect)
                effect->GetObject().SetPosition(player->Position() + kUp * kAuraHeight);
    if (_auraBlue)
        _auraBlue->Play();

    // The spin speeds up from standstill to its full rate as the timer runs out.
    float timer = kSpinSeconds;
    while (timer > 0) {
        timer -= Time::Delta();
        co_await NextFrame();
        // With half the time left the player turns at half the rate. The timer may pass below zero
        // on the last frame, and the clamp keeps the rate from exceeding its full value.
        if (player)
            Spin(*player, Time::Delta() * (1 - std::max(timer, 0.0f) / kSpinSeconds) * kSpinDegreesPerSecond);
    }

    if (_chargeBlue)
        _chargeBlue->Play();
    Tweens::Delay(this, kEffectsStopDelay, [this] {
        for (const Ref<ParticleSystem>& effect : {_auraBlue, _chargeBlue})
            if (effect)
                effect->Stop();
    });
    // The easing swells the player slightly before shrinking it. The sound hangs on the tween's
    // start, so it waits out the delay too.
    if (player)
        Tweens::Scale(*player, 0.0f, kShrinkSeconds).Ease(Ease::InBack).Delay(kShrinkDelay).OnStart(this, [this] {
            if (const Ref<SoundManager> sounds = SoundManager::Instance(); sounds && !_teleportSound.empty())
                sounds->PlaySound(_teleportSound, 1);
        });
    // Bound to the handler and not awaited, so it runs beside the last spin. The target is looked
    // up when the delay ends, not now.
    Tweens::Delay(this, kChangeMapDelay, [this] { mapChangeActivator.ChangeMap(); });

    timer = kAfterChangeSpinSeconds;
    while (timer > 0) {
        timer -= Time::Delta();
        co_await NextFrame();
        // The land change can take the player away during this spin, so it is tested again after
        // each wait.
        if (!player)
            co_return;
        Spin(*player, Time::Delta() * kSpinDegreesPerSecond);
    }
}

} // namespace Game
