#include "game/world/storages/grid_storages.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/items/item_animation.h"

namespace Game {
namespace {

constexpr float kOutOfPlace = 0.025f; // Squared metres.
constexpr float kReArrangeSeconds = 0.3f;
constexpr float kMarkerSeconds = 0.6f;
constexpr float kMarkerScale = 0.23f;
constexpr float kMarkerHeight = 0.5f;

} // namespace

template <class Pile>
void GridPile<Pile>::Describe(Fields& fields) {
    Pile::Describe(fields);
    fields("gridPlaces", _gridPlaces)("isRearrangingItems", _isRearrangingItems);
}

template <class Pile>
Vec3 GridPile<Pile>::PlaceOf(int index) const {
    return _gridPlaces.empty() ? Vec3(0) : _gridPlaces[index % PlaceCount()].position;
}

template <class Pile>
Routine GridPile<Pile>::AddItem(Ref<ResourceItem> item, float duration, ProduceMethod) {
    if (this->IsFull())
        co_return;
    Object& object = item->GetObject();
    object.SetParent(&this->FirstSlot());
    Tweens::Kill(object);
    this->Reserve(*item);
    const int count = this->ItemCount() + static_cast<int>(this->PotentialItems().size());
    Tweens::LocalRotate(object, this->_targetRotation, duration);
    if (IsScalingItems())
        Tweens::Scale(object, this->_targetScale, duration);
    co_await Tweens::LocalJump(object, PlaceOf(count - 1), 1, 1, duration).Ease(Ease::Linear);
    if (!item)
        co_return;

    this->Land(*item);
    item->Squash();
    this->CountAdd();
    this->onAddItem(*item);
    AfterLaying();
    co_await NextFrame();
}

template class GridPile<InputStorage>;
template class GridPile<OutputStorage>;

// Input grid

void InputGridStorage::AfterLaying() {
    UpdateSpriteRenderer();
    ReArrangeSlots();
    UpdateStorageEndTransform();
}

void InputGridStorage::ReArrangeSlots() {
    if (!_isRearrangingItems)
        return;
    ForEachItem([this](Object& object, int index) {
        Tweens::Kill(object);
        Tweens::LocalRotate(object, _targetRotation, kReArrangeSeconds);
        Tweens::Scale(object, _targetScale, kReArrangeSeconds);
        Tweens::Move(object, FirstSlot().ToWorld(PlaceOf(index)), kReArrangeSeconds);
    });
}

// Output grid

ResourceItem* OutputGridStorage::TakeLastItem() {
    ResourceItem* item = PopLastItem();
    if (!item)
        return nullptr;
    onTakeItem(*item);
    UpdateSpriteRenderer();
    ReArrangeSlots();
    UpdateStorageEndTransform();
    return item;
}

// Items already in place are left alone, so a full pile is not re-tweened at every change.
void OutputGridStorage::ReArrangeSlots() {
    if (!_isRearrangingItems)
        return;
    ForEachItem([this](Object& object, int index) {
        const Vec3 place = PlaceOf(index);
        if (SquaredDistance(object.LocalPosition(), place) < kOutOfPlace)
            return;
        Tweens::Kill(object);
        Tweens::LocalRotate(object, _targetRotation, kReArrangeSeconds);
        Tweens::LocalMove(object, place, kReArrangeSeconds);
    });
}

// The marker over a full tile machine's pile

void FullMarker::Check(const Storage& pile) {
    const ResourceItem* top = pile.LastItem();
    if (!top || !object)
        return;
    Object& marker = *object;
    marker.SetPosition(top->GetObject().Position() + kUp * kMarkerHeight);
    if (pile.ItemCount() < pile.Capacity() && marker.IsActiveSelf()) {
        Tweens::Kill(marker);
        Tweens::Scale(marker, 0, kMarkerSeconds).Ease(Ease::OutBack).OnComplete(&marker, [&marker] {
            marker.SetActive(false);
        });
    } else if (pile.ItemCount() >= pile.Capacity() && !marker.IsActiveSelf()) {
        marker.SetActive(true);
        marker.SetLocalScale(Vec3(0));
        Tweens::Scale(marker, kMarkerScale, kMarkerSeconds);
    }
}

// Tile machine's grid

void TileMachineOutputGridStorage::Describe(Fields& fields) {
    OutputGridStorage::Describe(fields);
    fields.Required("tileMachine", _tileMachine)("maxMarkerObject", _maxMarker.object);
}

int TileMachineOutputGridStorage::Capacity() const {
    return _tileMachine ? _tileMachine->PersistData().outputCapacity : 0;
}

void TileMachineOutputGridStorage::OnEnable() {
    OutputGridStorage::OnEnable();
    onAddItem.Subscribe(this, [this] { _maxMarker.Check(*this); });
    onTakeItem.Subscribe(this, [this] { _maxMarker.Check(*this); });
}

void TileMachineOutputGridStorage::OnDisable() {
    OutputGridStorage::OnDisable();
    onAddItem.Unsubscribe(this);
    onTakeItem.Unsubscribe(this);
}

void TileMachineOutputGridStorage::AfterLaying() {
    OutputGridStorage::AfterLaying();
    UpdateSpriteRenderer();
    UpdateStorageEndTransform();
}

// Tile machine's column

void TileMachineOutputStorage::Describe(Fields& fields) {
    OutputStorage::Describe(fields);
    fields.Required("tileMachine", _tileMachine)("maxMarkerObject", _maxMarker.object);
}

int TileMachineOutputStorage::Capacity() const {
    return _tileMachine ? _tileMachine->PersistData().outputCapacity : 0;
}

void TileMachineOutputStorage::OnEnable() {
    OutputStorage::OnEnable();
    onAddItem.Subscribe(this, [this] { _maxMarker.Check(*this); });
    onTakeItem.Subscribe(this, [this] { _maxMarker.Check(*this); });
}

void TileMachineOutputStorage::OnDisable() {
    OutputStorage::OnDisable();
    onAddItem.Unsubscribe(this);
    onTakeItem.Unsubscribe(this);
}

Routine TileMachineOutputStorage::AddItem(Ref<ResourceItem> item, float duration, ProduceMethod) {
    if (IsFull())
        co_return;
    Object& object = item->GetObject();
    object.SetParent(&CurrentSlot());
    Tweens::Kill(object);
    ItemAnimation::Hop(*item, NextColumnPlace(*item), duration);
    Reserve(*item);
    co_await Tweens::Rotate(object, kNoRotation, duration).Ease(Ease::Linear);
    if (!item)
        co_return;

    Settle(*item);
    co_await NextFrame();
}

// The coop's trough

void ChickenInputGridStorage::OnCreate() {
    InputGridStorage::OnCreate();
    _resourceItemsOnGrid.assign(_gridPlaces.size(), nullptr);
}

Routine ChickenInputGridStorage::AddItem(Ref<ResourceItem> item, float duration, ProduceMethod) {
    if (ItemCount() < Capacity())
        co_await LayOnPlace(item, duration, false);
}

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
    const int place = GetAvailableGridPlace();
    if (!_gridPlaces.empty()) {
        _gridPlaces[place].isAvailable = false;
        _resourceItemsOnGrid[place] = item;
    }
    Tweens::LocalRotate(object, Vec3(0, 90, 0), duration);
    co_await Tweens::Jump(object, FirstSlot().ToWorld(PlaceOf(place)), 1, 1, duration).Ease(Ease::Linear);
    if (!item)
        co_return;

    Land(*item);
    CountAdd();
    onAddItem(*item);
    co_await NextFrame();
}

std::optional<int> ChickenInputGridStorage::GetIndexInTargetColumn(int targetColumn) const {
    for (int index = targetColumn; index < static_cast<int>(_gridPlaces.size()); index += kColumns)
        if (index >= 0 && !_gridPlaces[index].isAvailable)
            return index;
    return std::nullopt;
}

ResourceItem* ChickenInputGridStorage::GetItemFromGrid(int index) {
    if (index < 0 || index >= static_cast<int>(_gridPlaces.size()))
        return nullptr;
    ResourceItem* item = _resourceItemsOnGrid[index].Get();
    _gridPlaces[index].isAvailable = true;
    if (item)
        std::erase(_items, item);
    // Its state follows, or a trough that a chicken has eaten from would still read as full.
    _currentState = _items.empty() ? State::Empty : State::Idle;
    return item;
}

int ChickenInputGridStorage::GetAvailableGridPlace() const {
    const auto free = std::ranges::find_if(_gridPlaces, &GridPlace::isAvailable);
    return free == _gridPlaces.end() ? 0 : static_cast<int>(free - _gridPlaces.begin());
}

} // namespace Game
