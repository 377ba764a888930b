/*
 * Builds the stacks from the generators and then asks them, in order, to take or give an item; the
 * first one that agrees ends the search. SetReferences must come before Initialize, which reads
 * the character, and before any lookup can find a stack. Lookups by place rely on stacks and
 * generators having the same indices.
 */
#include "framework/idle/stacks/stack_handler.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "framework/idle/characters/character_brain.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/economy/records.h"
#include "framework/idle/storages/storage.h"

namespace VornikStudio {

void StackHandler::Describe(Fields& fields) {
    fields("economyCurrency", _economyCurrency)("stackGenerators", _stackGenerators);

    // FindStack returns the first match, so a second stack at the same place could not be reached
    // by its place.
    std::set<StackPlaces> places;
    for (const StackGenerator& generator : _stackGenerators)
        if (!places.insert(generator.stackPlaces).second)
            fields.Fail(fmt::format("two stacks have the place {}", NameOf(generator.stackPlaces)));

    OrderedMap<StackPlaces, int> counts;
    // Runs over the stacks, not the generators: before SetReferences there are none, and the
    // counts stay empty.
    for (std::size_t index = 0; index < _stacks.size(); ++index)
        counts[_stackGenerators[index].stackPlaces] = _stacks[index]->ItemCount();
    fields.Status("counts", counts);
}

void StackHandler::SetReferences(Character& character) {
    _character = character;
    // A second call changes the character but keeps the stacks and what they hold.
    if (_stacks.empty())
        for (const StackGenerator& generator : _stackGenerators)
            _stacks.push_back(generator.GenerateStack(*this));
}

void StackHandler::Initialize() {
    // Copied once, unlike the capacities, so a later change to the saved duration needs another
    // Initialize.
    _collectDuration = _dropDuration = _character->CharacterProps().PersistData().stackDuration;
}

void StackHandler::OnLateUpdate() {
    for (const auto& stack : _stacks)
        stack->StackUpdate();
}

void StackHandler::OnDestroy() {
    _stacks.clear();
}

int StackHandler::FrontCollectCapacity() const {
    return _character->CharacterProps().PersistData().frontCollectCapacity;
}

int StackHandler::BackCollectCapacity() const {
    return _character->CharacterProps().PersistData().backCollectCapacity;
}

BaseStack* StackHandler::FindStack(StackPlaces place) const {
    for (std::size_t index = 0; index < _stacks.size(); ++index)
        if (_stackGenerators[index].stackPlaces == place)
            return _stacks[index].get();
    return nullptr;
}

BaseStack& StackHandler::GetStackByType(StackPlaces place) const {
    BaseStack* stack = FindStack(place);
    if (!stack)
        throw std::out_of_range(fmt::format("{} has no {} stack", GetObject().Path(), NameOf(place)));
    return *stack;
}

bool StackHandler::IsCarryingAt(StackPlaces place) const {
    const BaseStack* stack = FindStack(place);
    return stack && !stack->IsEmpty();
}

BaseStack* StackHandler::GetTargetStack(const Ref<Currency>& currency) const {
    // With two stacks collecting the same currency, the earlier generator wins.
    const auto found = std::ranges::find_if(_stacks, [&](const auto& stack) { return stack->Collects(currency); });
    return found == _stacks.end() ? nullptr : found->get();
}

void StackHandler::SearchPickableItems(Collider& collider) {
    // Stops at the first taker, so one item is not added to two stacks.
    if (auto* item = collider.GetObject().GetInParents<ResourceItem>())
        for (const auto& stack : _stacks)
            if (stack->TryAddItem(*item))
                return;
}

void StackHandler::SearchZones(Collider& collider) {
    if (auto* storage = collider.GetObject().GetInParents<Storage>())
        TradeWith(*storage);
}

bool StackHandler::TradeWith(Storage& storage) {
    // The kind of storage decides the direction; a storage of neither kind trades nothing and
    // gives false.
    if (dynamic_cast<OutputStorage*>(&storage))
        return TryCollectResourceItem(storage);
    return dynamic_cast<InputStorage*>(&storage) && TryDropResourceItem(storage);
}

bool StackHandler::TryCollectResourceItem(Storage& storage) {
    // The search ends at the first stack that reports a trade. A MoneyStack starts its pile and
    // still answers false, so the stacks after it are asked too.
    return storage.CurrentState() != Storage::State::Empty &&
           std::ranges::any_of(_stacks, [&](const auto& stack) { return stack->TryGettingItemFromStorage(storage); });
}

ResourceItem* StackHandler::CollectResourceItem(Storage& storage) {
    if (storage.CurrentState() != Storage::State::Empty)
        for (const auto& stack : _stacks)
            if (ResourceItem* item = stack->TakeItemFromStorage(storage))
                return item;
    return nullptr;
}

bool StackHandler::TryDropResourceItem(Storage& storage) {
    return !storage.IsFull() &&
           std::ranges::any_of(_stacks, [&](const auto& stack) { return stack->TryDropItemToStorage(storage); });
}

bool StackHandler::ForceDropResourceItem(Storage& storage) {
    // Leaves out the IsFull test, so the stacks are asked even when the storage has no room.
    return std::ranges::any_of(_stacks, [&](const auto& stack) { return stack->ForceDropItemToStorage(storage); });
}

void StackHandler::ClearStacks() {
    for (const auto& stack : _stacks)
        stack->EraseStacks();
}

} // namespace VornikStudio
