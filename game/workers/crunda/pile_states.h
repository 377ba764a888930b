// The two errands that both third-land worker kinds run between piles: fetching what an output pile holds for the
// input piles that take it, and delivering a loaded hand to one of those input piles. The kinds differ only in which
// piles of the land's directory they serve, how near they must come and how they choose.
#pragma once

#include "game/workers/crunda/crunda_worker.h"
#include "game/workers/crunda/pile_claims.h"
#include "game/workers/crunda/storage_references.h"

#include <functional>

namespace Game {

using PileList = std::vector<Ref<Storage>> StorageReferences::*;

class CollectFromPile : public CrundaWorkerState<CrundaWorker> {
public:
    struct Errand {
        PileList outputs;
        PileList inputs;
        float reachSquared = 0; // Metres squared from the pile's worker place.
        std::string_view deliverState;
        PileList laterInputs = nullptr; // Served only where none of `inputs` takes the goods.
    };

    CollectFromPile(CrundaWorker& owner, Errand errand) : CrundaWorkerState(owner), _errand(errand) {}

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    const PileClaims& Claims() const { return _claimedItems; }

private:
    void LeaveWith(const BaseStack& stack);

    Errand _errand;
    Ref<Storage> _storage;
    PileClaims _claimedItems;
    BaseStack* _stack = nullptr;
};

class DeliverToPile : public CrundaWorkerState<CrundaWorker> {
public:
    enum class Choice { Fewest, Random };

    struct Errand {
        PileList inputs;
        float reachSquared = 0;
        Choice choice = Choice::Random;
        // Waiting this long in all at full piles, it throws the load away; zero never does.
        float garbageSeconds = 0;
        PileList laterInputs = nullptr; // Chosen from only where none of `inputs` takes the load.
    };

    DeliverToPile(CrundaWorker& owner, Errand errand) : CrundaWorkerState(owner), _errand(errand) {}

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override {}

    float GarbageTimeLeft() const { return _garbageTimeLeft; }

private:
    Storage* ChoosePile(const Ref<Currency>& carried);
    Storage* ChoosePileOf(PileList piles, const Ref<Currency>& carried);

    Errand _errand;
    Ref<Storage> _storage;
    BaseStack* _stack = nullptr;
    std::vector<Storage*> _targetStorages;
    // Not reset when it leaves, nor when the pile has room again: waits at full piles add up over visits.
    float _garbageTimeLeft = 0;
};

// Walks to one pile and drops what a stack carries into it, an item a frame, until the stack is empty. A pile that is
// full sends the worker back to its search, since what would make room may be its own next errand.
class UnloadAtPile : public CrundaWorkerState<CrundaWorker> {
public:
    static constexpr float kReachSquared = 3;

    struct Errand {
        StackPlaces stack = StackPlaces::WorkerHand;
        // The pile to go to, or none when there is nowhere to go; `open` is scratch room for the candidates.
        std::function<Storage*(const StorageReferences&, std::vector<Storage*>& open)> choose;
        bool isAtWorkerPlace = true; // Or else at the pile's own position.
    };

    UnloadAtPile(CrundaWorker& owner, Errand errand) : CrundaWorkerState(owner), _errand(std::move(errand)) {}

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override {}

private:
    Vec3 Target() const;

    Errand _errand;
    Ref<Storage> _storage;
    BaseStack* _stack = nullptr;
    std::vector<Storage*> _open;
};

} // namespace Game
