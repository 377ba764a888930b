/*
 * Runs the dust cycle as a chain of routines and events. Initialize reads configuration and saved
 * values, finds the parts, and then either restores full dust or starts Dusting, which ends by
 * setting isDusty. That flag lets DustProgressHandler sample the vacuum's position and report a
 * ratio to OnCleaningPhase, which moves the bar and, past the target, clears the layer and calls
 * StartDusting again. Reports that arrive while isDusting is set are ignored, so the two halves do
 * not overlap. MapDustinessHandler listens to the completion events and saves the outcome, from
 * which a later Initialize picks up.
 */
#include "game/customers/cleaning/dust_producer.h"

#include "engine/content/fields.h"
#include "engine/effects/paint_mask.h"
#include "engine/effects/particle_system.h"
#include "engine/rendering/dust_layer.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/utilities/string_extensions.h"
#include "game/customers/cleaning/cleaning_robot.h"
#include "game/customers/cleaning/dirt_progress_bar.h"
#include "game/customers/cleaning/dust_cleaner.h"
#include "game/customers/cleaning/trash.h"
#include "game/lands/land_system_container.h"
#include "game/lands/map_controller.h"
#include "game/lands/progression/land_level_connector.h"
#include "game/lands/progression/level_environment.h"
#include "game/lands/progression/level_progression_handler.h"
#include "game/world/player/player.h"
#include "game/world/zones/progression_mode.h"
#include "platform/log.h"

