/*
 * Adapts the common carrier band to eggs by overriding its hooks: it supplies a slot handler that
 * knows the three rows, sets each egg's model tumbling, and scrolls the wrapping paper along with
 * the belt. Each override but MakeSlotHandler and ProductOrigin runs the base version as well.
 */
#include "game/world/buildings/egg_carrier_band.h"

#include "engine/content/fields.h"
#include "engine/models/model_renderer.h"
#include "engine/scene/random.h"
#include "engine/tweens/tweens.h"
#include "game/world/buildings/egg_slot_handler.h"

namespace Game {
namespace {

constexpr float kWrappingScrollShare = 0.5f; // The paper runs at half the belt's pace.

} // namespace

void EggCarrierBand::Describe(Fields& fields) {
    CarrierBand::Describe(fields);
    fields("plommiTextureRenderer", _plommiTextureRenderer);
    fields.Required("slots1", _slots1).Required("slots2", _slots2).Required("slots3", _slots3);
    fields("plommiProducer", _plommiProducer);
}

void EggCarrierBand::SetReferences() {
    // Comes before the base's own setup, so that whatever asks BandProducer() from there on gets
    // an initialised producer.
    _plommiProducer.Initialize(*this, *outputStorage, CraftingPoint());
    CarrierBand::SetReferences();
}

std::unique_ptr<SlotHandler> EggCarrierBand::MakeSlotHandler(SlotFreed onSlotFreed) {
    // The handler gets copies of the row lists, in this order: _slots2 is its row 1, which
    // receives the first egg.
    return std::make_unique<EggSlotHandler>(EggSlotHandler::Rows{_slots1, _slots2, _slots3}, *this,
                                            std::move(onSlotFreed));
}

// The egg tumbles end over end for as long as it rides, each turn as far as the last.
void EggCarrierBand::PutOnSlot(ResourceItem& item, MachineSlot& slot) {
    CarrierBand::PutOnSlot(item, slot);
    if (!item.model)
        return;
    // Whole degrees from 120 to 179. A draw of 150 turns the model to 150, 300, 450 and so on, and
    // the linear ease keeps the joins between turns from showing.
    const float degrees =
        static_cast<float>(Random::Range(static_cast<int>(kMinTumbleDegrees), static_cast<int>(kMaxTumbleDegrees)));
    Tweens::LocalRotate(item.model->GetObject(), Vec3(degrees, 0, 0), kTumbleSeconds, Turn::Add)
        .Ease(Ease::Linear)
        .Loops(Tween::kEndless, Loop::Incremental);
}

void EggCarrierBand::ShowBeltOffset(float offset) {
    CarrierBand::ShowBeltOffset(offset);
    if (_plommiTextureRenderer)
        _plommiTextureRenderer->scroll = offset * kWrappingScrollShare;
}

Vec3 EggCarrierBand::ProductOrigin() const {
    const std::vector<ProducerSlot>& slots = _plommiProducer.ProducerSlots();
    return slots.empty() ? CarrierBand::ProductOrigin() : slots.front().WorldCraftingPoint();
}

} // namespace Game
