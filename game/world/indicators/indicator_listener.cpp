/*
 * Ties one bubble to the storage's add and take events and to the opening of the building above
 * it, if there is one.
 */
#include "game/world/indicators/indicator_listener.h"

#include "engine/content/fields.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/storages/storage.h"
#include "game/world/indicators/indicator_system.h"

namespace Game {

void IndicatorListener::Describe(Fields& fields) {
    fields.Required("indicatorType", _indicatorType).Required("storage", _storage);
}

void IndicatorListener::Initialize() {
    if (_storageInputIndicator) // A building inside a zone, or a zone inside a building, initialises it twice.
        return;
    // Each GetType call spawns another bubble, hidden at first, so the guard above also prevents a
    // second bubble and doubled subscriptions.
    _storageInputIndicator = IndicatorSystem::Of(GetObject()).GetType(_indicatorType);
    _building = GetObject().GetInParents<Building>();
    if (_building)
        _building->onOpeningAnimationFinished.Subscribe(this, [this] { Open(); });
    _storage->onAddItem.Subscribe(this, [this] { _storageInputIndicator->Deactivate(); });
    _storage->onTakeItem.Subscribe(this, [this] {
        // Taking one of three items shows nothing; taking the last one does.
        if (_storage->ItemCount() == 0)
            Open();
    });
}

void IndicatorListener::Open() {
    _storageInputIndicator->Activate(GetObject());
}

} // namespace Game
