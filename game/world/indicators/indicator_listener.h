// Shows a hint bubble over a building's storage whenever it is emptied, with no code of the building's own: the bubble
// opens when the building opens or when a take leaves the storage empty, and closes as soon as anything is added.
#pragma once

#include "engine/scene/component.h"
#include "framework/idle/buildings/unlockable.h"
#include "game/prelude.h"
#include "game/world/indicators/indicator_type.h"

namespace VornikStudio {
class Building;
class Storage;
} // namespace VornikStudio

namespace Game {

class StorageInputIndicator;

class IndicatorListener : public Component, public IInitializedByParent {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    StorageInputIndicator* Indicator() const { return _storageInputIndicator.Get(); }

private:
    void Open();

    IndicatorType _indicatorType = IndicatorType::Chocolate;
    Ref<StorageInputIndicator> _storageInputIndicator;
    Ref<Storage> _storage;
    Ref<Building> _building;
};

} // namespace Game
