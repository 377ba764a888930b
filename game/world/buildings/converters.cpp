/*
 * Plays out each converter's two steps as coroutines: ConversionProcess takes in one input, and
 * GenerationProcess shows the making, obtains the product and ends by passing it to AddToOutput.
 * RememberInput in the first step links them, since GetProductionItem in the second goes by the
 * last kind remembered. The cupcake and the shake share LayeredAssembly, while the cheesecake and
 * the ice cream animate a prop and put the product where that prop stands. Items are held as Ref
 * across the waits, as they can go away meanwhile.
 */
#include "game/world/buildings/converters.h"

#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "game/world/items/sellable_item.h"

namespace Game {
namespace {

constexpr float kLeverSeconds = 0.8f;
constexpr float kMouldJumpHeight = 0.5f;
constexpr float kMouldJumpSeconds = 0.5f;
constexpr float kMouldSettleSeconds = 0.3f;
constexpr float kSwallowSeconds = 0.5f; // An input shrinks into the machine.
constexpr float kGrowSeconds = 0.3f;
constexpr float kDipSeconds = 0.5f;
constexpr float kDipJumpHeight = 0.5f;
constexpr float kTopGrowSeconds = 0.5f;

void Show(const Ref<Object>& object, bool isShown) {
    if (object)
        object->SetActive(isShown);
}

void Play(const Ref<ParticleSystem>& particle) {
    if (particle)
        particle->Play();
}

void StopPlaying(const Ref<ParticleSystem>& particle) {
    if (particle)
        particle->Stop();
}

// From nothing to its full size of one.
Routine Grow(Ref<Object> object, float seconds) {
    // A missing part returns at once, so the caller does not wait the given seconds for it.
    if (!object)
        co_return;
    object->SetActive(true);
    // Zeroed before the first wait, so that no frame shows the object at the size it had before.
    object->SetLocalScale(Vec3(0));
    co_await Tweens::Scale(object, 1, seconds);
}

} // namespace

// Cheesecake

void CheesecakeConverter::Describe(Fields& fields) {
    Converter::Describe(fields);
    fields.Required("cheesecake", _cheesecake).Required("lever", _lever);
    fields.Required("leverTopPosition", _leverTopPosition).Required("leverBottomPosition", _leverBottomPosition);
    fields("machineEntranceParticle", _machineEntranceParticle).Status("isLeverOnTop", _isLeverOnTop);
}

Routine CheesecakeConverter::MoveLever(bool isToTop) {
    // Set before the move ends, so for those 0.8 seconds the flag names where the lever is
    // heading.
    _isLeverOnTop = isToTop;
    co_await Tweens::Move(_lever, (isToTop ? _leverTopPosition : _leverBottomPosition)->Position(), kLeverSeconds);
}

Routine CheesecakeConverter::ConversionProcess(Ref<ResourceItem> input) {
    if (!_isLeverOnTop)
        co_await MoveLever(true);
    // Tested only after the lever's move, since the input may have gone during that wait.
    if (!input)
        co_return;
    RememberInput(*input);
    Object& object = input->GetObject();
    // Ends any tween still running on the item, which would otherwise pull against the jump.
    Tweens::Kill(object);
    // The jump's target is local, so the mould has to be the parent first: zero then means the
    // mould's own origin.
    object.SetParent(_cheesecake->Parent());
    co_await Tweens::LocalJump(object, Vec3(0), kMouldJumpHeight, 1, kMouldJumpSeconds);
    // Kept rather than swallowed: the inputs lie in the mould until GenerationProcess despawns
    // them together. Each adds 0.5 seconds of jump and 0.3 of settling.
    _priorConversion.push_back(input);
    co_await Seconds(kMouldSettleSeconds);
}

// With a conversionTime of 1 the lever's fall, the making, the lever's rise and the settling take
// 0.8 + 1 + 0.8 + 0.3 = 2.9 seconds before the product leaves. The lever ends on top, so the next
// input need not wait for it.
Routine CheesecakeConverter::GenerationProcess() {
    if (_isLeverOnTop)
        co_await MoveLever(false);
    Play(_machineEntranceParticle);
    Show(_cheesecake, true);
    co_await Seconds(conversionTime);
    StopPlaying(_machineEntranceParticle);
    // The exchange empties the list before any item goes back, so the next product starts with
    // none of these.
    for (const Ref<ResourceItem>& input : std::exchange(_priorConversion, {}))
        if (input)
            Pool::Despawn(*input);

    const Ref<ResourceItem> product = GetProductionItem();
    if (product) {
        product->ResetClaimStatus();
        Object& object = product->GetObject();
        object.SetPosition(_cheesecake->Position());
        object.SetRotation(_cheesecake->Rotation());
        object.SetParent(_cheesecake.Get());
    }
    co_await MoveLever(true);
    co_await Seconds(kMouldSettleSeconds);
    co_await AddToOutput(product);
}

// Layered products

Routine LayeredAssembly::Assemble(Ref<ResourceItem> product, Ref<Object> firstPart, Ref<Object> lastPart,
                                  float seconds) const {
    if (!product)
        co_return;
    product->ResetClaimStatus();
    product->GetObject().SetPosition(place->Position());
    // Both parts are hidden before the product grows, or one whose parts were left showing would
    // look finished from the start.
    Show(firstPart, false);
    Show(lastPart, false);
    co_await Grow(product->GetObject(), kGrowSeconds);
    Play(particle);
    // Lasts the whole making time unless the part is null, which leaves only the fixed waits. With
    // seconds at 1 the shake takes 0.3 + 1 + 0.43 + 0.3 + 0.3 = 2.33 seconds and the cupcake 0.3 +
    // 1 + 0.3 + 0.3 = 1.9.
    co_await Grow(firstPart, seconds);
    co_await Seconds(holdAfterFirstPart);
    StopPlaying(particle);
    co_await Seconds(pauseBeforeLastPart);
    co_await Grow(lastPart, kGrowSeconds);
    co_await Seconds(pauseAfterLastPart);
}

void CupcakeProducer::Describe(Fields& fields) {
    Converter::Describe(fields);
    fields.Required("transformationPoint", _assembly.place)("creamParticle", _assembly.particle);
}

Routine CupcakeProducer::ConversionProcess(Ref<ResourceItem> input) {
    // Has to come before Swallow, which gives the item back to its pool.
    if (input)
        RememberInput(*input);
    co_await Swallow(input, kSwallowSeconds);
}

Routine CupcakeProducer::GenerationProcess() {
    const Ref<ResourceItem> product = GetProductionItem();
    // Another kind of product, or none, gives null here and so null parts. The bare pointer is
    // read only while the arguments are built, before any wait.
    const auto* cupcake = dynamic_cast<Cupcake*>(product.Get());
    co_await _assembly.Assemble(product, cupcake ? cupcake->cupcakeCream : nullptr,
                                cupcake ? cupcake->cupcakeCrunda : nullptr, conversionTime);
    co_await AddToOutput(product);
}

// Stations

void StationConverter::Initialize() {
    Converter::Initialize();
    _onStandPlace.SetReferences(GetObject());
}

void StationConverter::WorkerArrived(CharacterModelHandler& characterModelHandler) {
    _onStandPlace.HandOver(*this, characterModelHandler, kCircleOffset);
}

// Without a spot no input is ever taken. Each true answer goes with exactly one UseAction, and a
// refused request uses nothing.
bool StationConverter::MayTakeInput() {
    IWorkerPlace* spot = _onStandPlace.Get();
    CharacterType type = CharacterType::Player;
    if (!spot || !spot->RequestWorkerAction(type, AnimationActionType::MilkshakePreparation))
        return false;
    spot->UseAction();
    return true;
}

Routine StationConverter::ConversionProcess(Ref<ResourceItem> input) {
    if (input)
        RememberInput(*input);
    co_await Swallow(input, kSwallowSeconds);
}

void IcecreamConverter::Describe(Fields& fields) {
    StationConverter::Describe(fields);
    fields.Required("icecream", _icecream)("iceCreamBall", _iceCreamBall)("iceCreamTop", _iceCreamTop);
    fields.Required("dippedInTransform", _dippedInTransform).Required("completedTransform", _completedTransform);
}

void IcecreamConverter::Initialize() {
    StationConverter::Initialize();
    // The rest pose is read before any dip. GenerationProcess leaves the cone at its completed
    // pose and relies on these two values to start each product from the same place.
    _initialLocalIcecreamPos = _icecream->LocalPosition();
    _initialLocalIcecreamRot = _icecream->LocalRotation();
}

// The cone grows, dips into the tub, comes up with its ball and gets its top; then the product takes its place.
Routine IcecreamConverter::GenerationProcess() {
    Object& cone = *_icecream;
    Show(_iceCreamBall, false);
    Show(_iceCreamTop, false);
    cone.SetLocalPosition(_initialLocalIcecreamPos);
    cone.SetLocalRotation(_initialLocalIcecreamRot);
    co_await Grow(_icecream, kGrowSeconds);
    // Not awaited, so the turn runs alongside the jump; both last kDipSeconds, and waiting for the
    // jump covers the two.
    Tweens::LocalRotate(cone, _dippedInTransform->LocalRotation(), kDipSeconds);
    co_await Tweens::LocalJump(cone, _dippedInTransform->LocalPosition(), kDipJumpHeight, 1, kDipSeconds);
    Show(_iceCreamBall, true);
    // The only wait here that conversionTime sets. At 1 second the whole animation takes 0.3 + 0.5
    // + 1 + 0.5 + 0.5 = 2.8 seconds.
    co_await Seconds(conversionTime);
    Tweens::LocalRotate(cone, ToEuler(_completedTransform->Rotation()), kDipSeconds);
    co_await Tweens::LocalMove(cone, _completedTransform->LocalPosition(), kDipSeconds);
    co_await Grow(_iceCreamTop, kTopGrowSeconds);

    const Ref<ResourceItem> product = GetProductionItem();
    if (product) {
        product->ResetClaimStatus();
        // Read while the cone still stands there, so the product appears where the prop vanishes.
        // Without a product the cone is hidden all the same.
        product->GetObject().SetPosition(cone.Position());
    }
    Show(_icecream, false);
    co_await AddToOutput(product);
}

void CrundashakeConverter::Describe(Fields& fields) {
    StationConverter::Describe(fields);
    fields.Required("conversionPoint", _assembly.place)("creamParticle", _assembly.particle);
}

Routine CrundashakeConverter::GenerationProcess() {
    Show(_assembly.place, true);
    const Ref<ResourceItem> product = GetProductionItem();
    const auto* shake = dynamic_cast<Crundashake*>(product.Get());
    co_await _assembly.Assemble(product, shake ? shake->milkshakeCream : nullptr, shake ? shake->milkshakeLid : nullptr,
                                conversionTime);
    co_await AddToOutput(product);
}

} // namespace Game
