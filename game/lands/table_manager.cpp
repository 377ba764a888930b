/*
 * Collects the scene's tables and searches them for a seat. SetReferences has to run first: until
 * then the list is empty, so the count is 0 and the search finds nothing.
 */
#include "game/lands/table_manager.h"

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"

#include <algorithm>

namespace Game {

void TableManager::Describe(Fields& fields) {
    fields("customerSleepingSystem", customerSleepingSystem);
    fields.Status("tableCount", static_cast<int>(_tables.size()));
}

void TableManager::SetReferences() {
    _tables = FindAll<ISeatingTable>(Search::IncludeInactive);
    for (ISeatingTable* table : _tables)
        table->Initialize(*this);
}

int TableManager::GetActiveTableCount() const {
    return static_cast<int>(
        std::ranges::count_if(_tables, [](const ISeatingTable* table) { return table->IsUnlocked(); }));
}

bool TableManager::GetAvailableTableAndChair(Object*& chair, ISeatingTable*& table) {
    chair = nullptr;
    table = nullptr;
    // Two passes, part-filled tables first: with table A empty and table B part-filled, B is tried
    // before A even when A comes first in the list.
    for (const TableOccupancy wanted : {TableOccupancy::PartiallySeated, TableOccupancy::Empty})
        for (ISeatingTable* candidate : _tables) {
            if (!candidate->IsUnlocked() || candidate->IsDirty() || candidate->Occupancy() != wanted)
                continue;
            // Asking for a chair already takes it, so this comes after the other checks, and the
            // search ends at the first success.
            if (Object* free = candidate->GetAvailableChair()) {
                chair = free;
                table = candidate;
                return true;
            }
        }
    return false;
}

} // namespace Game
