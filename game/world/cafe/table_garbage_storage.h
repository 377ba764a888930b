// What a table's guests leave behind: every piece lies on the one spot on the table. The player's or a worker's
// garbage stack takes the pieces one by one, and the table hears once the last is gone. One worker at a time may
// claim it.
#pragma once

#include "framework/idle/items/claimable_target.h"
#include "framework/idle/storages/special_piles.h"
#include "framework/idle/storages/storage.h"
#include "game/prelude.h"

namespace Game {

class Table;

class TableGarbageStorage : public OutputStorage, public IGarbagePile, public IClaimableTarget {
public:
    Event<bool> onTableCleaned; // Whether the player cleaned it.

    void Describe(Fields& fields) override;
    using OutputStorage::Initialize;
    void Initialize(Table& table) { _table = &table; }
    Table* GetTable() const { return _table; }

    using OutputStorage::AddItem;
    void AddItem(ResourceItem& item) override;
    ResourceItem* TakeLastItem(Object* newParent, float jumpPower, float duration, bool isPlayerCleaned) override;
    ResourceItem* TakeLastItem() override { return TakeLastItem(nullptr, 0, 0, false); }

protected:
    void UpdateStorageEndTransform() override {}
    void UpdateSpriteRenderer() override {}
    void ReArrangeSlots() override {}

private:
    Table* _table = nullptr; // Its owner, which lives as long as it does.
};

} // namespace Game
