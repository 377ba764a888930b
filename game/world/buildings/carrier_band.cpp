/*
 * Carries items from their makers to the producer on a ring of moving slots. An item is counted as
 * soon as it is handed over, then goes onto a free slot or into a queue that is served when a slot
 * comes free. The item count drives the movement of the slots and the scrolling of the belt. The
 * producer is ticked from here, and its products or those of AddProduct leave through the output
 * pile.
 */
#include "game/world/buildings/carrier_band.h"

#include "engine/content/fields.h"
#include "engine/models/model_renderer.h"
#include "engine/scene/time.h"
#include "engine/splines/spline_follower.h"
#include "engine/tweens/tweens.h"
#include "game/world/buildings/band_producer.h"
#include "game/world/zones/upgrade_zone.h"
#include "game/world/zones/zone_reports.h"

#include <algorithm>

namespace Game {
namespace {

constexpr float kOntoSlotSeconds = 0.6f;
constexpr float kProductFlightSeconds = 0.5f;
constexpr float kSecondsBetweenProducts = 1;

} // namespace

void CarrierBand::Describe(Fields& fields) {
    // Not the framework band's fields: this band has no input pile and finds its slots itself.
    Building::Describe(fields);
    fields.Required("outputStorage", outputStorage).Required("yieldResourceItem", yieldResourceItem);
    fields.Required("chocolateCraftingPoint", _chocolateCraftingPoint);
    fields("tileRenderer", _tileRenderer)("productionBoost", productionBoost)("onConversionStarted",
                                                                              OnConversionStarted);
    fields.Method("UpdateMovement", [this] { _slotHandler->UpdateMovement(); });
    fields.Status("itemCount", ItemCount()).Status("waitingItems", WaitingItemCount());
}

// The order matters: the handler must exist before its slots are copied into _slots and before it
// is given the producer.
void CarrierBand::SetReferences() {
    TileMachine::SetReferences();
    _slotHandler = MakeSlotHandler([this](MachineSlot& slot) { OnSlotFreed(slot); });
    _slots = _slotHandler->Slots();
    _slotHandler->Initialize(BandProducer());
    UpgradeZone::SetReferencesOf(*this);
}

std::unique_ptr<SlotHandler> CarrierBand::MakeSlotHandler(SlotFreed onSlotFreed) {
    std::vector<Ref<MachineSlot>> slots;
    for (MachineSlot* slot : GetObject().GetAllInChildren<MachineSlot>(Search::IncludeInactive))
        slots.emplace_back(slot);
    return std::make_unique<SlotHandler>(std::move(slots), *this, std::move(onSlotFreed));
}

void CarrierBand::Initialize() {
    TileMachine::Initialize();
    _appliedTileSpeed = PersistData().tileSpeed;
    UpgradeZone::InitializeOf(*this);
}

// The framework tells of every building's upgrades alike; only a change of this band's speed concerns it.
void CarrierBand::OnBuildingLevelUpgrade() {
    // Both sides are copies of the same stored value, so an exact comparison is enough to tell
    // whether the speed changed.
    if (PersistData().tileSpeed == _appliedTileSpeed)
        return;
    _appliedTileSpeed = PersistData().tileSpeed;
    _slotHandler->UpdateMovement();
    BandProducer().OnUpgrade();
}

void CarrierBand::SendOpeningEvent(CostType costType) {
    TileMachine::SendOpeningEvent(costType);
    ReportOpeningLevel(*this);
}

// Going from 1 to 2 calls StartMovement again, so the handler has to accept a start while it is
// already running.
void CarrierBand::SetItemCount(int count) {
    if (count != 0)
        _slotHandler->StartMovement();
    else
        _slotHandler->StopMovement();
    TileMachine::SetItemCount(count);
}

void CarrierBand::OnUpdate() {
    // Ticked even when the band is empty, since the producer may still hold items that it has to
    // work off.
    BandProducer().Tick();
    if (ItemCount() == 0)
        return;
    // With tileSpeed 2 and the default factor of -1.6, a frame of 0.02 seconds moves the belt by
    // -0.064 texture lengths.
    _offset += Time::Delta() * PersistData().tileSpeed * BeltScrollFactor();
    ShowBeltOffset(_offset);
}

void CarrierBand::ShowBeltOffset(float offset) {
    if (_tileRenderer)
        _tileRenderer->scroll = offset;
}

Vec3 CarrierBand::ProductOrigin() const {
    return OutputSlot().Position();
}

// Empty references are left out of the count, so items that are gone do not use up capacity. With
// a capacity of 3, two held items leave room and three do not.
bool CarrierBand::HasRoomForInputs() {
    const auto isHeld = [](const Ref<ResourceItem>& item) { return static_cast<bool>(item); };
    return std::ranges::count_if(BandProducer().InputResources(), isHeld) < PersistData().inputCapacity;
}

// A pile without slots of its own stands in for the slot itself.
Object& CarrierBand::OutputSlot() const {
    const std::vector<Ref<Object>>& slots = outputStorage->slots;
    return slots.empty() ? outputStorage->GetObject() : *slots.front();
}

// Counting it at once starts the ring, so a held item is sure to meet a slot that comes free.
void CarrierBand::StartConversionProcess(ResourceItem& item) {
    SetItemCount(ItemCount() + 1);
    if (MachineSlot* slot = _slotHandler->GetClosestMachineSlot(item.GetObject().Position()))
        PutOnSlot(item, *slot);
    else
        _waitingItems.emplace_back(item);
}

void CarrierBand::PutOnSlot(ResourceItem& item, MachineSlot& slot) {
    OnConversionStarted(slot);
    slot.SetCurrentResourceItem(item);
    Object& object = item.GetObject();
    object.SetParent(&slot.GetObject());
    Tweens::LocalJump(object, Vec3(0), 1, 1, kOntoSlotSeconds).Ease(Ease::Linear).OnComplete(&object, [&item] {
        item.Squash();
    });
}

// Serves the queue in order of arrival and fills the slot with at most one item. Waiting items
// were already counted, so each vanished one must be taken off the count: with two gone ones ahead
// of a live one, the count drops by 2 and the third gets the slot.
void CarrierBand::OnSlotFreed(MachineSlot& slot) {
    while (!_waitingItems.empty()) {
        const Ref<ResourceItem> item = _waitingItems.front();
        _waitingItems.pop_front();
        if (item) { // One that went back to its pool meanwhile is no longer carried.
            PutOnSlot(*item, slot);
            return;
        }
        DecreaseItemCount();
    }
}

// A count of 3 gives delays of 0, 1 and 2 seconds, in unscaled time, so slowing the game does not
// stretch them. A count of 0 or less does nothing.
void CarrierBand::AddProduct(int count) {
    for (int index = 0; index < count; ++index)
        Tweens::Delay(this, static_cast<float>(index) * kSecondsBetweenProducts, [this] { MakeProduct(); }).Unscaled();
}

void CarrierBand::MakeProduct() {
    // Asked when each product is due rather than once for the whole batch, because the pile can
    // fill up or empty in between. A product that meets a full pile is dropped, not put off.
    if (outputStorage->IsFull())
        return;
    ResourceItem& product = GenerateItem(nullptr, ProductOrigin());
    product.GetObject().SetParent(&OutputSlot());
    Start(outputStorage->AddItem(product, kProductFlightSeconds, ProduceMethod::JumpOut));
}

} // namespace Game
