/*
 * Stacks garbage pieces on one shared slot and gives them back from the end of the list, raising
 * the cleaned event when the last one goes.
 */
#include "game/world/cafe/table_garbage_storage.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"

namespace Game {

void TableGarbageStorage::Describe(Fields& fields) {
    OutputStorage::Describe(fields);
    fields.Status("isClaimed", IsClaimed());
}

void TableGarbageStorage::AddItem(ResourceItem& item) {
    // A full pile ignores the piece: it is neither moved nor counted, and no event is raised.
    if (CurrentState() == State::Full)
        return;
    Tweens::Kill(item.GetObject());
    item.GetObject().SetParent(&FirstSlot(), Keep::LocalPose);
    item.GetObject().SetLocalPosition(Vec3(0));
    item.GetObject().SetLocalRotation(kNoRotation);
    _items.emplace_back(item);
    CountAdd();
    onAddItem(item);
}

ResourceItem* TableGarbageStorage::TakeLastItem(Object* newParent, float jumpPower, float duration,
                                                bool isPlayerCleaned) {
    if (_items.empty())
        return nullptr;
    ResourceItem* item = PopLastItem();
    if (newParent) {
        item->GetObject().SetParent(newParent);
        Tweens::LocalJump(item->GetObject(), Vec3(0), jumpPower, 1, duration).Ease(Ease::Linear);
        Tweens::LocalRotate(item->GetObject(), kNoRotation, duration);
    }
    onTakeItem(*item);
    // Tested after the pop, so of three pieces only the third take raises it. A take from an empty
    // pile has already returned null.
    if (_items.empty())
        onTableCleaned(isPlayerCleaned);
    return item;
}

} // namespace Game
