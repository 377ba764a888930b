// The super worker's own ways of doing the café's and the farm's work; the rest of its tasks are the café workers'
// and the farmers' own.
#pragma once

#include "game/workers/cafe_tasks.h"
#include "game/workers/farm_tasks.h"
#include "game/workers/super/super_actions.h"

namespace Game {

// Chocolate to the counter, after emptying its back into a trough: it carries one kind of goods at a time. It gives
// up as soon as the chocolate pile it walks to has been emptied.
class SuperCarryChocolateToSellingStand : public CarryChocolateToSellingStand {
public:
    explicit SuperCarryChocolateToSellingStand(Worker& owner);
};

// A table's garbage to the bin, with no claim on the pile and no wiping of the table; it gives up as soon as the pile
// it walks to has been emptied.
class SuperCarryGarbage : public WorkerTask {
public:
    explicit SuperCarryGarbage(Worker& owner);
    void Initialize() override;
    void OnTaskEntrance() override;

private:
    Ref<TrashStorage> _trashStorage;
    GoToOutputStorage& _goToPile;
    CollectGarbageAction& _collect;
    GoToTargetAction& _goToTrash;
    DropGarbageAction& _drop;
};

// Picks up the nearest free bundle and feeds the troughs as soon as it carries two.
class SuperCarryGrassToCow : public SteppingBackTask {
public:
    explicit SuperCarryGrassToCow(Worker& owner);
    void OnTaskEntrance() override;

private:
    SuperCollectFieldItem& _collect;
};

} // namespace Game
