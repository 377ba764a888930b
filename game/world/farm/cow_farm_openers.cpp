#include "game/world/farm/cow_farm_openers.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "engine/tweens/tweens.h"
#include "framework/core/saves/saves.h"
#include "framework/idle/buildings/building.h"
#include "game/world/buildings/carrier_band.h"
#include "game/world/zones/progression_mode.h"

namespace Game {

void MilkMachineObstacle::Describe(Fields& fields) {
    fields.Required("milkshakeMachine", milkshakeMachine)("saveKey", _saveKey)("sinkDepth", _sinkDepth, {.min = 0});
    fields.Status("isOpen", _isOpen);
}

void MilkMachineObstacle::Initialize() {
    _isWatching = false;
    if (Shared<ProgressionMode>().isStarSystemActive) {
        GetObject().SetActive(false);
        return;
    }
    _isOpen = Saves::Load<bool>(_saveKey, false);
    if (_isOpen) {
        GetObject().SetActive(false);
        return;
    }
    GetObject().SetActive(true);
    _isWatching = true;
}

// It watches the band rather than waiting for one event, so that a band bought in a run that ended before the
// barrier was stored still clears the way at the next start.
void MilkMachineObstacle::OnUpdate() {
    if (_isWatching && milkshakeMachine && milkshakeMachine->IsUnlocked())
        OnOpeningAnimationFinished();
}

void MilkMachineObstacle::OnOpeningAnimationFinished() {
    _isWatching = false;
    Save(); // Before the sinking: once the band is paid for, the barrier must never come back.
    Object& object = GetObject();
    Tweens::Kill(object);
    Tweens::Move(object, object.Position() - kUp * _sinkDepth, kSinkSeconds).OnComplete(this, [this] {
        GetObject().SetActive(false);
    });
}

void MilkMachineObstacle::Save() {
    _isOpen = true;
    Saves::Save(_saveKey, true);
}

// BuildingOpener

void BuildingOpener::Describe(Fields& fields) {
    fields.Required("targetBuilding", targetBuilding).Required("conditionBuilding", conditionBuilding);
}

void BuildingOpener::OnStart() {
    conditionBuilding->onUnlocked.Subscribe(this, [this](Building& building) { OnBuildingUnlock(building); });
    // Bought in an earlier run whose gift was never handed over.
    if (conditionBuilding->IsUnlocked())
        OnBuildingUnlock(*conditionBuilding);
}

void BuildingOpener::OnBuildingUnlock(Building& building) {
    if (&building == conditionBuilding.Get() && !targetBuilding->IsUnlocked())
        targetBuilding->OpenBuilding(CostType::Free);
}

} // namespace Game
