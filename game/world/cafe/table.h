// A café table: a bought building with chairs, a product pile on its top, a money pile for tips and a garbage pile.
// The land's table manager sends guests to its free chairs. Once every chair is seated the table eats what lies on
// it, one product per eating period for the whole table, tipping for each; then the guests leave, the chairs turn
// away and one piece of garbage per eaten product waits for the player or a worker. Now and then one guest falls
// asleep instead, and the table waits for the player to wake them before it pays a prize.
#pragma once

#include "framework/idle/buildings/building.h"
#include "game/lands/table_manager.h"

namespace Engine {
class ParticleSystem;
}

namespace VornikStudio {
class InputStorage;
class OutputStorage;
} // namespace VornikStudio

namespace Game {

class Chair;
class MoneyStorage;
class Table;
class TableCustomer;
class TableGarbageStorage;

// The wiping that a dirty table may need before it can take guests again; a component below the table gives it.
class ITableDirtHandler {
public:
    virtual ~ITableDirtHandler() = default;

    virtual void Initialize(Table& table) = 0;
    virtual void SetDirty() = 0;
};

class Table : public Building, public ISeatingTable {
public:
    static constexpr float kAnimationSeconds = 2.25f;              // For guests to settle in, and to get up.
    static constexpr float kMinChairTurn = 15, kMaxChairTurn = 28; // Degrees, either way.
    // How long after the prize starts to fly the label over the player counts it, and with how many icons it flies.
    static constexpr float kPrizeMessageDelay = 0.6f;
    static constexpr int kPrizeIcons = 4;

    Event<> onTableDirtied;
    static Event<>& onPlayerCleanedTable();
    // Where a woken sleeper's prize appears, and how much; whoever shows prizes flying to the HUD listens.
    static Event<Object&, int>& onSleepingPrizeGranted();

    std::vector<Ref<Chair>> chairs;
    Ref<InputStorage> chocolateStorage; // What seated guests put down and eat.
    Ref<MoneyStorage> moneyStorage;     // Tips.
    Ref<OutputStorage> garbageStorage;
    Ref<ParticleSystem> tableParticleFX; // As the chairs turn back.

    void Describe(Fields& fields) override;

    // Wiring: the table manager first, then the building passes.
    void Initialize(TableManager& manager) override;
    void SetReferences() override;
    void Initialize() override;

    // Seating, for the table manager and the guests.
    bool IsUnlocked() const override { return Building::IsUnlocked(); }
    bool IsDirty() const override { return isDirty; }
    TableOccupancy Occupancy() const override;
    Object* GetAvailableChair() override;
    bool GetAvailableChair(Chair*& chair, bool isSetToAvailable);
    int SeatedCustomerCount() const;
    bool IsTableStartedEating() const { return isTableStartedEating; }
    float EatingPeriod() const { return _eatingPeriod; }

    // The table is clean again: by the garbage pile once it is emptied, or by wiping.
    void CheckGarbageState(bool isPlayerCleaned);

    TableGarbageStorage* GetGarbageStorage() const { return _tableGarbageStorage.Get(); }
    ITableDirtHandler* TableDirtHandler() const { return _tableDirtHandler; }

    bool isDirty = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual Routine Eat();
    virtual Routine ConcludeEating(int count);
    Routine DefaultEatingCompletion(int count);
    Routine SleepingCompletion(int count);
    Routine EatProducts(float secondsEach, int& count);

    void OnCustomerSit(Chair& chair);
    void MoveChairs();
    void MoveChair(Chair& chair);
    void MoveChairsBack();
    void InvokeTablesUpdated();
    void GenerateTip();
    void GenerateGarbage(int count);
    void LeaveDirty(int count); // Turns the chairs away and lays one piece of garbage a product eaten.
    void EndMeal();             // Sends the guests out and frees the chairs.
    void SetEatingState(bool isEating);
    void ReleaseChair(Chair& chair, bool isSendingAway);

    bool isTableStartedEating = false;

private:
    void OnUnlocked(Building& building);
    void OnGarbageCleared(bool isPlayerCleaned);
    ISleepingSystem* SleepingSystem() const;

    Ref<TableManager> _tableManager;
    Ref<TableGarbageStorage> _tableGarbageStorage;
    ITableDirtHandler* _tableDirtHandler = nullptr; // A component below the table; none until wiping is built in.
    float _eatingPeriod = 5;                        // Seconds for the table to eat one product.
};

} // namespace Game
