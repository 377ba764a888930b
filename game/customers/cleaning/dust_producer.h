// A land's dust cycle. After the land has been cleaned it waits, then dust gathers over the configured time: the dust
// layer fades in, the dirt bar drops and trash falls. Once it is fully dusty the player takes the vacuum at a cleaner
// zone and walks over the land; a grid of points measures how much is clean, and past the level's threshold the land
// is clean again and the next cycle begins. Timings and thresholds come from remote configuration, per land and per
// level. Whether the cycle is switched on for the land, and whether the land was left fully dusty, are saved.
// The land container sets it up while it wires the land; the cleaner zones, the vacuum and the bar listen to it.
#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "framework/core/game_scenes.h"
#include "framework/core/remote/world_records.h"
#include "game/prelude.h"

namespace Engine {
class DustLayer;
class PaintMask;
class ParticleSystem;
} // namespace Engine

namespace Game {

class DirtProgressBar;
class DustCleaner;
class DustProducer;
class EnvironmentTrashManager;
class ICleaningRobot;

// The land being played: the map controller's, or the land container's where a scene has no map controller.
GameScenes CurrentDustLand();
// The land's own dust producer: the land container's, or else the first of the scene's that is not a tutorial's.
DustProducer* LandDustProducer();
// The remote entry of `land`, or none when remote configuration leaves the land out.
const CleaningMapConfigs* FindCleaningMapConfigs(GameScenes land);
// The entry of `level` in `map`, or the record's defaults when the level is left out.
CleaningLevelConfigs CleaningLevelConfigsOf(const CleaningMapConfigs* map, int level);
// The level of the land's current record, from which the threshold and the trash are read.
int CurrentLandRecordLevel();

struct CleanableData {
    bool isCleaned = false;
    Vec3 position{0};
};

// The grid that measures how much of the land the vacuum has passed over: every second frame while the land is
// dusty and the vacuum is on, the points within its reach are marked clean. The points lie at floor height between
// two corners given in the handler's own frame, so that an area placed anywhere brings its grid along.
class DustProgressHandler : public Component {
public:
    static constexpr int kRows = 32;
    static constexpr int kColumns = 32;

    Event<float> onUpdated; // With the share cleaned, 0 to 1.

    void Describe(Fields& fields) override;

    void Initialize(DustProducer& producer);
    void Tick(Vec3 worldPosition);
    void UpdateProgress();
    void ResetProgress();
    void GenerateCleanablePositions();

    float ProgressRatio() const { return _progressRatio; }
    float CleaningRadius() const { return _cleaningRadius; }
    const std::vector<CleanableData>& CleanablePositions() const { return _cleanablePositions; }

private:
    void OnUpdate() override;
    Routine PlayCleanedParticle(Vec3 localPoint);

    Vec3 _topLeft{-5, 0, -5};
    Vec3 _bottomRight{5, 0, 5};
    Ref<ParticleSystem> _onCleanedParticle;
    std::vector<CleanableData> _cleanablePositions;
    float _progressRatio = 0;
    float _cleaningRadius = 1;
    Vec3 _playerPosition{0};
    Ref<DustCleaner> _dustCleaner;
    Ref<DustProducer> _dustProducer;
};

// How much of the dust plane can be cleaned at the current level: a star player's land leaves out what its level
// environment marks as not yet open.
struct ThresholdAreaCalculator {
    Ref<Object> plane;
    float percentageLeftArea = 100;
    float percentageUnavailableSpace = 0;

    void Describe(Fields& fields);
    void CalculateAvailableAreas();

private:
    float _area = 0;
};

// Fades the dust layer on its object in and out as a whole.
class TextureFader : public Component {
public:
    void Describe(Fields& fields) override;

    void InstantFade(float targetAlpha);
    void Fade(float targetAlpha, float duration);
    void FadeFrom(float startAlpha, float targetAlpha, float duration);
    void StopFade();
    float Alpha() const;

private:
    void SetRenderer();
    Routine FadeRoutine(float startAlpha, float targetAlpha, float duration);

