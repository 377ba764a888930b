// Operators: workers that man one stand or machine and never take tasks. A cashier waits behind its hire zone, walks
// to a point just in front of the stand's operator spot once hired, and hands itself over to the stand, which then
// shows its model on the spot and paces it. Its own behaviour then goes: the model stays where it stands.
#pragma once

#include "game/world/stands/worker_place.h"
#include "game/world/zones/hire_zone.h"

namespace Game {

class CrundaSellingStand;
class CrundashakeConverter;
class IcecreamConverter;
class SellingStand;

class OnStandWorker : public Component, public IDropZoneWorker {
public:
    static constexpr float kArrivalDistanceSquared = 0.3f;
    static constexpr float kStandPointOffset = 0.35f; // In front of the spot, along its forward.

    Event<IOnStandPlace&> OnWorkerArrived;

    void Describe(Fields& fields) override;

    Object& Transform() override { return GetObject(); }
    NavAgent& NavMeshAgent() override;
    CharacterModelHandler& GetCharacterModelHandler() override;
    void SetToAvailableState() override {}
    void SetToAvailableProcessComplete() override {}
    void GoToTargetWorkerPlace() override;
    void TeleportToTargetWorkerPlace() override;
    void SendBuyEvent(const ZoneData& zoneData) override;

    // Where it ends up standing.
    static Vec3 StandPoint(const Object& spot) { return spot.Position() + spot.Forward() * kStandPointOffset; }
    bool IsBought() const { return _isBought; }

protected:
    virtual IOnStandPlace* Stand() const = 0;

    void OnCreate() override;
    void OnUpdate() override;
    // On the stand point with the spot's turn, handed to the stand; the component then leaves.
    void Arrive();
    void ShowMovement(float value);

    Ref<CharacterModelHandler> _characterModelHandler;
    Ref<Object> _targetTransform;
    bool _isBought = false;

private:
    IOnStandPlace& RequireStand() const;
};

// An operator hired at a zone for the one stand of type `StandType` that the scene names.
template <class StandType>
class StandOperator : public OnStandWorker {
public:
    Ref<StandType> targetSellingStand;
    void Describe(Fields& fields) override;

protected:
    IOnStandPlace* Stand() const override;
};

// The counter's cashier.
class SellingStandWorker : public StandOperator<SellingStand> {};
// The third land's cashier, who boxes the shoppers' goods and takes their money.
class CrundaStandingWorker : public StandOperator<CrundaSellingStand> {};
// The third land's converters that work only while someone stands at them.
class IcecreamStandingWorker : public StandOperator<IcecreamConverter> {};
class CrundashakeStandingWorker : public StandOperator<CrundashakeConverter> {};

// A machine's own operator: it stands at the machine from the machine's first frame, hired or not, and needs no hire
// zone. The machine finds it below itself when it is initialised.
class MachineStandWorker : public OnStandWorker, public IStandWorker {
public:
    void Initialize(IOnStandPlace& owner) override;

protected:
    IOnStandPlace* Stand() const override { return _owner; }

private:
    IOnStandPlace* _owner = nullptr;
};

class MilkshakeMachineStandWorker : public MachineStandWorker {};
class PlommiPackMachineStandWorker : public MachineStandWorker {};

} // namespace Game
