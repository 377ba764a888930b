/*
 * The café worker's idle loop: it walks to a point drawn once near a spawn point and looks for
 * work at every update, even on the way there. Goods in hand come before fetching new ones. Either
 * find stops the sleep effect and switches the state; otherwise the worker stays as it is.
 */
#include "game/workers/crunda/cafe_states.h"

#include "engine/effects/particle_system.h"
#include "engine/scene/random.h"
#include "game/workers/crunda/crunda_worker_manager.h"
#include "game/workers/crunda/pile_claims.h"
#include "game/workers/crunda/storage_references.h"

namespace Game {

SearchCafeTask::SearchCafeTask(CrundaWorker& owner) : CrundaWorkerState(owner) {
    const CrundaWorkerManager* manager = worker.CrundaManager();
    // Without a manager of the right kind or without spawn points there is nothing to pick from,
    // so the worker idles where it was made.
    if (!manager || manager->cafeWorkerSpawnPoints.empty()) {
        _idlePoint = worker.GetObject().Position();
        return;
    }
    _idlePoint = Random::Pick(manager->cafeWorkerSpawnPoints) +
                 Vec3(Random::Range(-kIdleSpreadX, kIdleSpreadX), 0, Random::Range(-kIdleSpreadZ, kIdleSpreadZ));
}

void SearchCafeTask::OnEnter() {
    worker.WalkTo(_idlePoint);
}

void SearchCafeTask::OnUpdate() {
    // The reach is compared squared: 0.6 means about 0.77 from the idle point.
    if (ParticleSystem* sleep = worker.sleepParticleSystem.Get();
        sleep && !sleep->IsPlaying() && worker.SquaredDistanceTo(_idlePoint) < kIdleReachSquared)
        sleep->Play();

    const StorageReferences& references = worker.References();
    // Only the front item's currency is tested. A hand that neither the inputs nor the converters
    // can receive does not block the search, which goes on to the output piles.
    if (const BaseStack* hand = worker.Hand();
        hand && !hand->IsEmpty() &&
        (AnyCanReceive(references.cafeInputStorages, hand->ItemsOnTheStack().front()->currency) ||
         AnyCanReceive(references.cafeConverterStorages, hand->ItemsOnTheStack().front()->currency))) {
        StopSleeping();
        return worker.SetState(WorkerStateMachine::DropToInput);
    }
    for (const Ref<Storage>& pile : references.cafeOutputStorages)
        if (pile && UnclaimedCount(*pile) > 0) {
            StopSleeping();
            return worker.SetState(WorkerStateMachine::CollectingOutput);
        }
}

void SearchCafeTask::StopSleeping() const {
    if (worker.sleepParticleSystem)
        worker.sleepParticleSystem->Stop();
}

Storage* TheBin(const StorageReferences& references, std::vector<Storage*>& /*open*/) {
    return references.trashStorage.Get();
}

} // namespace Game
