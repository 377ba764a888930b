#include "game/lands/upgrade_list_links.h"

#include "framework/idle/economy/items.h"
#include "framework/idle/upgrades/upgrade_links.h"
#include "game/lands/map_controller.h"
#include "game/workers/worker_from_zone.h"
#include "game/workers/worker_manager.h"

namespace Game {

void ConnectUpgradeList(Component& land, WorkerManager* workers) {
    UpgradeLinks& links = Shared<UpgradeLinks>();
    IWorkerFromZone::onWorkerBought().Subscribe(&land, [] { Shared<UpgradeLinks>().onWorkerBought(); });
    MapController::onMapChange().Subscribe(&land, [] { Shared<UpgradeLinks>().onMapChange(); });
    links.paidIntoHireZone = [workers = Ref<WorkerManager>(workers)](const CharacterItem& kind) {
        return workers ? PaidIntoHireZone(*workers, kind) : 0;
    };
}

int PaidIntoHireZone(const WorkerManager& workers, const CharacterItem& kind) {
    int paid = 0;
    for (const Ref<Worker>& worker : workers.workersOnScene) {
        auto* fromZone = dynamic_cast<IWorkerFromZone*>(worker.Get());
        // A worker is tied to its zone when the manager binds it.
        if (!fromZone || !worker->IsBound() || worker->CharacterProps().GetCharacterItem().id != kind.id)
            continue;
        if (const MoneyDropZone& zone = fromZone->HireMeDropZone(); !zone.IsUnlocked())
            paid = zone.GetCost().paidAmount;
    }
    return paid;
}

} // namespace Game
