/*
 * Lays pieces on the first free place of a grid and gives them out again by place index.
 * `_gridPlaces` tells whether a place is free and `_resourceItemsOnGrid` which piece it holds;
 * both use the same index and must change together. A hen's column is turned into an index by
 * `GetIndexInTargetColumn`, and `GetItemFromGrid` then empties that place.
 */
#include "game/world/storages/chicken_trough.h"

#include "engine/tweens/tweens.h"

#include <utility>

namespace Game {

void ChickenInputGridStorage::OnCreate() {
    InputGridStorage::OnCreate();
    _resourceItemsOnGrid.assign(_gridPlaces.size(), nullptr);
}

Routine ChickenInputGridStorage::AddItem(Ref<ResourceItem> item, float duration, ProduceMethod) {
    if (ItemCount() < Capacity())
        co_await LayOnPlace(item, duration, false);
}

// Skips the capacity test of `AddItem`; the laying itself is shared.
Routine ChickenInputGridStorage::ForceAddItem(Ref<ResourceItem> item, float duration, ProduceMethod) {
    co_await LayOnPlace(item, duration, true);
}

Routine ChickenInputGridStorage::LayOnPlace(Ref<ResourceItem> item, float duration, bool isForced) {
    Object& object = item->GetObject();
    object.SetParent(&FirstSlot());
    Tweens::Kill(object);
    if (isForced)
        _items.push_back(item);
    else
        Reserve(*item);
    // The place is claimed before the first wait, so a piece sent during this flight finds the
    // next free one instead of the same.
    const int place = GetAvailableGridPlace();
    if (!_gridPlaces.empty()) {
        _gridPlaces[place].isAvailable = false;
        _resourceItemsOnGrid[place] = item;
    }
    Tweens::LocalRotate(object, Vec3(0, 90, 0), duration);
    // Places are seen from the first slot while this jump takes a world point, hence the
    // conversion.
    co_await Tweens::Jump(object, FirstSlot().ToWorld(PlaceOf(place)), 1, 1, duration).Ease(Ease::Linear);
    // The piece may be gone when the flight ends; then nothing is landed, counted or announced.
    if (!item)
        co_return;

    Land(*item);
    CountAdd();
    onAddItem(*item);
    co_await NextFrame();
}

std::optional<int> ChickenInputGridStorage::GetIndexInTargetColumn(int targetColumn) const {
    // Column 2 looks at places 2, 11, 20 and so on, and stops at the first one taken.
    for (int index = targetColumn; index < static_cast<int>(_gridPlaces.size()); index += kColumns)
        if (index >= 0 && !_gridPlaces[index].isAvailable)
            return index;
    return std::nullopt;
}

ResourceItem* ChickenInputGridStorage::GetItemFromGrid(int index) {
    if (index < 0 || index >= static_cast<int>(_gridPlaces.size()))
        return nullptr;
    // Hens that share a column may both have chosen this piece: the place forgets it, so only the first gets it.
    ResourceItem* item = std::exchange(_resourceItemsOnGrid[index], nullptr).Get();
    _gridPlaces[index].isAvailable = true;
    if (item)
        std::erase(_items, item);
    // Its state follows, or a trough that a chicken has eaten from would still read as full.
    _currentState = _items.empty() ? State::Empty : State::Idle;
    return item;
}

int ChickenInputGridStorage::GetAvailableGridPlace() const {
    // A grid without places gives 0 too, which `PlaceOf` turns into the first slot itself.
    const auto free = std::ranges::find_if(_gridPlaces, &GridPlace::isAvailable);
    return free == _gridPlaces.end() ? 0 : static_cast<int>(free - _gridPlaces.begin());
}

} // namespace Game
