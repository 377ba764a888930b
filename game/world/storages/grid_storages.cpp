/*
 * Flies items to their places on a grid and slides them back in order when the pile changes. The
 * shared `AddItem` reserves, flies, lands and announces an item, then calls `AfterLaying`, where
 * input and output grids go their own ways. Re-arranging happens only when `_isRearrangingItems`
 * is set, and gives each item the place of its present index.
 */
#include "game/world/storages/grid_storages.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"

namespace Game {
namespace {

constexpr float kReArrangeSeconds = 0.3f;

} // namespace

template <class Pile>
void GridPile<Pile>::Describe(Fields& fields) {
    Pile::Describe(fields);
    fields("gridPlaces", _gridPlaces)("isRearrangingItems", _isRearrangingItems);
}

template <class Pile>
Routine GridPile<Pile>::AddItem(Ref<ResourceItem> item, float duration, ProduceMethod) {
    if (this->IsFull())
        co_return;
    Object& object = item->GetObject();
    object.SetParent(&this->FirstSlot());
    Tweens::Kill(object);
    this->Reserve(*item);
    // Taken after `Reserve`, so the new item is in the count. A count of 6 on 4 places gives index
    // 5, and 5 mod 4 is place 1.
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
    // Listeners hear of the item once it is landed and counted, but before `AfterLaying` moves
    // anything.
    this->onAddItem(*item);
    AfterLaying();
    co_await NextFrame();
}

// The template's bodies are in this source file, so a grid over another base needs its own line
// here to link.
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
    // Items still in flight are visited too, and their jump gives way to the slide.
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
        // Both positions are seen from the first slot, the items' parent. An item 0.1 off gives
        // 0.01 and stays; one 0.2 off gives 0.04 and is moved.
        if (SquaredDistance(object.LocalPosition(), place) < kInPlaceSquared)
            return;
        Tweens::Kill(object);
        Tweens::LocalRotate(object, _targetRotation, kReArrangeSeconds);
        Tweens::LocalMove(object, place, kReArrangeSeconds);
    });
}

} // namespace Game
