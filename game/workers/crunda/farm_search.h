// How an idle farm worker chooses its next errand. A loaded hand is delivered first, so that cookies never ride
// along on other errands, and then the bottles of a dry tank, which has stopped its machine. Otherwise five searched
// tasks are tried in the order of a queue, and the first one with work sends the worker on it. After every success
// the queue's head moves to its end, so that the errands take turns.
#pragma once

#include "game/workers/crunda/crunda_worker.h"

#include <deque>
#include <memory>

namespace Game {

class CrundaFarmWorker;
class SearchFarmTask;

class SearchedTask {
public:
    explicit SearchedTask(SearchFarmTask& owner) : searchFarmTask(owner) {}
    virtual ~SearchedTask() = default;

    virtual std::string_view Name() const = 0;
    // With work to do, it sends the worker on its errand and says so; otherwise it changes nothing.
    virtual bool TryTask() = 0;

protected:
    CrundaFarmWorker& Worker() const;

    SearchFarmTask& searchFarmTask;
};

class SearchFarmTask : public CrundaWorkerState<CrundaFarmWorker> {
public:
    explicit SearchFarmTask(CrundaFarmWorker& owner);

    void OnEnter() override {}
    void OnUpdate() override;
    void OnExit() override {}

    CrundaFarmWorker& Worker() const { return worker; }
    // The tasks' names, head first.
    std::vector<std::string_view> QueueOrder() const;

private:
    bool DeliversHand() const;
    bool RefillsDryTank() const;

    std::deque<std::unique_ptr<SearchedTask>> _searchedTasks;
};

} // namespace Game
