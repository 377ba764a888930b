// Hint zones that stand where something will appear. While the player stands on one, a bubble says what to open first;
// the hint shrinks away once its target is available, and never shows when the target is already open on entry.
#pragma once

#include "game/world/indicators/indicator_type.h"
#include "game/world/zones/generic_drop_zone.h"

namespace VornikStudio {
class Building;
}

namespace Game {

class StorageInputIndicator;

// What the building and the zone variants share; they differ in their target and in how they pick the bubble.
class LockedHintZone : public GenericDropZone {
public:
    static constexpr float kShrinkSeconds = 0.5f;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void MakeAvailable(bool isCameraShowTarget, bool isSphereCasting) override;

    StorageInputIndicator* Indicator() const { return _indicator.Get(); }
    const std::string& Text() const { return _text; }

protected:
    virtual bool IsTargetOpen() const = 0;
    virtual IndicatorType HintIndicatorType() const = 0; // The bubble it takes from the land's indicators.
    void TakeIndicator();                                // Once: sets `_indicator`.
    virtual void SetText() {}
    void OnZoneUpdate(const ZoneAction& action) override;
    void CheckTarget(); // Shrinks the hint away when its target has opened.

    Ref<StorageInputIndicator> _indicator;
    std::string _text;

private:
    bool _isLoud = false;
    std::string _soundKey;
    bool _isLeaving = false;
};

class BuildingLockedPopUpZone : public LockedHintZone {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    bool IsTargetOpen() const override;
    IndicatorType HintIndicatorType() const override { return _indicatorType; }
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Building> _targetBuilding;
    IndicatorType _indicatorType = IndicatorType::LockedTable;
};

class ZoneLockedPopUpZone : public LockedHintZone {
public:
    // In the star mode a hint says at which level its zone opens: the land's levels write it on the hint's bubble when
    // the hint has taken it.
    static Event<ZoneLockedPopUpZone&>& onStarIndicatorTaken();

    void Describe(Fields& fields) override;
    IndicatorType TargetIndicatorType() const { return _targetIndicatorType; }

protected:
    bool IsTargetOpen() const override;
    IndicatorType HintIndicatorType() const override { return _targetIndicatorType; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GenericDropZone> _targetZone;
    IndicatorType _diamondIndicatorType = IndicatorType::BiggerLockInfoLine;
    IndicatorType _starIndicatorType = IndicatorType::LockedLevel;
    IndicatorType _targetIndicatorType = IndicatorType::BiggerLockInfoLine;
};

// The third land's locked gate: fences stand in the way until the hint is shown, then the door rises in their place.
class CrundaLockedZone : public ZoneLockedPopUpZone {
public:
    static constexpr Vec3 kSunkenOffset{2, 2, 2}; // Where door and fences sink to, from their places.
    static constexpr float kRiseSeconds = 0.5f;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void MakeAvailable(bool isCameraShowTarget, bool isSphereCasting) override;

private:
    void ShowDoor();

    Ref<Object> _placeHolderFences;
    Ref<Object> _doorTransform;
};

} // namespace Game
