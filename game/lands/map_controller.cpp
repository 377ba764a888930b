/*
 * Brings lands in and out as coroutines, with a panel effect as the curtain between them. Start-up
 * goes through `HandleInitialization`, which either loads the first land directly or opens the
 * land map and waits for a pick. A pick or a later change enters through `ChangeToTargetScene`,
 * which starts `LoadFirstScene` when the current land is `Null` and `SwitchScene` otherwise. Both
 * routines share `_isChangingScene`, which turns away further requests until the curtain has
 * opened, and `_currentGameScene`, which names the target while the load is still under way.
 */
#include "game/lands/map_controller.h"

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "framework/core/feedback/sound_manager.h"
#include "framework/core/hud/menu_manager.h"
#include "framework/core/managers/input_manager.h"
#include "framework/core/saves/saves.h"
#include "framework/core/utilities/string_extensions.h"
#include "game/lands/land_system_container.h"
#include "game/lands/map/map_selection_panel.h"
#include "game/lands/progression/map_progression_recorder.h"
#include "game/lands/scene_change_panel_effect.h"
#include "game/lands/sdk_initializer.h"
#include "game/lands/splash.h"
#include "platform/log.h"
#include "services/ads/ads_manager.h"

namespace Game {

namespace {

// The enumerator's description doubles as the name of the land's scene, so the two have to match.
std::string SceneNameOf(GameScenes land) {
    return StringExtensions::GetEnumDescription(land);
}

void ShowGameUi() {
    if (const Ref<MenuManager> menu = MenuManager::Instance())
        menu->SetGameUICanvasGroup(1, true);
}

void PlayAmbientMusic(GameScenes land) {
    if (const Ref<SoundManager> sound = SoundManager::Instance())
        sound->PlayAmbientMusic(land);
}

void SetMovementAvailability(bool isAvailable) {
    if (const Ref<InputManager> input = InputManager::Instance())
        input->SetMovementAvailability(isAvailable);
}

// The ready routine is started on the land's own container and not awaited, so callers go on at
// once.
void StartLandReady() {
    if (const Ref<LandSystemContainer> land = LandSystemContainer::Instance())
        land->Start(land->OnSceneReady());
}

void SetNotChangingScene(bool isNotChanging) {
    if (const Ref<AdsManager> ads = AdsManager::Instance())
        ads->interstitialAdConditionHandler.SetCondition("isNotChangingScene", isNotChanging);
}

void FinishStartUp() {
    if (const Ref<SDKInitializer> chain = SDKInitializer::Instance())
        chain->InvokeSDKInitialization();
}

// The land becomes the active scene, which is how `SwitchScene` later finds what to unload. A land
// that is absent after loading is logged and the routine ends normally, so callers carry on with
// their remaining steps.
Routine LoadLand(GameScenes land) {
    const std::string name = SceneNameOf(land);
    Platform::Log::Info("Loading scene: {}", name);
    co_await Shared<Scenes>().Load(name, Scenes::As::Active);
    if (!Shared<Scenes>().Find(name))
        Platform::Log::Error("the land \"{}\" did not load: there is no scene \"scenes/{}.json\"", name, name);
}

} // namespace

// The local struct gives this event a type of its own, and with it its own shared instance,
// reachable without a controller.
Event<>& MapController::onMapChange() {
    struct MapChange {
        Event<> event;
    };
    return Shared<MapChange>().event;
}

void MapController::Describe(Fields& fields) {
    fields("mapConfigs", mapConfigs);
    fields.Required("toPlommiPanelEffect", toPlommiPanelEffect).Required("toMelvraPanelEffect", toMelvraPanelEffect);
    fields("initializeCamera", initializeCamera);
    fields.Status("currentGameScene", _currentGameScene)
        .Status("isChangedScene", _isChangedScene)
        .Status("isChangingScene", _isChangingScene);
    fields.Method("ChangeToMelvraland", [this] { ChangeToTargetScene(GameScenes::MelvraLand); });
    fields.Method("ChangeToPlommiland", [this] { ChangeToTargetScene(GameScenes::PlommiLand); });
    fields.Method("ChangeToCrundaland", [this] { ChangeToTargetScene(GameScenes::CrundaLand); });
}

// Without a panel manager or a map panel there is nothing to pick from, so the first land is
// loaded whatever the caller asked for.
Routine MapController::HandleInitialization(bool isDefaultEntrance) {
    const Ref<PanelManager> panels = PanelManager::Instance();
    if (isDefaultEntrance || !panels || !panels->mapSelectionPanel) {
        co_await DefaultEntrance();
        co_return;
    }
    MapEntrance(*panels->mapSelectionPanel);
}

// No land yet: the map shows the last played land, and the player's pick is the first land loaded.
void MapController::MapEntrance(MapSelectionPanel& panel) {
    LoadExtraData();
    const GameScenes remembered = _currentGameScene;
    // `Null` sends the player's pick down the `OpenTargetScene` path. With the remembered land
    // left in place, `ChangeToTargetScene` would start a switch and unload the active scene
    // although no land is loaded.
    _currentGameScene = GameScenes::Null;
    if (initializeCamera)
        initializeCamera->SetActive(true);
    panel.Open();
    panel.mapSelectionController.JumpToTargetSelectableMap(remembered);
    ShowGameUi();
    const Ref<SDKInitializer> chain = SDKInitializer::Instance();
    const Ref<Splash> splash = chain ? chain->splash : Ref<Splash>();
    // Handed to the splash as its callback, or run at once when there is no splash, so that
    // start-up is finished either way.
    auto finish = [] {
        FinishStartUp();
        SetBannerShown(true);
    };
    if (splash)
        splash->FadeOutAndDestroy(finish);
    else
        finish();
}

Routine MapController::DefaultEntrance() {
    // Always the first land, whatever was played last.
    _currentGameScene = GameScenes::MelvraLand;
    SetBannerShown(false);
    co_await LoadLand(_currentGameScene);
    PlayAmbientMusic(_currentGameScene);
    const Ref<SDKInitializer> chain = SDKInitializer::Instance();
    const Ref<Splash> splash = chain ? chain->splash : Ref<Splash>();
    // The land is already loaded here; the wait is for the splash's bar. It also ends when the
    // splash reference turns empty, so start-up does not hang on a splash that is gone.
    if (splash)
        co_await Until([splash] { return !splash || splash->IsBarComplete(); });
    ShowGameUi();
    SetBannerShown(true);
    StartLandReady();
    FinishStartUp();
    if (splash)
        splash->FadeOutAndDestroy();
}

// Returns true once the change has started, not once the land is in. Asking for the current land
// is not refused: it is unloaded and loaded again.
bool MapController::ChangeToTargetScene(GameScenes gameScene) {
    if (_isChangingScene)
        return false;
    if (_currentGameScene == GameScenes::Null)
        return OpenTargetScene(gameScene);
    Start(SwitchScene(gameScene));
    // Set after `Start`, because the first steps of the switch still need the old value. Saving
    // right away means that a game closed in mid-switch remembers the target.
    _currentGameScene = gameScene;
    SaveExtraData();
    return true;
}

// Saves nothing itself: `LoadFirstScene` does so after the land is loaded, by which time the
// assignment below has replaced `Null`.
bool MapController::OpenTargetScene(GameScenes gameScene) {
    if (_isChangingScene)
        return false;
    Start(LoadFirstScene(gameScene));
    _currentGameScene = gameScene;
    return true;
}

// The first matching record wins; null means the land has none. The pointer leads into
// `mapConfigs`, so it must not be kept across a change to that vector.
const MapConfig* MapController::GetMapConfig(GameScenes gameScene) const {
    for (const MapConfig& config : mapConfigs)
        if (config.gameScene == gameScene)
            return &config;
    return nullptr;
}

// Overwrites the current land. With nothing saved, the result is `MelvraLand`.
void MapController::LoadExtraData() {
    _currentGameScene =
        static_cast<GameScenes>(Saves::Load<int>(kLastPlayedMapKey, static_cast<int>(GameScenes::MelvraLand)));
}

std::string MapController::GetLastPlayedScene() {
    LoadExtraData();
    using enum GameScenes;
    // The saved number is cast without a check, so anything but the three lands, `Null` included,
    // gives the name of `MelvraLand`.
    const bool isLand =
        _currentGameScene == MelvraLand || _currentGameScene == PlommiLand || _currentGameScene == CrundaLand;
    return SceneNameOf(isLand ? _currentGameScene : MelvraLand);
}

// The enumerator's number is what is stored, so renumbering `GameScenes` would make existing saves
// point to another land.
void MapController::SaveExtraData() const {
    Saves::Save(kLastPlayedMapKey, static_cast<int>(_currentGameScene));
}

// Every way into a land opens it first; a land being entered is opened, however one came, so that the land map
// always offers the way back.
void MapController::MarkArrived(GameScenes land) {
    const Ref<PrelandSystemContainer> preland = PrelandSystemContainer::Instance();
    if (preland && preland->mapProgressionRecorder && !preland->mapProgressionRecorder->IsMapOpened(land))
        preland->mapProgressionRecorder->MarkMapAsOpened(land);
}

Ref<SceneChangePanelEffect> MapController::EffectFor(GameScenes target) const {
    return target == GameScenes::PlommiLand ? toPlommiPanelEffect : toMelvraPanelEffect;
}

// A switch stops the player before ads are held back; a first load has no player to stop.
void MapController::BeginChange(bool stopsPlayer) {
    // Listeners run while `IsChangingScene()` is still false and `CurrentGameScene()` still gives
    // the land being left, or `Null` on a first load.
    onMapChange()();
    if (stopsPlayer)
        SetMovementAvailability(false);
    SetNotChangingScene(false);
    _isChangingScene = true;
}

Routine MapController::LoadFirstScene(GameScenes target) {
    if (_isChangingScene)
        co_return;
    BeginChange(false);
    const Ref<SceneChangePanelEffect> door = EffectFor(target);
    if (const Ref<SoundManager> sound = SoundManager::Instance())
        sound->PlaySound("sceneChange", 1);
    co_await door->CloseDoor();
    MarkArrived(target);
    co_await LoadLand(target);
    // Turned off only now that the land is loaded, since this camera draws while there is no land.
    if (initializeCamera)
        initializeCamera->SetActive(false);
    PlayAmbientMusic(target);
    SaveExtraData();
    ShowGameUi();
    co_await door->OpenDoor();
    SetMovementAvailability(true);
    SetNotChangingScene(true);
    StartLandReady();
    // Cleared last, so the land's ready routine starts while `IsChangingScene()` is still true;
    // `SwitchScene` clears the flag before that step.
    _isChangingScene = false;
}

// The steps up to the curtain run inside `ChangeToTargetScene`, while the land being left is still current.
Routine MapController::SwitchScene(GameScenes target) {
    if (_isChangingScene)
        co_return;
    BeginChange(true);
    const Ref<SceneChangePanelEffect> door = EffectFor(target);
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        sound->StopAmbientMusic();
        sound->PlaySound("sceneChange", 1);
    }
    // The old land's container has to do this before the unload below takes its scene away.
    if (const Ref<LandSystemContainer> land = LandSystemContainer::Instance())
        land->PrepareMapChange();
    // Nothing in this class sets it back, so it tells whether any switch has begun since the
    // controller was created.
    _isChangedScene = true;

    co_await door->CloseDoor();
    Scenes& scenes = Shared<Scenes>();
    // Asked of the scenes and not of `_currentGameScene`, which already names the target: going
    // from `MelvraLand` to `PlommiLand`, it holds `PlommiLand` by now. The name is copied because
    // it is needed while its scene is being unloaded.
    const std::string leaving = scenes.Active().Name();
    Platform::Log::Info("Unloading scene: {}", leaving);
    co_await scenes.Unload(leaving);
    MarkArrived(target);
    co_await LoadLand(target);
    // Ads may come back while the curtain opens; the player moves only once it is open.
    SetNotChangingScene(true);
    PlayAmbientMusic(target);
    SaveExtraData();
    ShowGameUi();
    co_await door->OpenDoor();
    SetMovementAvailability(true);
    _isChangingScene = false;
    StartLandReady();
}

} // namespace Game
