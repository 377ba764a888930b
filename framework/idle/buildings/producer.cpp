/*
 * Turns elapsed time into items. While the building is open and its output pile has room, a timer
 * counts up to the record's produceDuration and then starts a coroutine that spawns items and
 * sends them to the pile. The crafter lets that timer run only while its input pile holds
 * something, and finds what an input becomes by its currency. UpdateData passes kinds and
 * capacities to the piles, at initialisation and again after a level upgrade.
 */
#include "framework/idle/buildings/producer.h"

#include "engine/scene/pool.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/economy/currency.h"

namespace VornikStudio {
namespace {

struct Announcements {
    Event<ResourceItem&> onItemProduced;
};

// Reads the kind from the template's prototype, so nothing has to be spawned to learn it. The
// prototype must have a currency, since the pointer is followed unchecked.
Currency& KindOf(const Template<ResourceItem>& item) {
    return *item.Prototype().currency;
}

void PlaceAt(ResourceItem& item, Object& point) {
    // The parent comes first because the zero position is relative to it.
    item.GetObject().SetParent(&point);
    item.GetObject().SetLocalPosition(Vec3(0));
}

} // namespace

void ProductionContainer::Describe(Fields& fields) {
    fields.Required("source", source).Required("exit", exit);
}

const ProductionContainer* IProductionResponsible::GetTargetProductionResource(const ResourceItem& item) const {
    // Matching goes by currency id, so an item from another template of the same currency still
    // finds its entry. The result points into the building's own list and is good only while that
    // list stays unchanged.
    for (const ProductionContainer& container : ProductionContainers())
        if (KindOf(container.source).id == item.currency->id)
            return &container;
    return nullptr;
}

// Producer

Event<ResourceItem&>& Producer::onItemProduced() {
    return Shared<Announcements>().onItemProduced;
}

void Producer::Describe(Fields& fields) {
    Building::Describe(fields);
    fields.Required("outputStorage", outputStorage)("resourcesSpawnPoint", _resourcesSpawnPoint);
    fields("productionContainers", _productionContainers)("jumpDuration", _jumpDuration);
}

void Producer::Initialize() {
    Building::Initialize();
    outputStorage->Initialize();
    UpdateData();
}

void Producer::UpdateData() {
    // GetProduceItem is virtual, so a crafter's output pile is set up for its craft item's yield.
    outputStorage->SetFields(KindOf(GetProduceItem().yieldResource), PersistData().outputCapacity);
}

bool Producer::CanProduce() const {
    return IsOpen() && !outputStorage->IsFull();
}

void Producer::OnUpdate() {
    // A closed building or a full pile pauses the timer without clearing it, so production resumes
    // where it stopped.
    if (CanProduce())
        Tick();
}

void Producer::Tick() {
    // Exactly 0 marks the first tick of a period. The comparison is dependable because the timer
    // is assigned 0 below, not counted down to it.
    SetCurrentState(_miningTimer == 0 ? State::Started : State::Working);
    _miningTimer += Time::Delta();
    if (_miningTimer < PersistData().produceDuration)
        return;
    // The overshoot is dropped: with a period of 1 s and frames of 0.3 s, the batch starts at 1.2
    // s and the next period begins at 0, not 0.2.
    _miningTimer = 0;
    Start(GenerateResource(_jumpDuration, GetProduceItem().amount));
}

Routine Producer::GenerateResource(float duration, int amount) {
    // Room is checked again before each spawn, because the pile can fill up during the wait for
    // the previous jump. The rest of the amount is then not made.
    for (int made = 1; made <= amount && !outputStorage->IsFull(); ++made) {
        ResourceItem& item = Pool::Spawn(GetProduceItem().yieldResource);
        PlaceAt(item, *_resourcesSpawnPoint);
        co_await outputStorage->AddItem(item, duration, ProduceMethod::JumpOut);
        SetCurrentState(made < amount ? State::Finished : State::Working);
    }
}

ResourceItem* Producer::GenerateResource(ResourceItem& item) {
    // The room check precedes the lookup, so a missing container entry throws only when there is
    // room for a product.
    if (outputStorage->IsFull())
        return nullptr;
    const ProductionContainer* container = GetTargetProductionResource(item);
    if (!container)
        throw ContentError(GetObject().Path() + ": productionContainers has no entry for " + item.currency->id);
    ResourceItem& product = Pool::Spawn(container->exit);
    // Listeners hear of the product before it is placed, so they can't rely on its position.
    onItemProduced()(product);
    PlaceAt(product, *_resourcesSpawnPoint);
    return &product;
}

// Crafter

void Crafter::Describe(Fields& fields) {
    Producer::Describe(fields);
    fields.Required("inputStorage", inputStorage)("craftingPoint", _craftingPoint)("exitPoint", _exitPoint);
}

void Crafter::Initialize() {
    Producer::Initialize();
    inputStorage->Initialize();
    outputStorage->Initialize();
}

// Producer::Initialize also gets here through the virtual call, so the input pile receives its
// kind and capacity before its own Initialize runs.
void Crafter::UpdateData() {
    inputStorage->SetFields(KindOf(buildingItem->craftItem.resource), PersistData().inputCapacity);
    Producer::UpdateData();
}

void Crafter::OnUpdate() {
    if (HasInputResources())
        Producer::OnUpdate();
}

Routine Crafter::GenerateResource(float duration, int /*amount*/, Ref<ResourceItem> /*resourceItem*/) {
    const Ref<ResourceItem> input = inputStorage->TakeLastItem();
    if (!input)
        co_return;
    SetCurrentState(State::Working);
    // The period is split between the way in and the way out: with 2 s, one second to the crafting
    // point and one to the exit. The jump to the pile takes `duration` on top.
    const float halfPeriod = PersistData().produceDuration / 2;
    co_await ItemAnimation::ApplyProduceMethod(*input, _craftingPoint->Position(), halfPeriod, ProduceMethod::JumpOut,
                                               false);

    const Ref<ResourceItem> product = GenerateResource(*input);
    // The conversion reads the input's currency, so the input goes back to its pool only
    // afterwards.
    Pool::Despawn(*input);
    if (!product)
        co_return;
    const Vec3 exit = _resourcesSpawnPoint->ToLocal(_exitPoint->Position());
    co_await ItemAnimation::ApplyProduceMethod(*product, exit, halfPeriod, ProduceMethod::JumpOut, false);
    co_await outputStorage->AddItem(product, duration, ProduceMethod::JumpOut);
    SetCurrentState(State::Finished);
}

} // namespace VornikStudio
