// The farm worker's errands in the grove: hitting a tree until its pods are down, gathering the pods onto its back,
// and carrying milk bottles to a tank that has run dry; the pods go onto a hopper by a shared errand of
// `pile_states.h`. Gathering and the
// milk run are routines on the worker that end by changing its state themselves.
#pragma once

#include "game/workers/crunda/crunda_worker.h"
#include "game/workers/crunda/pile_claims.h"

namespace Game {

class CacaoTileMachine;
class CacaoTree;
class CollectableItem;
class CrundaFarmWorker;
class StorageReferences;
class WorkerHitter;

// The pods lying under a tree, picked up by nobody yet.
const std::vector<Ref<CollectableItem>>& PodsUnder(const CacaoTree& tree);

class CutTree : public CrundaWorkerState<CrundaFarmWorker> {
public:
    static constexpr float kReachSquared = 4.3f; // From the tree's worker spot.
    static constexpr int kPodsToGather = 3;      // Lying under the tree, they are gathered before it is hit again.
    static constexpr float kTurnRate = 10;       // Share of the turn toward the tree made per second.

    using CrundaWorkerState::CrundaWorkerState;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    void TurnToward(const CacaoTree& tree) const;
    void GatherFrom(CacaoTree& tree);

    Ref<CacaoTree> _tree;
    bool _isHandedOver = false; // To the gathering, which lets go of the tree when it is done.
    WorkerHitter* _workerHitter = nullptr;
    std::vector<CacaoTree*> _trees;
};

class CollectCacao : public CrundaWorkerState<CrundaFarmWorker> {
public:
    static constexpr float kReachSquared = 0.5f; // From the pod, in all three directions.
    static constexpr float kRetargetSeconds = 3; // A pod that rolled on is walked to again this often.

    Ref<CacaoTree> tree; // Whose pods: whoever sends the worker here sets it.

    using CrundaWorkerState::CrundaWorkerState;

    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override {}

private:
    int ClaimPods();
    Routine Gather();
    Routine GatherOne(Ref<CollectableItem> pod);
    void FinishWith(std::string_view nextState);

    std::vector<Ref<CollectableItem>> _cacaos;
    BaseStack* _backStack = nullptr;
};

// Where the farmer drops his pods: any bought one of the land's hoppers, full or not.
Storage* AnyOpenHopper(const StorageReferences& references, std::vector<Storage*>& open);

// The bottles on a machine's generator pile that nobody has claimed, while its tank's pile has room for them.
int WaitingBottles(const CacaoTileMachine& machine);

// Carries the bottles waiting by a tank into the tank's pile, a dry tank's first; they wait there until they fit.
class CollectMilk : public CrundaWorkerState<CrundaFarmWorker> {
public:
    static constexpr float kReachSquared = 2; // From the bottle pile and from the tank's pile.

    using CrundaWorkerState::CrundaWorkerState;

    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override;

private:
    bool ClaimBottlesOf(const CacaoTileMachine& machine);
    Routine CarryBottles();
    bool HoldsBottleFor(const Storage& tankPile) const;

    PileClaims _milks;
    Ref<Storage> _targetStorage; // The generator's bottle pile.
    Ref<CacaoTileMachine> _machine;
    BaseStack* _frontStack = nullptr;
};

} // namespace Game
