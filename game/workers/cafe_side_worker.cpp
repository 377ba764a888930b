#include "game/workers/cafe_side_worker.h"

#include "engine/content/fields.h"
#include "engine/navigation/nav_agent.h"
#include "framework/idle/characters/character_model_handler.h"
#include "framework/idle/economy/items.h"
#include "game/workers/cafe_tasks.h"
#include "game/workers/worker_manager.h"
#include "services/events/land_event_handler.h"

namespace Game {
namespace {

constexpr float kWalkInSpeed = 3;

std::optional<Vec3> PointOf(const Ref<Object>& object) {
    return object ? std::optional(object->Position()) : std::nullopt;
}

} // namespace

void CafeSideWorker::Initialize() {
    Worker::Initialize();
    if (_garbageTask)
        return;
    RegisterTask<CarryChocolateToSellingStand>(WorkerTaskNames::kChocolateToSellingStand);
    RegisterTask<NullTask>(WorkerTaskNames::kNone, PointOf(Manager().cafeIdleSpot));
    _garbageTask = &RegisterTask<CarryGarbage>(WorkerTaskNames::kGarbage);
    RegisterTask<CarryChocolateToMilkshakeMachine>(WorkerTaskNames::kChocolateToMilkshakeMaker);
    RegisterTask<CarryMilkshakeToSellingStand>(WorkerTaskNames::kMilkshakeToSellingStand);
}

void CafeSideWorker::RequestingTask() {
    if (_garbageTask)
        _garbageTask->ReleaseClaim();
}

void CafeSideWorkerFromGenericDropZone::Describe(Fields& fields) {
    CafeSideWorker::Describe(fields);
    fields("upgradePanelButton", _zoneHire.upgradePanelButton);
}

void CafeSideWorkerFromGenericDropZone::SetWorkerManagerReference(WorkerManager& manager) {
    Bind(manager);
    _zoneHire.Bind(*this, [this] { OnZoneBought(); });
}

CharacterModelHandler& CafeSideWorkerFromGenericDropZone::GetCharacterModelHandler() {
    CharacterModelHandler* models = CharacterProps().ModelHandler();
    if (!models)
        throw ContentError(GetObject().Path() + ": a zone worker needs a CharacterModelHandler");
    return *models;
}

void CafeSideWorkerFromGenericDropZone::SetToAvailableState() {
    workerState = WorkerState::Inactive;
    Agent().speed = kWalkInSpeed;
}

void CafeSideWorkerFromGenericDropZone::SendBuyEvent(const ZoneData& /*zoneData*/) {
    const Ref<BrindelleEvents::LandEventHandler> events = BrindelleEvents::LandEventHandler::Instance();
    if (events && events->HasSenders())
        events->GetCharacterEventSender().SendCharacterHireEvent(CharacterProps().GetCharacterItem().id, 1,
                                                                 CostType::Currency);
}

void CafeSideWorkerFromGenericDropZone::OnZoneBought() {
    _zoneHire.Hire(*this, UpgradePanelTypes::Cafe, false);
}

void CafeSideWorkerFromGenericDropZone::MoneyDropZoneBoughtFromPanel() {
    _zoneHire.Hire(*this, UpgradePanelTypes::Cafe, true);
}

} // namespace Game
