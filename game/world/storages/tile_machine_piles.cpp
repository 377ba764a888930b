/*
 * Keeps a marker over a tile machine's pile in step with how full it is. While the pile is
 * enabled, its add and take events run `CheckMarker`, which compares the item count with the
 * machine's present capacity. The marker's own active flag tells whether it is up, so no other
 * state is kept. The grid reuses the shared laying, while the column has a flight of its own.
 */
#include "game/world/storages/tile_machine_piles.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/items/item_animation.h"

namespace Game {
namespace {

constexpr float kMarkerSeconds = 0.6f;
constexpr float kMarkerScale = 0.23f;
constexpr float kMarkerHeight = 0.5f;

} // namespace

template <class Pile>
void TileMachinePile<Pile>::Describe(Fields& fields) {
    Pile::Describe(fields);
    fields.Required("tileMachine", _tileMachine)("maxMarkerObject", _maxMarker);
}

template <class Pile>
void TileMachinePile<Pile>::OnEnable() {
    Pile::OnEnable();
    this->onAddItem.Subscribe(this, [this] { CheckMarker(); });
    this->onTakeItem.Subscribe(this, [this] { CheckMarker(); });
}

template <class Pile>
void TileMachinePile<Pile>::OnDisable() {
    // Undoes the subscriptions of `OnEnable`, so a pile switched off and on again does not check
    // twice for each event.
    Pile::OnDisable();
    this->onAddItem.Unsubscribe(this);
    this->onTakeItem.Unsubscribe(this);
}

template <class Pile>
void TileMachinePile<Pile>::CheckMarker() {
    const ResourceItem* top = this->LastItem();
    if (!top || !_maxMarker)
        return;
    Object& marker = *_maxMarker;
    marker.SetPosition(top->GetObject().Position() + kUp * kMarkerHeight);
    // With a capacity of 8, the eighth item raises the marker and a take that leaves 7 shrinks it.
    if (this->ItemCount() < Capacity() && marker.IsActiveSelf()) {
        Tweens::Kill(marker);
        // The marker is switched off only at the end, or the shrinking would not be seen.
        Tweens::Scale(marker, 0, kMarkerSeconds).Ease(Ease::OutBack).OnComplete(&marker, [&marker] {
            marker.SetActive(false);
        });
    } else if (this->ItemCount() >= Capacity() && !marker.IsActiveSelf()) {
        marker.SetActive(true);
        // It starts from nothing, so that the tween has something to grow.
        marker.SetLocalScale(Vec3(0));
        Tweens::Scale(marker, kMarkerScale, kMarkerSeconds);
    }
}

template class TileMachinePile<OutputGridStorage>;
template class TileMachinePile<OutputStorage>;

// The plain output grid only re-arranges after laying; the two refreshes are added here.
void TileMachineOutputGridStorage::AfterLaying() {
    OutputGridStorage::AfterLaying();
    UpdateSpriteRenderer();
    UpdateStorageEndTransform();
}

Routine TileMachineOutputStorage::AddItem(Ref<ResourceItem> item, float duration, ProduceMethod) {
    if (IsFull())
        co_return;
    Object& object = item->GetObject();
    object.SetParent(&CurrentSlot());
    Tweens::Kill(object);
    // Comes after the `Kill`, which would end the hop, and asks for the place before the item
    // itself is reserved.
    ItemAnimation::Hop(*item, NextColumnPlace(*item), duration);
    Reserve(*item);
    // The hop is not awaited; the turn takes equally long, so waiting for it covers both.
    co_await Tweens::Rotate(object, kNoRotation, duration).Ease(Ease::Linear);
    if (!item)
        co_return;

    Settle(*item);
    co_await NextFrame();
}

} // namespace Game
