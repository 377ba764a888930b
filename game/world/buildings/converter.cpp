/*
 * Takes inputs from one pile, uses them up and puts a product on another, with one loop that
 * finishes each step before the next. The kind of the last input decides which product is made,
 * through the list of production containers. Subclasses can replace the conversion and generation
 * steps, or start loops of their own, and still use the helpers for room, product choice and
 * delivery. Items may vanish during a wait, so references are tested again afterwards.
 */
#include "game/world/buildings/converter.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/economy/currency.h"
#include "game/world/feedback/one_shot.h"

#include <fmt/format.h>

namespace Game {
namespace {

constexpr float kInputJumpHeight = 0.5f;
constexpr float kInputJumpSeconds = 0.5f;

void SetTriggerEnabled(const Ref<InputStorage>& pile, bool isEnabled) {
    if (pile && pile->trigger)
        pile->trigger->SetEnabled(isEnabled);
}

} // namespace

void Converter::Describe(Fields& fields) {
    fields("productionContainers", _productionContainers)("converterDescription", _converterDescription);
    fields.Required("inputStorage", inputStorage).Required("outputStorage", outputStorage);
    fields("requiredInput", requiredInput)("conversionTime", conversionTime);
    fields("productSound", _productSound)("productVolume", _productVolume);
    // Zero is accepted here, but Tick then takes nothing, as 0 < 0 is false.
    if (fields.IsReading() && requiredInput < 0)
        fields.Fail("requiredInput must not be negative");
    if (fields.IsReading() && conversionTime < 0)
        fields.Fail("conversionTime must not be negative");
    fields.Status("processedInputCount", _processedInputCount);
}

// No item may be dropped in while the building plays its unlock animation.
void Converter::Initialize() {
    // Checked at the start because GetProductionItem would otherwise find no product for such an
    // input only after it had been used up. Empty entries in the list are passed over.
    for (const Ref<Currency>& kind : inputStorage->currencies)
        if (kind && !ContainerFor(*kind))
            throw ContentError(fmt::format("{}: productionContainers has no entry for {}, which its inputStorage takes",
                                           GetObject().Path(), kind->id));
    _building = GetObject().GetInParents<Building>();
    // A converter that stands under no building has no opening animation to wait for, so its
    // trigger is left as it is.
    if (!_building)
        return;
    _building->onOpeningAnimationStarted.Subscribe(this, [this] { SetTriggerEnabled(inputStorage, false); });
    _building->onOpeningAnimationFinished.Subscribe(this, [this] { SetTriggerEnabled(inputStorage, true); });
}

void Converter::OnEnable() {
    Start(Tick());
}

// Inputs that wait are taken back to back; the tick is only how often an idle converter looks. An input is taken
// only while the output pile has room for its product, so that nothing is eaten for a product with nowhere to go.
Routine Converter::Tick() {
    for (;;) {
        co_await Seconds(kTickSeconds);
        // With requiredInput 3, the first two inputs raise the count to 1 and 2 and go round
        // again; the third makes it 3, a product is generated and the count returns to 0. All
        // conditions are tested anew for each input, since the piles can change during the waits.
        while (_processedInputCount < requiredInput && inputStorage->ItemCount() > 0 && FreeOutputPlaces() > 0 &&
               MayTakeInput()) {
            // Raised before the wait, so the input being converted is already part of the count.
            ++_processedInputCount;
            co_await ConversionProcess(inputStorage->TakeLastItem());
            if (_processedInputCount < requiredInput)
                continue;
            co_await GenerationProcess();
            _processedInputCount = 0;
        }
    }
}

Routine Converter::ConversionProcess(Ref<ResourceItem> input) {
    if (!input)
        co_return;
    co_await Tweens::Jump(input->GetObject(), GetObject().Position(), kInputJumpHeight, 1, kInputJumpSeconds);
    if (!input)
        co_return;
    // Comes before the despawn, since it reads the input.
    RememberInput(*input);
    Pool::Despawn(*input);
}

Routine Converter::GenerationProcess() {
    co_await Seconds(conversionTime);
    ResourceItem* product = GetProductionItem();
    if (!product)
        co_return;
    product->GetObject().SetPosition(GetObject().Position());
    co_await AddToOutput(*product);
}

// Kinds are matched by id, not by address. The result points into _productionContainers, so it is
// good only while that list is unchanged; null means that no entry fits.
const ProductionContainer* Converter::ContainerFor(const Currency& kind) const {
    const auto container = std::ranges::find_if(_productionContainers, [&kind](const ProductionContainer& entry) {
        return entry.source.Prototype().currency->id == kind.id;
    });
    return container == _productionContainers.end() ? nullptr : &*container;
}

// If inputs of different kinds went into one product, the last one converted decides. Null comes
// back when nothing has been converted yet or no container fits, and callers must check for it.
ResourceItem* Converter::GetProductionItem() {
    const ProductionContainer* container = _lastConvertedCurrency ? ContainerFor(*_lastConvertedCurrency) : nullptr;
    return container ? &Pool::Spawn(container->exit) : nullptr;
}

// Potential items are subtracted along with those already lying there: a capacity of 10 with 6
// lying and 2 potential leaves 2.
int Converter::FreeOutputPlaces() const {
    return outputStorage->Capacity() - outputStorage->ItemCount() -
           static_cast<int>(outputStorage->PotentialItems().size());
}

// Accepts an empty reference, so callers can pass on an item that may have vanished on its way.
Routine Converter::AddToOutput(Ref<ResourceItem> product) {
    if (!product)
        co_return;
    product->ResetClaimStatus();
    PlayOneShot(_productSound, _productVolume);
    co_await outputStorage->AddItem(product, kOutputHopSeconds, ProduceMethod::JumpOut);
}

// Shrinks the input to nothing before it goes back to the pool, and skips the despawn if it is
// gone by then.
Routine Converter::Swallow(Ref<ResourceItem> input, float seconds) {
    if (!input)
        co_return;
    co_await Tweens::Scale(input->GetObject(), 0, seconds);
    if (input)
        Pool::Despawn(*input);
}

} // namespace Game
