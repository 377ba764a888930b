/*
 * Keeps a pile's items in a bottom-first list and lays them out as one column, whose running
 * height says where the next item goes. An item flown onto the column is parented, sent off and
 * listed first; when its flight ends, `Settle` counts and announces it. `ReArrangeSlots` rebuilds
 * the running height from zero out of the listed and the potential items. Fullness counts
 * potential items, whereas the state goes by the listed ones. The trash pile skips the column and
 * drops its items again after a frame.
 */
#include "framework/idle/storages/storage.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "framework/idle/economy/content_ranges.h"
#include "framework/idle/economy/currency.h"

namespace VornikStudio {
namespace {

constexpr float kRestackSeconds = 0.1f;
constexpr float kMaxMarkerSeconds = 0.2f;
constexpr float kMaxMarkerLift = 0.6f; // Metres above the top item.
constexpr float kIndicatorSeconds = 0.4f;
constexpr float kGenerateSeconds = 0.5f;

} // namespace

void Storage::Describe(Fields& fields) {
    fields("capacity", _capacity, ContentRange::kCapacity)("currencies", currencies)("slots", slots)("trigger",
                                                                                                     trigger);
    fields("workerInteractionTransform", _workerInteractionTransform)("isUsingPotentialItems", _isUsingPotentialItems);
    fields("targetRotation", _targetRotation)("targetScale", _targetScale);
    fields("maxText", _maxText)("isShowingMaxText", _isShowingMaxText);
    fields("storageEndTransform", _storageEndTransform)("indicatorSpriteRenderer", _indicatorSpriteRenderer);
    fields("emptyColor", _emptyColor)("stockedColor", _stockedColor);
    fields("onAddItem", onAddItem)("onTakeItem", onTakeItem);
    fields.Status("itemCount", ItemCount()).Status("currentState", _currentState);
}

void Storage::Initialize() {
    if (_items.empty())
        _currentState = State::Empty;
    _verticalSlotOffset = 0;
    if (_indicatorSpriteRenderer)
        _indicatorSpriteRenderer->color = _emptyColor;
}

void Storage::SetFields(Currency& currency, int capacity) {
    if (!HasCurrency(currency))
        currencies.emplace_back(currency);
    SetCapacity(capacity);
}

// Goes by the state and not by the list. Without potential items, the first item is listed as it
// takes off while the state stays Empty until it settles, so this gives null where `LastItem`
// already gives the item.
ResourceItem* Storage::PeekLastItem() const {
    return _currentState == State::Empty ? nullptr : LastItem();
}

// With a capacity of 10, 8 listed items and 2 potential ones make the pile full, so no new flight
// is aimed at room that is already promised.
bool Storage::IsFull() const {
    return std::ssize(_items) + std::ssize(_potentialItems) >= Capacity();
}

bool Storage::HasCurrency(const Ref<Currency>& currency) const {
    return std::ranges::count(currencies, currency) > 0;
}

bool Storage::HasCurrency(const std::vector<Ref<Currency>>& anyOf) const {
    return std::ranges::any_of(anyOf, [this](const Ref<Currency>& currency) { return HasCurrency(currency); });
}

Vec3 Storage::WorkerInteractionPosition(float agentHeight) const {
    const Object& point = _workerInteractionTransform ? *_workerInteractionTransform : GetObject();
    return Flat(point.Position()) + kUp * agentHeight;
}

// The produce method is ignored, since a column always hops its items in. Fullness is tested once,
// before the flight.
Routine Storage::AddItem(Ref<ResourceItem> item, float duration, ProduceMethod) {
    if (!IsFull())
        co_await FlyOntoColumn(item, duration, false);
}

Routine Storage::ForceAddItem(Ref<ResourceItem> item, float duration, ProduceMethod) {
    co_await FlyOntoColumn(item, duration, true);
}

Routine Storage::FlyOntoColumn(Ref<ResourceItem> item, float duration, bool isForced) {
    const Ref<Object> object = item->GetObject();
    object->SetParent(&CurrentSlot());
    Tweens::Kill(object);
    // The hop is set up after `Kill`, which would otherwise end it. `NextColumnPlace` books the
    // item's height at once, so a second item launched during this flight aims above this one.
    ItemAnimation::Hop(*item, NextColumnPlace(*item), duration);
    // A forced item is listed even past the capacity. It flies at its own scale, and the re-lay in
    // `Settle` then brings it to the target scale.
    if (isForced) {
        _items.push_back(item);
    } else {
        Reserve(*item);
        Tweens::Scale(object, _targetScale, duration);
    }
    co_await Tweens::LocalRotate(object, _targetRotation, duration).Ease(Ease::Linear);

    Settle(*item);
    if (!isForced)
        HandleMax();
    co_await NextFrame();
}

void Storage::AddItem(ResourceItem& item) {
    if (IsFull())
        return;
    // Runs before the new item is listed, so the others close up and the new one is not moved.
    ReArrangeSlots();
    item.GetObject().SetParent(&CurrentSlot());
    _items.emplace_back(item);
    CountAdd();
    UpdateSpriteRenderer();
    UpdateStorageEndTransform();
    HandleMax();
    onAddItem(item);
}

ResourceItem* Storage::TakeLastItem() {
    ResourceItem* item = PopLastItem();
    if (!item)
        return nullptr;
    ReArrangeSlots();
    // Listeners hear of the take once the item is off the list and the state has followed.
    onTakeItem(*item);
    UpdateSpriteRenderer();
    UpdateStorageEndTransform();
    HandleMax();
    return item;
}

// Looks in the item list alone, so an item still listed as potential is not found.
bool Storage::TakeItem(ResourceItem& item) {
    if (std::erase(_items, &item) == 0)
        return false;
    item.GetObject().SetParent(nullptr);
    --_lastSlotIndex;
    _currentState = _items.empty() ? State::Empty : State::Idle;
    onTakeItem(item);
    HandleMax();
    return true;
}

Routine Storage::GenerateItems(Template<ResourceItem> source, Ref<Object> from, int itemCount,
                               ProduceMethod produceMethod, float duration) {
    // Waits for each add to finish before making the next item. Fullness is tested before the
    // spawn, so that no item is made without room for it.
    for (int made = 0; made < itemCount && !IsFull(); ++made)
        co_await AddItem(Pool::Spawn(source, from.Get()), duration, produceMethod);
}

void Storage::UpdateItems() {
    ReArrangeSlots();
    UpdateSpriteRenderer();
    UpdateStorageEndTransform();
}

void Storage::HandleMax() {
    if (!_isShowingMaxText || !_maxText)
        return;

    const bool isFull = IsFull();
    // Stores the new answer while comparing it with the old one, so the marker is animated on a
    // change and not on each call. It is switched on even when it is about to shrink, and the
    // completion step settles whether it stays on.
    if (isFull != std::exchange(_lastMaxState, isFull)) {
        Tweens::Kill(_maxText);
        _maxText->SetActive(true);
        Tweens::Scale(_maxText, isFull ? 1.0f : 0.0f, kMaxMarkerSeconds).OnComplete(this, [this] {
            _maxText->SetActive(_lastMaxState);
        });
    }
    if (const ResourceItem* top = LastItem(); isFull && top)
        _maxText->SetPosition(top->GetObject().Position() + kUp * kMaxMarkerLift);
}

void Storage::UpdateStorageEndTransform() {
    if (_storageEndTransform)
        _storageEndTransform->SetPosition((LastItem() ? LastItem()->GetObject() : GetObject()).Position());
}

void Storage::UpdateSpriteRenderer() {
    if (Image* indicator = _indicatorSpriteRenderer.Get()) {
        // A fade still running would compete for the tint. The new one starts from the tint
        // reached so far.
        Tweens::Kill(indicator);
        Tweens::Value(indicator, indicator->color, _items.empty() ? _emptyColor : _stockedColor, kIndicatorSeconds,
                      [indicator](Color color) { indicator->color = color; });
    }
}

void Storage::ReArrangeSlots() {
    _verticalSlotOffset = 0;
    for (const Ref<ResourceItem>& item : _items) {
        Object& object = item->GetObject();
        const float height = NextColumnPlace(*item).y;
        if (object.LocalPosition().y != height)
            Tweens::LocalMove(object, Axis::Y, height, kRestackSeconds);
        if (object.LocalScale() != _targetScale)
            Tweens::Scale(object, _targetScale, kRestackSeconds);
    }
    // Room stays booked for whatever is still in the air.
    for (const Ref<ResourceItem>& item : _potentialItems)
        NextColumnPlace(*item);
}

Object& Storage::FirstSlot() const {
    return slots.empty() ? GetObject() : *slots.front();
}

// An index past the end wraps round: with 4 slots, index 5 gives slot 1.
Object& Storage::CurrentSlot() const {
    // The index dips below zero while an item that was taken in flight has yet to be counted.
    return slots.empty() ? GetObject() : *slots[std::max(_lastSlotIndex, 0) % slots.size()];
}

// Returns the centre of the item's place and moves the running height to its top. Two items of
// height 0.2 on an empty column get 0.1 and 0.3, and leave the running height at 0.4.
Vec3 Storage::NextColumnPlace(const ResourceItem& item) {
    const float floor = std::exchange(_verticalSlotOffset, _verticalSlotOffset + item.Height());
    return kUp * (floor + item.Height() / 2);
}

void Storage::Reserve(ResourceItem& item) {
    (_isUsingPotentialItems ? _potentialItems : _items).emplace_back(item);
}

// Without potential items nothing is erased here, and the item, listed since `Reserve`, is not
// listed twice.
void Storage::Land(ResourceItem& item) {
    if (std::erase(_potentialItems, &item) > 0)
        _items.emplace_back(item);
}

// With a capacity of 10, 9 listed items and 1 potential one, the state is Idle although `IsFull`
// is true.
void Storage::CountAdd() {
    ++_lastSlotIndex;
    if (_items.empty())
        _currentState = State::Empty;
    else
        _currentState = ItemCount() < Capacity() ? State::Idle : State::Full;
}

// Landing comes first so that the re-lay and the state include the item. Counting comes before the
// event so that listeners read the new state.
void Storage::Settle(ResourceItem& item) {
    Land(item);
    ReArrangeSlots();
    CountAdd();
    onAddItem(item);
    UpdateSpriteRenderer();
    UpdateStorageEndTransform();
}

ResourceItem* Storage::PopLastItem() {
    if (_items.empty())
        return nullptr;
    ResourceItem& item = *_items.back();
    _items.pop_back();
    item.GetObject().SetParent(nullptr);
    --_lastSlotIndex;
    _currentState = _items.empty() ? State::Empty : State::Idle;
    return &item;
}

Routine InputStorage::AddItem(Ref<ResourceItem> item, float duration, ProduceMethod produceMethod) {
    if (HasCurrency(item->currency))
        co_await Storage::AddItem(item, duration, produceMethod);
}

void InputStorage::GenerateItem(int count) {
    // Needs at least one accepted kind, since `at` throws on an empty list. The adds below are
    // started without waiting, so the items fly together, unlike in `GenerateItems`.
    const Template<ResourceItem> source(currencies.at(0)->templateObject);
    for (int made = 0; made < count && !IsFull(); ++made) {
        ResourceItem& item = Pool::Spawn(source, &GetObject());
        item.GetObject().SetLocalPosition(Vec3(0));
        Start(AddItem(item, kGenerateSeconds, ProduceMethod::JumpOut));
    }
}

// Does not call the inherited version, so the bin takes items of any kind.
Routine TrashStorage::AddItem(Ref<ResourceItem> item, float duration, ProduceMethod produceMethod) {
    item->GetObject().SetParent(&CurrentSlot());
    const Tween flight = ItemAnimation::ApplyProduceMethod(*item, kUp, duration, produceMethod, true);
    // After the flight has been set up, since that ends the item's other tweens.
    Tweens::Scale(item->GetObject(), 0.0f, duration).Ease(Ease::InCirc);
    co_await flight;

    _items.push_back(item);
    _currentState = State::Idle;
    ++_lastSlotIndex;
    onAddItem(*item);
    co_await NextFrame();
    // Erases this very item rather than the last one, since others may have landed after it during
    // the frame.
    std::erase(_items, item);
    Pool::Despawn(*item);
}

} // namespace VornikStudio
