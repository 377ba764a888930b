/*
 * Brings an operator to its stand and hands its model over. A hired one walks, with `OnUpdate`
 * watching for the arrival; a teleported one is placed at once; both end in `Arrive`, which calls
 * the stand's `WorkerArrived` and then removes the component. A machine's operator skips the
 * journey and is handed over during `Initialize`.
 */
#include "game/workers/stand_workers.h"

#include "engine/content/fields.h"
#include "engine/navigation/nav_agent.h"
#include "framework/idle/characters/character_model_handler.h"
#include "game/world/buildings/converters.h"
#include "game/world/stands/crunda_selling_stand.h"
#include "game/world/stands/selling_stand.h"
#include "services/events/land_event_handler.h"

namespace Game {

void OnStandWorker::Describe(Fields& fields) {
    fields.Status("isBought", _isBought);
}

void OnStandWorker::OnCreate() {
    _characterModelHandler = GetObject().GetInChildren<CharacterModelHandler>(Search::IncludeInactive);
}

NavAgent& OnStandWorker::NavMeshAgent() {
    return GetObject().Require<NavAgent>();
}

CharacterModelHandler& OnStandWorker::GetCharacterModelHandler() {
    if (!_characterModelHandler)
        throw ContentError(GetObject().Path() + ": an operator needs a CharacterModelHandler below it");
    return *_characterModelHandler;
}

IOnStandPlace& OnStandWorker::RequireStand() const {
    IOnStandPlace* stand = Stand();
    if (!stand || !stand->OnStandPlace())
        throw ContentError(GetObject().Path() + ": an operator needs a stand with an operator spot");
    return *stand;
}

void OnStandWorker::GoToTargetWorkerPlace() {
    // Checked before anything changes, so a missing stand or spot throws while the worker is still
    // untouched.
    IOnStandPlace& stand = RequireStand();
    GetObject().SetParent(nullptr);
    // This arms `OnUpdate`, which does nothing for a worker still waiting to be hired.
    _isBought = true;
    _targetTransform = stand.OnStandPlace()->GetTransform();
    NavMeshAgent().SetDestination(_targetTransform->Position());
}

void OnStandWorker::TeleportToTargetWorkerPlace() {
    IOnStandPlace& stand = RequireStand();
    // The agent is switched off first so that it does not steer the object while it is being
    // placed. `_isBought` stays false on this path, so `OnUpdate` cannot arrive a second time, and
    // `OnWorkerArrived` is not raised.
    NavMeshAgent().SetEnabled(false);
    GetObject().SetParent(nullptr);
    _targetTransform = stand.OnStandPlace()->GetTransform();
    Arrive();
}

void OnStandWorker::SendBuyEvent(const ZoneData& zoneData) {
    const Ref<BrindelleEvents::LandEventHandler> events = BrindelleEvents::LandEventHandler::Instance();
    if (events && events->HasSenders())
        events->GetCharacterEventSender().SendCashierBuyEvent(zoneData.zoneID, zoneData.zoneCost);
}

void OnStandWorker::ShowMovement(float value) {
    if (auto* animation = GetCharacterModelHandler().CurrentModelAnimationHandler())
        animation->SetMovementFloat(value);
}

void OnStandWorker::OnUpdate() {
    if (!_isBought)
        return;
    NavAgent& agent = NavMeshAgent();
    ShowMovement(glm::length(agent.Velocity()));
    // The limit is a squared distance: 0.3 means within about 0.55 metres of the stand point. The
    // agent heads for the spot itself, 0.35 further back, and `Arrive` closes the remaining gap.
    if (SquaredDistance(GetObject().Position(), StandPoint(*_targetTransform)) >= kArrivalDistanceSquared)
        return;
    agent.isStopped = true;
    agent.SetEnabled(false);
    Arrive();
    // Raised after `Arrive`, so listeners find the model already in the stand's hands.
    OnWorkerArrived(*Stand());
}

void OnStandWorker::Arrive() {
    GetObject().SetPosition(StandPoint(*_targetTransform));
    GetObject().SetRotation(_targetTransform->Rotation());
    // The walk animation is set to rest before the handover, because no later `OnUpdate` of this
    // component will do it.
    ShowMovement(0);
    Stand()->WorkerArrived(GetCharacterModelHandler());
    Destroy();
}

template <class StandType>
void StandOperator<StandType>::Describe(Fields& fields) {
    OnStandWorker::Describe(fields);
    fields("targetSellingStand", targetSellingStand);
}

template <class StandType>
IOnStandPlace* StandOperator<StandType>::Stand() const {
    return targetSellingStand.Get();
}

// The template's members are defined in this source file, so each stand type needs its
// instantiation here; an operator for a new type would fail to link without one.
template class StandOperator<SellingStand>;
template class StandOperator<CrundaSellingStand>;
template class StandOperator<IcecreamConverter>;
template class StandOperator<CrundashakeConverter>;

void MachineStandWorker::Initialize(IOnStandPlace& owner) {
    _owner = &owner;
    // Looked up here as well, so the handover does not depend on `OnCreate` having run. Without a
    // model handler below the object, the next line throws a `ContentError`.
    _characterModelHandler = GetObject().GetInChildren<CharacterModelHandler>(Search::IncludeInactive);
    owner.WorkerArrived(GetCharacterModelHandler());
    Destroy();
}

} // namespace Game
