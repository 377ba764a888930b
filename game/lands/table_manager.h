// The land's tables: they are collected once, told who their registry is, counted and searched for a seat. The search
// fills tables that already seat someone before it opens an empty one, and reserves the chair it hands out.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class TableCustomer;
class TableManager;

enum class TableOccupancy { Empty, PartiallySeated, FullySeated };

// What the registry asks of a table; the tables implement it.
class ISeatingTable {
public:
    virtual ~ISeatingTable() = default;

    virtual void Initialize(TableManager& manager) = 0;
    virtual bool IsUnlocked() const = 0;
    virtual bool IsDirty() const = 0;
    virtual TableOccupancy Occupancy() const = 0;
    // The first free chair in chair order, taken at once for the caller; null when every chair is taken.
    virtual Object* GetAvailableChair() = 0;
};

// Who decides that a guest falls asleep after a meal, and wakes them; the registry holds the land's one.
class ISleepingSystem {
public:
    virtual ~ISleepingSystem() = default;

    virtual bool RequestSleepPermission() = 0;              // Spends the permission when it grants it.
    virtual bool ActivateSleeper(TableCustomer& guest) = 0; // False for a guest who never sleeps.
    virtual bool ActiveSleeperPresent() const = 0;
};

class TableManager : public Component {
public:
    Event<> onTablesUpdated;               // Raised by the tables as their seats or cleanliness change.
    Ref<Component> customerSleepingSystem; // Optional: without one, nobody falls asleep.

    void Describe(Fields& fields) override;

    void SetReferences();
    int GetActiveTableCount() const;
    // A reserved chair and its table; false, with nothing to use, when no clean open table has a free chair.
    bool GetAvailableTableAndChair(Object*& chair, ISeatingTable*& table);

    const std::vector<ISeatingTable*>& Tables() const { return _tables; }
    ISleepingSystem* SleepingSystem() const { return dynamic_cast<ISleepingSystem*>(customerSleepingSystem.Get()); }

private:
    std::vector<ISeatingTable*> _tables; // Of this land's scene, which ends with it.
};

} // namespace Game
