// A level's expansion: a money floor zone that stays hidden until the star player reaches its level. The land's
// levels then reveal it with the camera; once paid it shrinks away and, a second later, the land's dressing grows to
// the next level's and its AvailabilitySetter opens what follows (its opening ends only after the dressing has
// changed). A passive level zone opens things without changing the dressing; the map zone of the level that opens the
// next land counts as bought the moment it is revealed, and asks for the free journey there.
#pragma once

#include "framework/core/game_scenes.h"
#include "game/world/zones/money_drop_zone.h"

namespace Engine {
class CanvasGroup;
class Label;
} // namespace Engine

namespace Game {

class LandLevelConnector;
class ZoneLockedPopUpZone;

class LevelProgressionZone : public MoneyDropZone {
public:
    static constexpr float kHideSeconds = 1;

    void Describe(Fields& fields) override;
    void Initialize() override;

    // By the land's levels when it is wired: the zone's level, and whom to tell when it has been bought.
    void Bind(LandLevelConnector& connector, int level);
    int Level() const { return _level; }
    void SetCost(int money); // In place of its zone data's price, from remote configuration.
    // Its level was reached before this land started: available from the start, without a reveal.
    virtual void OpenOnLandStart();
    const ZoneLockedPopUpZone* LevelLockZone() const { return _levelLockZone.Get(); }

protected:
    void InvokeMoneyDropZoneBought() override;
    virtual void OnDropZoneBuy();
    void SendExpandZoneEvent() const;
    void HideGradually();

    Ref<LandLevelConnector> _connector;

private:
    Ref<Label> _lockLevelText;
    // The hint that stands where the zone will appear until its level is reached; its bubble names the level.
    Ref<ZoneLockedPopUpZone> _levelLockZone;
    int _level = 0;
    int _costOverride = -1;
    bool _isOpening = false;
};

// Its purchase changes no dressing, and so never ends an opening of its own.
class PassiveLevelZone : public LevelProgressionZone {
protected:
    void OnDropZoneBuy() override;
};

class MapProgressionZone : public LevelProgressionZone {
public:
    // Raised where the free journey to `nextLand` begins: when the zone is revealed, and at a land start that finds it
    // revealed while that land is still unopened (the game ended before the journey).
    static Event<>& onTeleportRequested();

    void Describe(Fields& fields) override;
    void Initialize() override;
    // Counts as bought at once, takes nothing and asks for the journey; both flags are ignored.
    void MakeAvailable(bool isCameraShowTarget, bool isSphereCasting) override;
    void OpenOnLandStart() override;

    GameScenes NextLand() const { return _nextLand; }
    bool IsJourneyPending() const; // Revealed, and the next land not yet opened.

private:
    GameScenes _nextLand = GameScenes::Null;
};

// A marking on the ground where a level's expansion will be, naming the level that opens it, for a star player until
// the zone is bought; then it fades away once, and stays gone in later loads.
class LevelZoneIndicator : public Component {
public:
    static constexpr float kFadeSeconds = 0.5f;

    void Describe(Fields& fields) override;
    void OnZoneBought();
    bool IsProgressAchieved() const { return _isProgressAchieved; }

private:
    void OnStart() override;
    std::string SaveKey() const;

    Ref<LevelProgressionZone> _levelProgressionZone;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Label> _levelText;
    std::string _progressIndicatorSaveKey = "LevelZoneIndicator";
    bool _isProgressAchieved = false;
};

} // namespace Game
