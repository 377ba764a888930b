/*
 * Builds the state tables of the two worker kinds by binding each state key to a state object. An
 * errand record tells the shared pile states which storages to use and how near to come, so the
 * same collect and deliver states serve both kinds with different piles and distances. States hand
 * over to one another by key alone, so each table has to cover the keys that its own states set.
 */
#include "game/workers/crunda/crunda_workers.h"

#include "engine/content/fields.h"
#include "game/workers/crunda/cafe_states.h"
#include "game/workers/crunda/farm_search.h"
#include "game/workers/crunda/farm_states.h"
#include "game/workers/crunda/pile_states.h"
#include "game/workers/crunda/worker_hitter.h"

namespace Game {

void CrundaCafeWorker::RegisterStates(WorkerStateMachine& machine) {
    using Keys = WorkerStateMachine;
    // Keep these input lists the same as in the delivery errand below, or a load could be
    // collected for a pile that the delivery does not consider.
    machine.Register<CollectFromPile>(
        Keys::CollectingOutput, *this,
        CollectFromPile::Errand{.outputs = &StorageReferences::cafeOutputStorages,
                                .inputs = &StorageReferences::cafeInputStorages,
                                .reachSquared = kCollectReachSquared,
                                .deliverState = Keys::DropToInput,
                                .laterInputs = &StorageReferences::cafeConverterStorages});
    machine.Register<SearchCafeTask>(Keys::SearchTask, *this);
    // The reach is a squared distance: 0.8 means about 0.89 units.
    machine.Register<DeliverToPile>(Keys::DropToInput, *this,
                                    DeliverToPile::Errand{.inputs = &StorageReferences::cafeInputStorages,
                                                          .reachSquared = kDeliverReachSquared,
                                                          .choice = DeliverToPile::Choice::Fewest,
                                                          .garbageSeconds = kGarbageSeconds,
                                                          .laterInputs = &StorageReferences::cafeConverterStorages});
    machine.Register<UnloadAtPile>(Keys::ToGarbage, *this,
                                   UnloadAtPile::Errand{.stack = StackPlaces::WorkerHand, .choose = TheBin});
    machine.Register<EmptyState>(Keys::Empty);
}

void CrundaFarmWorker::Describe(Fields& fields) {
    CrundaWorker::Describe(fields);
    fields("workerBat", workerBat);
}

// Inactive children are searched too, so a hitter on a switched-off object is still found. Without
// one, `CutTree` walks and turns but strikes nothing.
void CrundaFarmWorker::SetReferences() {
    CrundaWorker::SetReferences();
    _workerHitter = GetObject().GetInChildren<WorkerHitter>(Search::IncludeInactive);
    if (_workerHitter)
        _workerHitter->SetReferences(*this);
}

void CrundaFarmWorker::RegisterStates(WorkerStateMachine& machine) {
    using Keys = WorkerStateMachine;
    machine.Register<CutTree>(Keys::CuttingTree, *this);
    // The state's address is kept because the search and `CutTree` write the tree into it before
    // they switch to it. `CollectCacaoState()` dereferences the pointer untested, so registration
    // has to come first.
    _collectCacao = &machine.Register<CollectCacao>(Keys::CollectCacao, *this);
    machine.Register<SearchFarmTask>(Keys::SearchTask, *this);
    // Pods ride on the back, cookies and bottles in the hand, so this key empties the back while
    // `DropCrunda` below delivers the hand.
    machine.Register<UnloadAtPile>(
        Keys::DropToInput, *this,
        UnloadAtPile::Errand{.stack = StackPlaces::WorkerBack, .choose = AnyOpenHopper, .isAtWorkerPlace = false});
    machine.Register<CollectFromPile>(Keys::CollectCrunda, *this,
                                      CollectFromPile::Errand{.outputs = &StorageReferences::farmOutputStorages,
                                                              .inputs = &StorageReferences::farmInputStorages,
                                                              .reachSquared = kCollectReachSquared,
                                                              .deliverState = Keys::DropCrunda});
    machine.Register<DeliverToPile>(Keys::DropCrunda, *this,
                                    DeliverToPile::Errand{.inputs = &StorageReferences::farmInputStorages,
                                                          .reachSquared = kDeliverReachSquared,
                                                          .choice = DeliverToPile::Choice::Fewest});
    machine.Register<EmptyState>(Keys::Empty);
    machine.Register<CollectMilk>(Keys::SearchMilkTask, *this);
}

} // namespace Game
