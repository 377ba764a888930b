/*
 * Stocks a pile from a saved count, makes one object trail another, and builds or strips a tower
 * of slots. The three components share no state, though the first and the last both work on a
 * `Storage`. The stock is flown in once at the start, and each take then lowers the saved count.
 * The tower code writes straight into the pile's slot list, so stripping and removal act on
 * whatever slots are listed there.
 */
#include "framework/idle/storages/pile_tools.h"

#include "engine/scene/time.h"
#include "framework/core/saves/idle_files.h"
#include "framework/core/saves/saves.h"
#include "framework/idle/economy/currency.h"

namespace VornikStudio {
namespace {

constexpr float kStockSeconds = 0.01f;

std::string StockFile() {
    return IdleFiles::GetFilePathBy(IdleFiles::Type::Others);
}

} // namespace

void ResourceLauncher::Describe(Fields& fields) {
    fields.Required("dataKey", _dataKey).Required("itemTemplate", _itemTemplate).Required("storage", _storage);
    fields("itemCount", _itemCount);
}

void ResourceLauncher::OnEnable() {
    _storage->onTakeItem.Subscribe(this, &ResourceLauncher::OnItemTaken);
}

void ResourceLauncher::OnDisable() {
    if (_storage)
        _storage->onTakeItem.Unsubscribe(this);
}

void ResourceLauncher::OnStart() {
    // The capacity has to come from the content's count, before the next line replaces that with
    // the saved one. With 20 in the content and 7 saved, the pile has room for 20 and gets 7.
    _storage->SetFields(*_itemTemplate.Prototype().currency, _itemCount);
    _itemCount = Saves::Load(_dataKey, _itemCount, StockFile());
    Start(_storage->GenerateItems(_itemTemplate, _storage->GetObject(), _itemCount, ProduceMethod::InPlace,
                                  kStockSeconds));
}

// Counts takes alone, so stocking the pile or adding to it later leaves the saved number as it is.
// The floor at 0 covers takes beyond the original stock.
void ResourceLauncher::OnItemTaken() {
    _itemCount = std::max(_itemCount - 1, 0);
    Saves::Save(_dataKey, _itemCount, StockFile());
}

void StackNode::Describe(Fields& fields) {
    fields("followSpeed", _followSpeed)("offset", _offset)("connected", connected)("isJumping", isJumping);
}

void StackNode::OnPhysicsStep() {
    if (!connected)
        return;
    Object& node = GetObject();
    // With a physics step of 0.02 seconds and a speed of 30, each step closes 0.6 of the remaining
    // gap.
    const float share = isJumping ? 1 : Time::kPhysicsStep * _followSpeed;
    // The offset is added along world axes, so it does not turn with the connected object.
    node.SetPosition(Lerp(node.Position(), connected->Position() + _offset, share));
    node.SetRotation(Slerp(node.Rotation(), connected->Rotation(), share));
}

void SlotCreator::Describe(Fields& fields) {
    fields("towerSizeByAmount", _towerSizeByAmount)("useCustomSize", _useCustomSize)("itemSize", _itemSize);
    fields("slotParent", _slotParent);
    fields.Method("CreateTower", [this] { CreateTower(); });
    fields.Method("RemoveTower", [this] { RemoveTower(); });
    fields.Method("RemoveModels", [this] { RemoveModels(); });
}

Vec3 SlotCreator::CellSize(const Template<>& source) const {
    if (_useCustomSize)
        return _itemSize;
    const Object& prototype = source.Prototype();
    const auto* item = prototype.Get<ResourceItem>();
    return item && item->UsesCustomItemSize() ? item->itemSize : DrawnSizeOf(prototype);
}

void SlotCreator::CreateTower() {
    RemoveTower();
    Storage& storage = GetObject().Require<Storage>();
    const Template<>& source = storage.currencies.at(0)->templateObject;
    const Vec3 cell = CellSize(source);
    // Fractions are cut off, so 2.9 gives 2 slots along that axis, and a count below 1 gives no
    // slots at all.
    const glm::ivec3 counts(_towerSizeByAmount);

    _slotParent = Object::Create("SlotParent", &GetObject());
    // Height is the outer loop, so the list runs storey by storey: with counts of (2, 3, 2), the
    // first four slots form the bottom layer and the fifth is (0,1,0).
    for (int y = 0; y < counts.y; ++y)
        for (int x = 0; x < counts.x; ++x)
            for (int z = 0; z < counts.z; ++z) {
                Object& slot = source.Instantiate(_slotParent.Get());
                slot.SetName(fmt::format("Slot({},{},{})", x, y, z));
                slot.SetLocalPosition(Vec3(x, y, z) * cell);
                storage.slots.emplace_back(slot);
            }
}

void SlotCreator::RemoveTower() {
    // Clears the pile's list before destroying anything, and takes out every listed slot,
    // including those that `CreateTower` did not make.
    for (const Ref<Object>& slot : std::exchange(GetObject().Require<Storage>().slots, {}))
        if (slot)
            slot->Destroy();
    if (const Ref<Object> parent = std::exchange(_slotParent, nullptr))
        parent->Destroy();
}

void SlotCreator::RemoveModels() {
    for (const Ref<Object>& slot : GetObject().Require<Storage>().slots) {
        for (Object* child : slot->Children())
            child->Destroy();
        for (const auto& component : slot->Components())
            component->Destroy();
    }
}

} // namespace VornikStudio