namespace Game {
namespace {

constexpr int kProgressEventFrames = 3; // Trash follows the dust every third frame.
constexpr int kSampleFrames = 2;        // The grid is sampled every second frame.
constexpr float kPlaneUnits = 100;      // A dust plane of scale 1 is 10 by 10.
constexpr float kCleanedParticleDelay = 1;

// A scene without a pop-up canvas counts as having none open, so dust gathers there without
// pauses.
bool IsAnyPopUpOpen() {
    const Ref<PopUpCanvas> popUps = PopUpCanvas::Instance();
    return popUps && popUps->IsAnyPopUpOpen();
}

} // namespace

// A map controller that still reports Null is passed over in favour of the container. The result
// is Null when neither knows the land.
GameScenes CurrentDustLand() {
    if (const Ref<MapController> map = MapController::Instance(); map && map->CurrentGameScene() != GameScenes::Null)
        return map->CurrentGameScene();
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    return land ? land->gameScene : GameScenes::Null;
}

DustProducer* LandDustProducer() {
    if (const Ref<LandSystemContainer> land = LandSystemContainer::Instance(); land && land->dustProducer)
        return land->dustProducer.Get();
    // Inactive objects are searched too, so a producer that is hidden at the moment is still
    // found.
    for (DustProducer* producer : FindAll<DustProducer>(Search::IncludeInactive))
        if (!producer->IsTutorialArea())
            return producer;
    return nullptr;
}

// Entries are keyed by the enum's description text, not by its number, so that text has to match
// the keys in remote configuration.
const CleaningMapConfigs* FindCleaningMapConfigs(GameScenes land) {
    return RemoteConfigData::Configs().cleaningSystemConfigs.mapConfigs.Find(
        StringExtensions::GetEnumDescription(land));
}

CleaningLevelConfigs CleaningLevelConfigsOf(const CleaningMapConfigs* map, int level) {
    if (!map)
        return {};
    const CleaningLevelConfigs* found = map->cleaningLevelConfigs.Find(level);
    return found ? *found : CleaningLevelConfigs{};
}

// Asks the land's own record first, then the general level handler, and settles on level 1 when
// neither exists.
int CurrentLandRecordLevel() {
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    if (land && land->landLevelConnector)
        if (const LevelProgressionData* record = land->landLevelConnector->GetCurrentLevelProgressionData())
            return record->level;
    const Ref<LevelProgressionHandler> levels = LevelProgressionHandler::Instance();
    return levels ? levels->GetLevel() : 1;
}

// The progress grid

void DustProgressHandler::Describe(Fields& fields) {
    fields("topLeft", _topLeft)("bottomRight", _bottomRight)("onCleanedParticle", _onCleanedParticle);
    fields.Status("progressRatio", _progressRatio).Status("points", static_cast<int>(_cleanablePositions.size()));
}

void DustProgressHandler::Initialize(DustProducer& producer) {
    _dustProducer = producer;
    // The grid is built once and kept. A repeated Initialize leaves the points and their cleaned
    // marks as they are.
    if (_cleanablePositions.empty())
        GenerateCleanablePositions();
    _dustCleaner = PlayerVacuum();
    // Without a vacuum the radius keeps its default, and OnUpdate does nothing.
    if (_dustCleaner) {
        _cleaningRadius = _dustCleaner->cleaningRadius;
        _playerPosition = _dustCleaner->GetObject().Position();
    }
}

// Samples only while isDusty is set, so passing over the land while dust is still gathering marks
// no points. onUpdated fires on each sample, even when no new point was cleaned.
void DustProgressHandler::OnUpdate() {
    if (!_dustProducer || !_dustProducer->isDusty || !_dustCleaner || !_dustCleaner->isActive ||
        Time::Frame() % kSampleFrames != 0)
        return;
    _playerPosition = _dustCleaner->GetObject().Position();
    Tick(_playerPosition);
    onUpdated(_progressRatio);
}

void DustProgressHandler::Tick(Vec3 worldPosition) {
    // The distance is measured in the handler's own frame, so scaling its object also scales the
    // vacuum's effective reach. Height counts as well: a vacuum held above the grid's plane
    // reaches a smaller circle on it.
    const Vec3 local = GetObject().ToLocal(worldPosition);
    // Squared lengths are compared, which spares a square root per point. With a radius of 1, a
    // point 0.6 away on both axes gives 0.72 and is cleaned, while one exactly 1 away is not.
    const float reach = _cleaningRadius * _cleaningRadius;
    for (CleanableData& point : _cleanablePositions) {
        if (point.isCleaned)
            continue;
        const Vec3 away = point.position - local;
        if (glm::dot(away, away) < reach) {
            // Marked before the particle starts, so a point sets off its effect once per cycle.
            point.isCleaned = true;
            if (_onCleanedParticle)
                Start(PlayCleanedParticle(point.position));
        }
    }
    UpdateProgress();
}

Routine DustProgressHandler::PlayCleanedParticle(Vec3 localPoint) {
    co_await RealSeconds(kCleanedParticleDelay);
    // Checked again because the particle system may have gone during the wait.
    if (!_onCleanedParticle)
        co_return;
    // One particle system serves the whole grid, so it is moved to the point before it plays. The
    // point is in the handler's frame, which fits as long as the particle's parent shares that
    // frame.
    _onCleanedParticle->GetObject().SetLocalPosition(localPoint);
    _onCleanedParticle->Play();
}

// Recounts the whole grid instead of keeping a running total. With 1089 points, 545 cleaned give a
// ratio of about 0.5; an empty grid gives 0 rather than a division by zero.
void DustProgressHandler::UpdateProgress() {
    const auto cleaned = std::ranges::count_if(_cleanablePositions, [](const auto& point) { return point.isCleaned; });
    _progressRatio =
        _cleanablePositions.empty() ? 0 : static_cast<float>(cleaned) / static_cast<float>(_cleanablePositions.size());
}

// Has to run between two cycles. With the old marks left in place, the first sample after the next
// dusting would already be past the target.
void DustProgressHandler::ResetProgress() {
    for (CleanableData& point : _cleanablePositions)
        point.isCleaned = false;
    _progressRatio = 0;
}

void DustProgressHandler::GenerateCleanablePositions() {
    _cleanablePositions.clear();
    _cleanablePositions.reserve((kRows + 1) * (kColumns + 1));
    // Both loops include their end value, so the points lie on both borders: 33 by 33, or 1089.
    // With the default corners the step is 10 / 32 = 0.3125, and column 16 falls on x = 0.
    for (int row = 0; row <= kRows; ++row)
        for (int column = 0; column <= kColumns; ++column)
            _cleanablePositions.push_back(
                {false, Vec3(_topLeft.x + float(column) * (_bottomRight.x - _topLeft.x) / kColumns, 0,
                             _topLeft.z + float(row) * (_bottomRight.z - _topLeft.z) / kRows)});
    _progressRatio = 0;
}

// The share that can be cleaned

void ThresholdAreaCalculator::Describe(Fields& fields) {
    fields("plane", plane);
    fields.Status("percentageLeftArea", percentageLeftArea)
        .Status("percentageUnavailableSpace", percentageUnavailableSpace);
}

void ThresholdAreaCalculator::CalculateAvailableAreas() {
    // Starts from a fully open plane, so each early return below leaves 100 percent to clean.
    percentageLeftArea = 100;
    percentageUnavailableSpace = 0;
    if (!Shared<ProgressionMode>().isStarSystemActive || !plane)
        return;
    _area = plane->LocalScale().x * plane->LocalScale().z * kPlaneUnits;
    // Guards the divisions below against a plane of no size.
    if (_area <= 0)
        return;
    float blocked = 0;
    if (const LevelEnvironmentManager* manager = FindFirst<LevelEnvironmentManager>(Search::IncludeInactive))
        if (const LevelEnvironmentContainer* active = manager->ActiveLevelEnvironment())
            if (active->levelEnvironment)
                for (const Ref<Object>& area : active->levelEnvironment->negativeAreas)
                    if (area)
                        blocked += area->LocalScale().x * area->LocalScale().z;
    percentageLeftArea = (_area - kPlaneUnits * blocked) / _area * 100;
    percentageUnavailableSpace = kPlaneUnits * blocked / _area * 100;
}

// The layer's fade

void TextureFader::Describe(Fields& fields) {
    fields.Status("alpha", Alpha());
}

void TextureFader::SetRenderer() {
    _layer = GetObject().Get<DustLayer>();
}

float TextureFader::Alpha() const {
    return _layer ? _layer->alpha : 0;
}

// Sets the alpha but does not end a running fade, which would write its own value on its next
// frame. Callers that want the value to last call StopFade first.
void TextureFader::InstantFade(float targetAlpha) {
    if (!_layer)
        SetRenderer();
    if (_layer)
        _layer->alpha = targetAlpha;
}

void TextureFader::Fade(float targetAlpha, float duration) {
    if (!_layer)
        SetRenderer();
    FadeFrom(Alpha(), targetAlpha, duration);
}

// The previous fade is stopped first, so two routines never write the alpha against each other.
void TextureFader::FadeFrom(float startAlpha, float targetAlpha, float duration) {
    StopFade();
    _fade = Start(FadeRoutine(startAlpha, targetAlpha, duration));
}

void TextureFader::StopFade() {
    _fade.Stop();
}

// Blends by elapsed time: fading from 0 to 1 over 10 seconds, the alpha is 0.5 after 5. A duration
// of 0 or less sets the ratio to 2, which clamps to the target and ends the loop after a single
// frame.
Routine TextureFader::FadeRoutine(float startAlpha, float targetAlpha, float duration) {
    if (!_layer)
        SetRenderer();
    float passed = 0;
    float ratio = 0;
    while (ratio <= 1) {
        ratio = duration > 0 ? passed / duration : 2;
        InstantFade(startAlpha + (targetAlpha - startAlpha) * std::clamp(ratio, 0.0f, 1.0f));
        passed += Time::Delta();
        co_await NextFrame();
    }
    InstantFade(targetAlpha);
}

// The saved dustiness

void MapDustinessHandler::Initialize(DustProducer& producer) {
    // Drops the subscriptions of an earlier Initialize, so that a repeated call does not register
    // the handlers twice.
    OnMapDestroyed();
    _dustProducer = producer;
    _autoCleaner = producer.AutoCleaner();
    Load();
    Platform::Log::Info("{} loaded is mapdusty", isMapDusty ? "True" : "False");
    const auto keep = [this](Event<>& event, void (MapDustinessHandler::*handler)()) {
        // The event is kept as a plain pointer beside its id, so it has to stay alive until
        // OnMapDestroyed has unsubscribed from it.
        _subscriptions.emplace_back(&event, event.Subscribe(this, handler));
    };
    keep(producer.onDustingCompleted, &MapDustinessHandler::SetLastStateToDusted);
    keep(producer.onCleaningCompleted, &MapDustinessHandler::SetLastStateToCleaned);
    // Switching the robot on already saves the land as clean, without waiting for
    // onCleaningCompleted.
    if (_autoCleaner)
        keep(_autoCleaner->OnActivated(), &MapDustinessHandler::SetLastStateToCleaned);
    keep(MapController::onMapChange(), &MapDustinessHandler::OnMapDestroyed);
}

// Part of the save format: a changed suffix or enum description would leave earlier values unread.
// It is a separate entry from the producer's AvailabilityKey.
std::string MapDustinessHandler::Key() const {
    return StringExtensions::GetEnumDescription(_dustProducer ? _dustProducer->Land() : CurrentDustLand()) +
           "_dustiness";
}

void MapDustinessHandler::Load() {
    // A land with nothing saved counts as clean.
    isMapDusty = Shared<ExtraDataHandler>().LoadExtraData<bool>(Key()).value_or(false);
}

void MapDustinessHandler::Save() const {
    Shared<ExtraDataHandler>().SaveExtraData(Key(), isMapDusty);
}

void MapDustinessHandler::SetLastStateToDusted() {
    isMapDusty = true;
    Platform::Log::Info("True is mapdusty");
    Save();
}

void MapDustinessHandler::SetLastStateToCleaned() {
    isMapDusty = false;
    Platform::Log::Info("False is mapdusty");
    Save();
}

void MapDustinessHandler::OnMapDestroyed() {
    for (auto& [event, id] : _subscriptions)
        event->Unsubscribe(id);
    _subscriptions.clear();
}

// Reads the saved value again, replacing whatever isMapDusty held.
bool MapDustinessHandler::GetLastDustiness() {
    Load();
    return isMapDusty;
}

// The producer

void DustProducer::Describe(Fields& fields) {
    fields("land", _land)("dirtCurrencyBar", dirtCurrencyBar)("thresholdAreaCalculator", thresholdAreaCalculator);
    fields("onCleanedParticle", _onCleanedParticle)("cleanedCompletelyThreshold", cleanedCompletelyThreshold);
    fields("dustAccumulationTime", dustAccumulationTime)("dustingInterval", dustingInterval);
    fields("onDustingStarted", onDustingStarted)("onDustingCompleted", onDustingCompleted);
    fields("onCleaningCompleted", onCleaningCompleted);
    fields.Method("MakeAvailable", [this] { MakeAvailable(); }).Method("StartDusting", [this] { StartDusting(); });
    fields.Method("SetInstantDust", [this] { SetInstantDust(); });
    fields.Status("isAvailable", _isAvailable).Status("isActive", _isActive).Status("isDusting", isDusting);
    fields.Status("isDusty", isDusty).Status("progress", progress).Status("isMapDusty", mapDustinessHandler.isMapDusty);
    fields.Status("dustAlpha", _textureFader ? _textureFader->Alpha() : 0.0f).Status("cleanings", _cleanings);
}

// Returns whether the land has an entry, not whether cleaning is on. _isActive needs both the
// global switch and the land's own.
bool DustProducer::GetConfigs() {
    const CleaningMapConfigs* map = FindCleaningMapConfigs(Land());
    _hasConfig = map != nullptr;
    if (!map) {
        _isActive = false;
        return false;
    }
    cleaningMapConfigs = *map;
    _isActive = RemoteConfigData::Configs().cleaningSystemConfigs.isActive && map->isActive;
    return true;
}

std::string DustProducer::AvailabilityKey() const {
    return std::string(NameOf(Land())) + "_is_dustiness_active";
}

void DustProducer::FindChildren() {
    _dustProgressHandler = GetObject().GetInChildren<DustProgressHandler>(Search::IncludeInactive);
    _paintableMeshTexture = GetObject().GetInChildren<PaintMask>();
    _textureFader = GetObject().GetInChildren<TextureFader>();
    _environmentTrashManager = GetObject().Get<EnvironmentTrashManager>();
    // The robot is looked up in the scenes, not among the children. It has to be found before
    // MapDustinessHandler::Initialize, which asks for it.
    _autoCleaner = FindFirst<ICleaningRobot>(Search::IncludeInactive);
    // The bar lives in the HUD of the persistent scene, which a land's content cannot name.
    if (!dirtCurrencyBar)
        dirtCurrencyBar = FindFirst<DirtProgressBar>(Search::IncludeInactive);
}

void DustProducer::ConnectParts() {
    if (_dustProgressHandler) {
        // Unsubscribing first keeps a repeated Initialize from delivering each sample to
        // OnCleaningPhase twice.
        _dustProgressHandler->onUpdated.Unsubscribe(_progressSubscription);
        _dustProgressHandler->Initialize(*this);
        _progressSubscription = _dustProgressHandler->onUpdated.Subscribe(this, &DustProducer::OnCleaningPhase);
    }
    if (_environmentTrashManager)
        _environmentTrashManager->Initialize(*this);
}

// The order matters: the parts are found before they are connected, and the saved dustiness is
// read before the choice at the end. ClearDust raises no event, so it resets the visuals without
// overwriting the saved state. A land without a configuration entry is left untouched.
void DustProducer::Initialize() {
    if (!GetConfigs())
        return;
    Load();
    FindChildren();
    mapDustinessHandler.Initialize(*this);
    ConnectParts();
    SetCleanedCompletelyThreshold();
    thresholdAreaCalculator.CalculateAvailableAreas();
    if (dirtCurrencyBar)
        dirtCurrencyBar->Initialize(*this);
    ClearDust();
    if (_isAvailable && _isActive) {
        if (mapDustinessHandler.isMapDusty)
            SetInstantDust();
        else
            StartDusting();
    }
}

// The bar comes with the first dust of any land, unless a tutorial has shown it before.
void DustProducer::MakeAvailable() {
    // Switches the land on and saves that, but starts no dust; StartDusting has to be called
    // separately, or a later Initialize does it.
    _isAvailable = true;
    Save();
    if (_isActive && dirtCurrencyBar && !dirtCurrencyBar->isAvailable)
        dirtCurrencyBar->MakeAvailable();
}

void DustProducer::Save() {
    Shared<ExtraDataHandler>().SaveExtraData(AvailabilityKey(), _isAvailable);
}

void DustProducer::Load() {
    // With nothing stored, the current value stays.
    if (const std::optional<bool> stored = Shared<ExtraDataHandler>().LoadExtraData<bool>(AvailabilityKey()))
        _isAvailable = *stored;
}

void DustProducer::SetCleanedCompletelyThreshold() {
    cleanedCompletelyThreshold =
        CleaningLevelConfigsOf(&cleaningMapConfigs, CurrentLandRecordLevel()).cleanedCompletelyThreshold;
}

void DustProducer::StartDusting() {
    if (!_isActive || isDusting || !IsActive())
        return;
    isDusting = true; // At once, so that a second call in the same frame starts nothing.
    _dustingRoutine = Start(Dusting());
}

void DustProducer::StopDusting() {
    // Stops the dusting and its fade but leaves the layer, the bar and isDusty as they stand.
    if (!isDusting)
        return;
    _dustingRoutine.Stop();
    isDusting = false;
    if (_textureFader)
        _textureFader->StopFade();
}

// A routine dies with its object: a hidden producer no longer dusts, and may start again once shown.
void DustProducer::OnDisable() {
    isDusting = false;
}

Routine DustProducer::Dusting() {
    isDusting = true;
    onDustingStarted();
    co_await Seconds(kStartWaitSeconds);

    // A land's level left out of remote configuration takes the record's defaults; an area that reads no
    // configuration at all keeps its authored times.
    if (_hasConfig) {
        const Ref<LevelProgressionHandler> levels = LevelProgressionHandler::Instance();
        const CleaningLevelConfigs level = CleaningLevelConfigsOf(&cleaningMapConfigs, levels ? levels->Level() : 1);
        dustingInterval = level.delayToStartDusting;
        dustAccumulationTime = level.timeForFullDust;
    }
    // Comes on top of the start wait: with an interval of 20 seconds, dust begins to gather after
    // 23.
    co_await Seconds(dustingInterval);

    thresholdAreaCalculator.CalculateAvailableAreas();
    float accumulated = 0;
    ResetPaintableTexture();
    if (_textureFader)
        _textureFader->FadeFrom(0, 1, dustAccumulationTime);
    for (;;) {
        // An open pop-up holds the accumulation still. Otherwise each frame adds its share: at 10
        // seconds for full dust, a frame of 0.02 seconds adds 0.002 and lowers progress by 0.2. A
        // time of 0 fills it at once.
        if (!IsAnyPopUpOpen()) {
            accumulated = dustAccumulationTime > 0 ? accumulated + Time::Delta() / dustAccumulationTime : 1;
            SetBar(1 - accumulated);
            progress = std::max(0.0f, 1 - accumulated) * 100;
            // The last step may fall on a frame that raises no event, so listeners should take the
            // end from onDustingCompleted rather than wait for a 0.
            if (Time::Frame() % kProgressEventFrames == 0)
                onDustingProgressChanged(progress);
        }
        if (accumulated >= 1)
            break;
        co_await NextFrame();
    }

    // The fade keeps its own clock, so full alpha is set outright here. StopDusting below ends any
    // fade still running before it can overwrite the value.
    if (_textureFader)
        _textureFader->InstantFade(1);
    ResetPaintableTexture();
    SetBar(0, true);
    // Listeners run while isDusting is still true and isDusty not yet set, so a StartDusting call
    // from one of them does nothing.
    onDustingCompleted();
    isDusty = true;
    // Comes last, because it stops the routine that is executing this line.
    StopDusting();
}

void DustProducer::OnCleaningPhase(float ratio) {
    if (isDusting)
        return;
    progress = ratio * 100;
    // The threshold applies to the open share of the land. With 80 percent open and a threshold of
    // 80 the target is 64, so a ratio of 0.32 puts the bar at one half, and cleaning completes
    // once progress is above 64.
    const float target = thresholdAreaCalculator.percentageLeftArea / 100 * cleanedCompletelyThreshold;
    // A target of 0 would divide by zero, so the bar stays empty; the first cleaned point then
    // completes the land.
    SetBar(target == 0 ? 0 : std::clamp(progress / target, 0.0f, 1.0f));
    if (progress > target) {
        ++_cleanings;
        // Raised before the layer is cleared, so listeners still see isDusty set. FadeToClearDust
        // then resets the grid before the next cycle starts.
        onCleaningCompleted();
        FadeToClearDust();
        StartDusting();
    }
}

void DustProducer::SetBar(float value, bool isInstant) {
    if (!dirtCurrencyBar)
        return;
    if (isInstant)
        dirtCurrencyBar->SetValueInstant(value);
    else
        dirtCurrencyBar->SetValue(value);
}

void DustProducer::ResetPaintableTexture() {
    if (_paintableMeshTexture)
        _paintableMeshTexture->Clear();
}

void DustProducer::ClearDust() {
    isDusty = false;
    SetBar(1, true);
    if (_textureFader)
        _textureFader->InstantFade(0);
    ResetPaintableTexture();
}

// Jumps straight to the state at the end of Dusting. It does not raise onDustingCompleted, so
// restoring a dusty land neither saves again nor notifies the listeners.
void DustProducer::SetInstantDust() {
    isDusty = true;
    SetBar(0, true);
    if (_environmentTrashManager)
        _environmentTrashManager->ProduceInstantTrash();
    isDusting = false;
    // Stopped directly, since StopDusting would return early now that isDusting is false.
    _dustingRoutine.Stop();
    ResetPaintableTexture();
    if (_textureFader) {
        _textureFader->StopFade();
        _textureFader->InstantFade(1);
    }
}

// Unlike ClearDust, this also resets the grid and plays the completion effect, and it leaves the
// bar where it is.
void DustProducer::FadeToClearDust() {
    isDusty = false;
    if (_dustProgressHandler)
        _dustProgressHandler->ResetProgress();
    if (_onCleanedParticle)
        _onCleanedParticle->Play();
    if (_textureFader) {
        _textureFader->StopFade();
        _textureFader->InstantFade(0);
    }
    ResetPaintableTexture();
}

} // namespace Game
