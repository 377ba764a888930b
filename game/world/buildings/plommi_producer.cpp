/*
 * Turns eggs from the band into plommi in several slots at once. InteractWithTarget makes an egg
 * jump in, Land adds it to the waiting list, and Tick starts a routine on the band for each free
 * slot, which pulls its egg through TakeInput. The list is shared by the slots, while each slot's
 * availability flag keeps it to one product at a time.
 */
#include "game/world/buildings/plommi_producer.h"

#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/models/model_renderer.h"
#include "engine/tweens/tweens.h"
#include "framework/core/progress/progress_circle_handler.h"
#include "game/world/buildings/carrier_band.h"

namespace Game {
namespace {

constexpr float kIntoMachineSeconds = 0.5f;
constexpr float kProductFlightSeconds = 0.5f;
const Vec3 kIntoMachine{0, -0.4f, 0.9f}; // From where the egg is handed in, in the crafting point's space.
const Vec3 kCircleOffset{0, 1, 0};

} // namespace

// A slot

void ProducerSlot::Describe(Fields& fields) {
    fields("craftingPoint", _craftingPoint).Status("isSlotAvailable", _isSlotAvailable);
}

void ProducerSlot::Initialize(PlommiProducer& producer, OutputStorage& outputStorage, CarrierBand& band) {
    _bandProducer = &producer;
    _outputStorage = outputStorage;
    _eggCarrierBand = band;
    _isSlotAvailable = true;
}

Vec3 ProducerSlot::WorldCraftingPoint() const {
    return _eggCarrierBand->CraftingPoint().ToWorld(_craftingPoint);
}

// The routine goes on using this slot across its waits, so the producer's slot list must not be
// resized while one runs.
Routine ProducerSlot::GenerateResource(float duration, int /*amount*/, bool isShowingProgress) {
    const Vec3 point = WorldCraftingPoint();
    _isSlotAvailable = false;
    const Ref<ResourceItem> input = _bandProducer->TakeInput();
    if (!input) {
        // Tick may have counted only eggs that are gone by now; the slot is then freed for a later
        // try.
        _isSlotAvailable = true;
        co_return;
    }
    // The boost divides the time: 4 seconds at a boost of 2 become 2, for the progress circle as
    // well as the wait.
    duration /= _eggCarrierBand->productionBoost;
    if (isShowingProgress)
        if (const Ref<ProgressCircleHandler> circles = ProgressCircleHandler::Instance())
            circles->GetAvailableProgressImage(point + kCircleOffset, duration, false);
    co_await Seconds(duration);

    ResourceItem& product = _eggCarrierBand->GenerateItem(input.Get(), point);
    Object& object = product.GetObject();
    object.SetParent(&_eggCarrierBand->OutputSlot());
    const Ref<ResourceItem> made = product;
    // Tick saw room before the work began, but other slots can have filled the pile since. The
    // finished product waits hidden, and the slot stays taken so that it cannot draw another egg.
    if (_outputStorage->IsFull()) {
        object.SetActive(false);
        co_await Until([this] { return !_outputStorage->IsFull(); });
        // The product may have gone during the wait, so it is reached through the Ref from here
        // on.
        if (!made) {
            _isSlotAvailable = true;
            co_return;
        }
        made->GetObject().SetActive(true);
    }
    co_await _eggCarrierBand->Start(_outputStorage->AddItem(made, kProductFlightSeconds, ProduceMethod::JumpOut));
    if (made)
        made->Squash();
    // Freed only after the flight to the pile, which thus counts towards the slot's cycle.
    _isSlotAvailable = true;
}

// The producer

void PlommiProducer::Describe(Fields& fields) {
    fields("chocolateSplash", _chocolateSplash)("producerSlots", _producerSlots);
    if (fields.IsReading() && _producerSlots.empty())
        fields.Fail("producerSlots needs at least one slot to make plommi in");
    fields.Status("eggsInside", static_cast<int>(_inputResources.size()));
}

void PlommiProducer::Initialize(CarrierBand& band, OutputStorage& outputStorage, Object& craftingPoint) {
    _carrierBand = band;
    _outputStorage = outputStorage;
    _craftingPoint = craftingPoint;
    for (ProducerSlot& slot : _producerSlots)
        slot.Initialize(*this, outputStorage, band);
}

void PlommiProducer::InteractWithTarget(ResourceItem& item) {
    // The egg leaves the band's count at once but joins the waiting list only on landing, half a
    // second later.
    _carrierBand->DecreaseItemCount();
    Object& object = item.GetObject();
    object.SetParent(_craftingPoint.Get());
    // Taken after the change of parent, so that position and offset are both in the crafting
    // point's space.
    const Vec3 target = object.LocalPosition() + kIntoMachine;
    const Ref<ResourceItem> egg = item;
    Tweens::LocalJump(object, target, 1, 1, kIntoMachineSeconds).OnComplete(this, [this, egg, target] {
        if (egg)
            Land(*egg, target);
    });
}

// Inside, out of sight, until a slot wraps it; the splash shows where it fell.
void PlommiProducer::Land(ResourceItem& item, Vec3 target) {
    Object& object = item.GetObject();
    if (item.model)
        Tweens::Kill(item.model->GetObject()); // The spin it had on the band.
    object.SetLocalScale(Vec3(0));
    _inputResources.emplace_back(item);
    if (!_chocolateSplash)
        return;
    Object& splash = _chocolateSplash->GetObject();
    // Only x and z follow the egg; the splash keeps its own height.
    splash.SetLocalPosition(Vec3(target.x, splash.LocalPosition().y, target.z));
    _chocolateSplash->Play();
}

void PlommiProducer::Tick() {
    if (_currentState == Building::State::Working || _inputResources.empty() || _outputStorage->IsFull())
        return;
    const float duration = _carrierBand->PersistData().produceDuration;
    // The list is checked again for each slot, because slots started earlier in this loop may have
    // taken the last egg.
    for (std::size_t index = 0; index < _producerSlots.size() && !_inputResources.empty(); ++index) {
        ProducerSlot& slot = _producerSlots[index];
        // With a single slot configured, index 1 is never reached and no circle shows.
        if (slot.IsSlotAvailable())
            _carrierBand->Start(slot.GenerateResource(duration, 1, index == kCircleSlot));
    }
}

Ref<ResourceItem> PlommiProducer::TakeInput() {
    // One that went back to its pool meanwhile is no longer inside.
    while (!_inputResources.empty()) {
        // Taken from the back, so the egg that landed last is made first.
        const Ref<ResourceItem> input = _inputResources.back();
        _inputResources.pop_back();
        if (input)
            return input;
    }
    return nullptr;
}

} // namespace Game
