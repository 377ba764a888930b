#include "game/world/buildings/milk_tank.h"

#include "engine/content/fields.h"
#include "engine/scene/pool.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/economy/currency.h"
#include "game/world/feedback/one_shot.h"
#include "game/world/indicators/indicator_system.h"
#include "platform/log.h"

#include <cmath>

namespace Game {
namespace {

// The tank's sensible amounts: a tank holds at least one portion and at most a thousand, a cookie uses a share of
// it, and a bottle holds at most a full tank and a whole number of cookies' milk.
constexpr float kMinFullMilk = 1;
constexpr float kMaxFullMilk = 1000;
constexpr float kMinMilkPerCrunda = 0.01f;
constexpr float kAmountTolerance = 1e-4f; // Sums of portions that are meant to meet.

float Bounded(float value, float low, float high, std::string_view key) {
    if (value >= low && value <= high)
        return value;
    const float bounded = std::isnan(value) ? low : std::clamp(value, low, high);
    Platform::Log::Warning("milk_tank_config.{} is {}, outside {} to {}; using {}", key, value, low, high, bounded);
    return bounded;
}

} // namespace

MilkTankConfig BoundedMilkTankConfig(const MilkTankConfig& config) {
    MilkTankConfig bounded;
    bounded.fullMilkAmount = Bounded(config.fullMilkAmount, kMinFullMilk, kMaxFullMilk, "full_milk_amount");
    bounded.usedMilkPerCrunda =
        Bounded(config.usedMilkPerCrunda, kMinMilkPerCrunda, bounded.fullMilkAmount, "used_milk_per_crunda");
    const float perBottle = Bounded(config.generatedMilkPerBottle, bounded.usedMilkPerCrunda, bounded.fullMilkAmount,
                                    "generated_milk_per_bottle");
    const float portions = std::floor(perBottle / bounded.usedMilkPerCrunda + kAmountTolerance);
    bounded.generatedMilkPerBottle = portions * bounded.usedMilkPerCrunda;
    if (std::abs(bounded.generatedMilkPerBottle - perBottle) > kAmountTolerance)
        Platform::Log::Warning("milk_tank_config.generated_milk_per_bottle is {}, not a whole number of "
                               "used_milk_per_crunda ({}); using {}",
                               perBottle, bounded.usedMilkPerCrunda, bounded.generatedMilkPerBottle);
    return bounded;
}

// The generator

void AutoMilkGenerator::Describe(Fields& fields) {
    fields.Required("storage", storage).Required("milkCreationPlace", _milkCreationPlace);
}

void AutoMilkGenerator::AddMilk() {
    if (storage->currencies.empty() || !storage->currencies.front())
        throw ContentError(GetObject().Path() + ": storage accepts no currency, so no bottle can appear");
    const Template<ResourceItem> bottle(storage->currencies.front()->templateObject);
    ResourceItem& item = Pool::Spawn(bottle, _milkCreationPlace->Position());
    storage->Start(storage->AddItem(item, kBottleHopSeconds, ProduceMethod::JumpOut));
}

// The tank

void MilkTank::Describe(Fields& fields) {
    fields.Required("storage", storage).Required("autoMilkGenerator", autoMilkGenerator);
    fields("level", _level)("indicatorType", _indicatorType);
    fields("pourSound", _pourSound)("pourVolume", _pourVolume);
    fields.Status("leftMilkAmount", _leftMilkAmount).Status("isGeneratingMilk", _isGeneratingMilk);
}

void MilkTank::Initialize(Component& owner) {
    _owner = owner;
    ConfigureMilkTank(RemoteConfigData::Configs().milkTankConfig);
    storage->onAddItem.Subscribe(&owner, [this](ResourceItem&) { InitiateMilkGeneration(); });
    _indicatorHolder = IndicatorSystem::Of(owner.GetObject()).GetType(_indicatorType);
}

void MilkTank::ConfigureMilkTank(const MilkTankConfig& config) {
    const MilkTankConfig bounded = BoundedMilkTankConfig(config);
    _fullMilkAmount = _leftMilkAmount = bounded.fullMilkAmount;
    _processedMilkAmount = _generatedMilkPerBottle = bounded.generatedMilkPerBottle;
    _usedMilkPerCrunda = bounded.usedMilkPerCrunda;
    _targetPercent = _shownPercent = 100;
    ShowLevel(_shownPercent);
}

// Bottles that lay waiting while the tank was too full for them are poured in here too, as soon as one fits.
bool MilkTank::UseMilk() {
    InitiateMilkGeneration();
    if (IsEmpty()) {
        onMilkTankEmpty();
        if (_indicatorHolder)
            _indicatorHolder->Activate(storage->GetObject());
        return false;
    }
    HideHint();
    _leftMilkAmount -= _usedMilkPerCrunda;
    _processedMilkAmount -= _usedMilkPerCrunda;
    if (_processedMilkAmount <= kAmountTolerance) {
        _processedMilkAmount = _generatedMilkPerBottle;
        autoMilkGenerator->AddMilk();
    }
    InitiateMilkGeneration(); // A bottle that waited for room may fit now.
    storage->Start(UpdateMilkAmount(_owner));
    return true;
}

bool MilkTank::HasRoomForBottle() const {
    return _fullMilkAmount - _leftMilkAmount >= _generatedMilkPerBottle - kAmountTolerance;
}

void MilkTank::InitiateMilkGeneration() {
    if (HasRoomForBottle() && !_isGeneratingMilk)
        storage->Start(GenerateMilk(_owner));
}

// The milk goes in before the bottle is taken away.
Routine MilkTank::GenerateMilk(Ref<Component> owner) {
    if (std::exchange(_isGeneratingMilk, true))
        co_return;
    while (storage->ItemCount() > 0 && HasRoomForBottle()) {
        HideHint();
        _leftMilkAmount = std::min(_leftMilkAmount + _generatedMilkPerBottle, _fullMilkAmount);
        PlayOneShot(_pourSound, _pourVolume);
        co_await UpdateMilkAmount(owner);
        if (!owner)
            co_return;
        const Ref<ResourceItem> bottle = storage->TakeLastItem();
        if (!bottle)
            break;
        co_await Tweens::Scale(bottle->GetObject(), 0, kBottleShrinkSeconds);
        if (!owner)
            co_return;
        if (bottle)
            Pool::Despawn(*bottle);
    }
    _isGeneratingMilk = false;
}

// A level already moving picks the new target up.
Routine MilkTank::UpdateMilkAmount(Ref<Component> owner) {
    _targetPercent = _leftMilkAmount / _fullMilkAmount * 100;
    if (!_isUpdatingMilk)
        co_await AnimateLevel(owner);
}

Routine MilkTank::AnimateLevel(Ref<Component> owner) {
    _isUpdatingMilk = true;
    while (!HasReachedTarget()) {
        co_await NextFrame();
        if (!owner)
            co_return;
        const float step = kLevelPercentPerSecond * Time::Delta();
        _shownPercent += std::clamp(_targetPercent - _shownPercent, -step, step);
        ShowLevel(_shownPercent);
    }
    _isUpdatingMilk = false;
}

// Close by a share of the target, or on it: an empty tank's target of nothing has no share to be close by.
bool MilkTank::HasReachedTarget() const {
    const float gap = std::abs(_targetPercent - _shownPercent);
    return gap == 0 || (_targetPercent != 0 && gap / std::abs(_targetPercent) < kLevelCloseness);
}

void MilkTank::ShowLevel(float percent) {
    if (_level)
        _level->SetLocalScale(Vec3(1, std::max(percent, 0.0f) / 100, 1));
}

void MilkTank::HideHint() {
    if (_indicatorHolder)
        _indicatorHolder->Deactivate();
}

} // namespace Game
