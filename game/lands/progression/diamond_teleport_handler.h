// The way a diamond player reaches the next land. `MapChangeActivator` holds the designer's links from land to land:
// the zone of the current land that must be bought first, and the next land's gate, whose cost is the diamond target
// (diamonds already paid into that gate count). `DiamondTeleportHandler` shows a small progress panel at every
// diamond gained, with both lands' pictures, a fill and the count against the cost, and once the cost is reached
// spins the player in a glowing aura until it shrinks away and the land changes. The star variant's map progression
// zone asks for the same teleport through `BeginSceneChange`.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "framework/core/game_scenes.h"
#include "framework/core/singleton.h"
#include "game/prelude.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
class ParticleSystem;
class Picture;
} // namespace Engine

namespace VornikStudio {
class Currency;
class ZoneData;
struct MoneyDropZoneData;
} // namespace VornikStudio

namespace Game {

class MapProgressionRecorder;

struct MapProgressionBarContainer {
    GameScenes currentGameScene = GameScenes::Null;
    Color fillbarColor;
    Color feedbackColor;
    Ref<Picture> currentMapSprite;
    Ref<Picture> targetMapsprite;

    void Describe(Fields& fields);
};

struct DiamondMap {
    GameScenes currentMap = GameScenes::Null;
    GameScenes targetMap = GameScenes::Null;
    Ref<ZoneData> currentZoneData; // Bought before the teleport may happen.
    Ref<ZoneData> targetZoneData;  // The next land's gate: its cost is the target.

    void Describe(Fields& fields);
};

class MapChangeActivator {
public:
    // What the panel shows when the furthest opened land has no link onwards.
    static constexpr int kFallbackCost = 15;

    std::vector<DiamondMap> diamondMaps;
    Ref<MapProgressionRecorder> mapProgressionRecorder; // The run's; set at start-up.

    void Describe(Fields& fields);

    // Lays the remote costs over the gates' shared records, so every zone of that gate asks the same for the run.
    void GetConfigs();

    // The link out of the furthest opened land, whichever land is being played.
    const DiamondMap* GetDiamondMap() const;
    int GetPaidAmountOfNextMap() const;
    int GetZoneCost() const;
    bool IsZoneChangeActivated(int diamondAmount) const;
    // A zone's record as the zone wrote it; before it has, what its asset starts as.
    static MoneyDropZoneData GetTargetMoneyDropZone(const ZoneData& zone);
    // Marks the next land opened and asks the map controller for it. Spends nothing.
    void ChangeMap() const;
};

class DiamondTeleportHandler : public Component {
public:
    // Spin and shrink of the teleport.
    static constexpr float kSpinSeconds = 2.6f;
    static constexpr float kSpinDegreesPerSecond = 1080;
    static constexpr float kChangeMapDelay = 0.43f;

    std::vector<MapProgressionBarContainer> mapProgressionBarContainers;
    MapChangeActivator mapChangeActivator;

    void Describe(Fields& fields) override;

    // Once a run, for every player: the star variant's map progression zone teleports too.
    void SetReferences();
    // Once a run, after `SetReferences`, for a diamond player only.
    void Initialize();

    // Starts the teleport on `host`, which it ends with. Ignored while one is already under way: a second trigger
    // would read the next link and take the player a land too far.
    bool BeginSceneChange(Component& host);
    bool IsTeleporting() const { return _isTeleporting; }
    // The teleport itself, for a host of the caller's choosing; `BeginSceneChange` keeps the guard.
    Routine StartSceneChangeSequence();

    void SetProgressionBar();
    const MapProgressionBarContainer* GetCurrentMapProgressionBarContainer() const;

    // A new land starts with no teleport under way: the last one ended with the land it ran in.
    void OnLandStarted() { _isTeleporting = false; }

private:
    void OnCurrencyChange(Currency& currency, int changeAmount);
    void HidePanel();

    Ref<ParticleSystem> _auraBlue;
    Ref<ParticleSystem> _chargeBlue;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _fillBarImage;
    Ref<Image> _feedbackImage;
    Ref<Label> _diamondFeedbackText;
    Ref<Image> _currentMapImage;
    Ref<Image> _nextMapImage;
    std::string _teleportSound = "teleportationSound";
    bool _isTeleporting = false;
};

} // namespace Game
