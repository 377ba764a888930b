// The cacao tile machine's milk. Every cookie uses a portion of the tank's milk; each time a bottle's worth has been
// used, a fresh bottle appears on the generator's pile, and a bottle carried from there into the tank's own pile
// fills it again. The tank is part of its machine, which initialises it; its refill and the level it shows run as
// routines of the tank's bottle pile.
#pragma once

#include "framework/core/remote/world_records.h"
#include "framework/idle/storages/storage.h"
#include "game/prelude.h"
#include "game/world/indicators/indicator_type.h"

namespace Game {

class StorageInputIndicator;

// The pile where a new bottle appears each time a bottle's worth of milk has been used.
class AutoMilkGenerator : public Component {
public:
    static constexpr float kBottleHopSeconds = 0.5f;

    Ref<Storage> storage; // Its first accepted kind is the bottle.

    void Describe(Fields& fields) override;
    void AddMilk();

private:
    Ref<Object> _milkCreationPlace;
};

// The tank's amounts as the remote record gives them, each brought inside its sensible range with a warning that
// names the key.
MilkTankConfig BoundedMilkTankConfig(const MilkTankConfig& config);

class MilkTank {
public:
    static constexpr float kLevelPercentPerSecond = 40;
    static constexpr float kLevelCloseness = 0.025f; // Of the target, at which the level stops moving.
    static constexpr float kBottleShrinkSeconds = 0.8f;

    Event<> onMilkTankEmpty; // Each time milk is asked for while there is none.

    Ref<Storage> storage; // Where bottles are dropped.
    Ref<AutoMilkGenerator> autoMilkGenerator;

    void Describe(Fields& fields);
    // From the remote record; the tank starts full. `owner` is the machine, whose end ends the tank's routines.
    void Initialize(Component& owner);
    void ConfigureMilkTank(const MilkTankConfig& config);

    bool IsEmpty() const { return _leftMilkAmount <= 0; }
    bool IsFull() const { return _leftMilkAmount >= _fullMilkAmount; }
    // Whether a whole bottle's milk goes in. A bottle waits on the tank's pile until it does, since milk poured over
    // the brim would be lost to the loop of bottles for good, and a tank that has lost a bottle's worth runs dry for
    // ever once its last portion is used.
    bool HasRoomForBottle() const;
    bool UseMilk(); // One cookie's portion; false, with the hint shown, while the tank is empty.
    void InitiateMilkGeneration();

    float LeftMilkAmount() const { return _leftMilkAmount; }
    float FullMilkAmount() const { return _fullMilkAmount; }
    float ShownPercent() const { return _shownPercent; }
    bool IsGeneratingMilk() const { return _isGeneratingMilk; }
    bool IsUpdatingMilk() const { return _isUpdatingMilk; }

private:
    Routine GenerateMilk(Ref<Component> owner);
    Routine UpdateMilkAmount(Ref<Component> owner);
    Routine AnimateLevel(Ref<Component> owner);
    bool HasReachedTarget() const;
    void ShowLevel(float percent);
    void HideHint();

    Ref<Component> _owner;
    Ref<Object> _level; // The milk inside the tank, which rises with its height scale.
    IndicatorType _indicatorType = IndicatorType::OutOfMilk;
    Ref<StorageInputIndicator> _indicatorHolder;
    std::string _pourSound = "milk_pour"; // As a bottle's milk goes into the tank.
    float _pourVolume = 0.6f;
    float _leftMilkAmount = 0;
    float _fullMilkAmount = 0;
    float _usedMilkPerCrunda = 1;
    float _generatedMilkPerBottle = 5;
    float _processedMilkAmount = 0; // Still to be used before the generator gets its next bottle.
    float _targetPercent = 0;
    float _shownPercent = 0;
    bool _isGeneratingMilk = false;
    bool _isUpdatingMilk = false;
};

} // namespace Game