    Ref<DustLayer> _layer;
    RoutineHandle _fade;
};

// Remembers whether the land was left fully dusty and not yet cleaned.
class MapDustinessHandler : public Tracked {
public:
    bool isMapDusty = false;

    void Initialize(DustProducer& producer);
    void Load();
    void Save() const;
    void SetLastStateToDusted();
    void SetLastStateToCleaned();
    void OnMapDestroyed();
    bool GetLastDustiness();

private:
    std::string Key() const;

    Ref<DustProducer> _dustProducer;
    Ref<ICleaningRobot> _autoCleaner;
    std::vector<std::pair<Event<>*, SubscriptionId>> _subscriptions;
};

class DustProducer : public Component {
public:
    static constexpr float kStartWaitSeconds = 3;

    Event<> onDustingStarted;
    Event<float> onDustingProgressChanged; // The cleanliness left, 100 down to 0, every third frame.
    Event<> onDustingCompleted;
    Event<> onCleaningCompleted;

    MapDustinessHandler mapDustinessHandler;
    ThresholdAreaCalculator thresholdAreaCalculator;
    Ref<DirtProgressBar> dirtCurrencyBar;
    float progress = 100;
    float cleanedCompletelyThreshold = 80; // Percent.
    float dustingInterval = 0;             // Seconds.
    float dustAccumulationTime = 10;       // Seconds.
    CleaningMapConfigs cleaningMapConfigs;
    bool isDusting = false;
    bool isDusty = false;

    void Describe(Fields& fields) override;

    // Early in the land's wiring, before the player: reads the land's cleaning configuration.
    void SetConfig() { GetConfigs(); }
    bool GetConfigs();

    virtual void Initialize();
    virtual bool IsTutorialArea() const { return false; }
    virtual void MakeAvailable();
    virtual void Save();
    virtual void Load();
    virtual void OnCleaningPhase(float ratio);
    virtual void StartDusting();
    void StopDusting();

    void ClearDust();
    void SetInstantDust();
    void FadeToClearDust();
    void SetCleanedCompletelyThreshold();

    bool IsDusting() const { return isDusting; }
    bool IsAvailable() const { return _isAvailable; }
    bool IsActive() const { return _isActive; }
    PaintMask* PaintableMeshTexture() const { return _paintableMeshTexture.Get(); }
    DustProgressHandler* ProgressHandler() const { return _dustProgressHandler.Get(); }
    EnvironmentTrashManager* TrashManager() const { return _environmentTrashManager.Get(); }
    TextureFader* Fader() const { return _textureFader.Get(); }
    ICleaningRobot* AutoCleaner() const { return _autoCleaner.Get(); }
    // The land whose remote entry and saved values it uses.
    GameScenes Land() const { return _land != GameScenes::Null ? _land : CurrentDustLand(); }
    // The name under which the land's switch is saved.
    std::string AvailabilityKey() const;

protected:
    void OnDisable() override;
    Routine Dusting();
    // The paint mask back to its unpainted, fully dusty state.
    void ResetPaintableTexture();
    void FindChildren();
    // The grid reports to this producer, and the trash manager follows it.
    void ConnectParts();
    // The bar's target, or at once, from the share of the way to clean: the bar's own mapping.
    void SetBar(float value, bool isInstant = false);

    Ref<ParticleSystem> _onCleanedParticle;
    Ref<PaintMask> _paintableMeshTexture;
    Ref<TextureFader> _textureFader;
    Ref<DustProgressHandler> _dustProgressHandler;
    Ref<EnvironmentTrashManager> _environmentTrashManager;
    Ref<ICleaningRobot> _autoCleaner;
    RoutineHandle _dustingRoutine;
    SubscriptionId _progressSubscription = SubscriptionId::None;
    GameScenes _land = GameScenes::Null; // The land being played when left out.
    bool _isAvailable = false;
    bool _isActive = false;
    bool _hasConfig = false;
    int _cleanings = 0; // Completed in this visit of the land.
};

} // namespace Game
