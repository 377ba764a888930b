/*
 * Runs a belt from the input pile to a producer. A timer decides when the current slot takes the
 * pile's top item and starts its spline; when the spline ends, the slot hands the item over and
 * frees itself. A pull sets _isWorking, which keeps the texture scrolling until DecreaseItemCount
 * brings the count down to zero. The pulling side steps through the slots with _currentIndex,
 * while _slotIndex advances separately as the count goes down.
 */
#include "framework/idle/buildings/tile_machine.h"

#include "engine/content/fields.h"
#include "engine/models/model_renderer.h"
#include "engine/scene/pool.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/splines/spline_follower.h"
#include "engine/tweens/tweens.h"

namespace VornikStudio {
namespace {

constexpr float kLandingSeconds = 0.25f; // From the top of the input pile onto a slot.
constexpr float kLandingHeight = 1;

struct Announcements {
    Event<ResourceItem&> onItemGenerated;
};

} // namespace

Event<ResourceItem&>& TileMachine::onItemGenerated() {
    return Shared<Announcements>().onItemGenerated;
}

void TileMachine::Describe(Fields& fields) {
    Building::Describe(fields);
    fields.Required("inputStorage", inputStorage).Required("outputStorage", outputStorage);
    fields.Required("yieldResourceItem", yieldResourceItem).Required("slots", _slots);
    fields("tileRenderer", _tileRenderer)("tileOffsetSpeed", _tileOffsetSpeed)("itemMoveSpeed", _itemMoveSpeed);
    fields("itemPullInterval", _itemPullInterval)("productionBoost", productionBoost);
    fields.Status("isWorking", _isWorking).Status("itemCount", _itemCount);
}

void TileMachine::DecreaseItemCount() {
    // The count goes through the virtual accessors, so a subclass that keeps its own count is
    // respected. Going from 2 to 1 leaves the belt running; from 1 to 0 stops it.
    SetItemCount(ItemCount() - 1);
    if (ItemCount() <= 0)
        _isWorking = false;
    ++_slotIndex;
}

void TileMachine::ResetIndex() {
    // With a capacity of 4, indices 0 to 3 stand and 4 becomes 0. DecreaseItemCount doesn't wrap,
    // so the index can sit at the capacity until this runs.
    if (_slotIndex >= outputStorage->Capacity())
        _slotIndex = 0;
}

ResourceItem& TileMachine::SpawnProduct(ResourceItem* destroyItem) {
    // The old item is returned before the new one is spawned, so callers must not use it
    // afterwards. Listeners get the product before the caller has given it a place.
    if (destroyItem)
        Pool::Despawn(*destroyItem);
    ResourceItem& product = Pool::Spawn(yieldResourceItem);
    onItemGenerated()(product);
    return product;
}

ResourceItem& TileMachine::GenerateItem(ResourceItem* destroyItem, Object& parent) {
    ResourceItem& product = SpawnProduct(destroyItem);
    product.GetObject().SetParent(&parent);
    product.GetObject().SetLocalPosition(Vec3(0));
    return product;
}

ResourceItem& TileMachine::GenerateItem(ResourceItem* destroyItem, Vec3 worldPosition) {
    ResourceItem& product = SpawnProduct(destroyItem);
    product.GetObject().SetPosition(worldPosition);
    return product;
}

void TileMachine::OnUpdate() {
    ScrollBelt();
    // Clearing the timer on an empty pile makes the next item to arrive wait a full interval
    // before it is pulled.
    if (inputStorage->CurrentState() == Storage::State::Empty)
        _tempTime = 0;
    else
        JumpItem();
}

void TileMachine::ScrollBelt() {
    if (!_isWorking)
        return;
    _offset += Time::Delta() * _tileOffsetSpeed;
    // Subtracting 1 keeps the fraction, so 0.98 plus 0.05 goes on at 0.03 and the texture doesn't
    // jerk. One subtraction is enough as long as a frame moves the belt by less than a whole
    // length.
    if (_offset >= 1)
        _offset -= 1;
    if (_tileRenderer)
        _tileRenderer->scroll = _offset;
}

void TileMachine::JumpItem() {
    _tempTime += Time::Delta();
    if (_tempTime <= _itemPullInterval)
        return;
    SetItemCount(ItemCount() + 1);
    _tempTime = 0;
    _isWorking = true;

    ResourceItem* top = inputStorage->PeekLastItem();
    if (!top)
        return;
    MachineSlot& slot = CurrentSlot();
    // The slot learns of the item while it is still on the pile; the take below is what removes
    // it.
    slot.StartSpline(_itemMoveSpeed, *top);
    ResourceItem* item = inputStorage->TakeLastItem();
    if (!item)
        return;

    Object& object = item->GetObject();
    // The slot moves while the item is in the air. As the slot's child, the item can aim at local
    // zero and still land on it.
    object.SetParent(&slot.GetObject());
    Tweens::LocalJump(object, Vec3(0), kLandingHeight, 1, kLandingSeconds).Ease(Ease::Linear);
    Tweens::LocalRotate(object, kNoRotation, kLandingSeconds);
    // Three slots are used in the order 0, 1, 2, 0. An empty list never gets as far as this
    // modulo, because at() in CurrentSlot throws first.
    _currentIndex = (_currentIndex + 1) % static_cast<int>(_slots.size());
}

// MachineSlot

void MachineSlot::Describe(Fields& fields) {
    fields.Required("machine", machine).Required("splineController", splineController)("bandProducer", bandProducer);
    fields.Method("OnEndReached", [this] { OnEndReached(); });
    fields.Status("isAvailable", isAvailable);
}

void MachineSlot::SetCurrentResourceItem(ResourceItem& item) {
    resourceItem = &item;
    isAvailable = false;
}

void MachineSlot::StartSpline(float speed, ResourceItem& item) {
    resourceItem = &item;
    splineController->speed = speed;
    splineController->SetEnabled(true);
    splineController->Play();
}

void MachineSlot::OnEndReached() {
    // The item is cleared below, so a repeated end event does nothing.
    if (!resourceItem)
        return;
    machine->ResetIndex();
    Object& object = resourceItem->GetObject();
    // Tweens left on the model would go on moving it after the item has changed hands.
    if (resourceItem->model)
        Tweens::Kill(resourceItem->model->GetObject());
    const std::vector<Ref<Object>>& outputSlots = machine->outputStorage->slots;
    // The item hangs below the output pile before the producer sees it, on the first output slot
    // or on the pile itself if it has none. Without a producer it stays there.
    object.SetParent(outputSlots.empty() ? &machine->outputStorage->GetObject() : outputSlots.front().Get());
    if (bandProducer)
        bandProducer->InteractWithTarget(*resourceItem);
    // Cleared only after the hand-over, which still reads the item through this reference.
    resourceItem = nullptr;
    isAvailable = true;
}

} // namespace VornikStudio
