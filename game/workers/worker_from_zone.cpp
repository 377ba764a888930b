#include "game/workers/worker_from_zone.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/scenes.h"
#include "framework/idle/characters/character_model_handler.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/items.h"
#include "framework/idle/economy/records.h"
#include "framework/idle/upgrades/upgrade_links.h"
#include "game/workers/worker.h"
#include "services/events/land_event_handler.h"

namespace Game {
namespace {

constexpr int kFirstHire = 1;

const BrindelleEvents::CharacterEventSender* Sender() {
    const Ref<BrindelleEvents::LandEventHandler> events = BrindelleEvents::LandEventHandler::Instance();
    return events && events->HasSenders() ? &events->GetCharacterEventSender() : nullptr;
}

} // namespace

// The upgrade list's own, so that its hire rows refresh on every zone hire.
Event<>& IWorkerFromZone::onWorkerBought() {
    return Shared<UpgradeLinks>().onWorkerBought;
}

void SendInitialEvents(const CharacterItem& item) {
    const auto* sender = Sender();
    if (!sender)
        return;
    for (const CharacterUpgradeType type :
         {CharacterUpgradeType::back_capacity, CharacterUpgradeType::front_capacity, CharacterUpgradeType::speed})
        if (item.upgrades.contains(type))
            sender->SendCharacterUpgradeEvent(item.id, type, 0, CostType::Free);
}

void SendHireEvent(const CharacterItem& item) {
    if (const auto* sender = Sender())
        sender->SendCharacterHireEvent(item.id, kFirstHire, CostType::Currency);
}

CharacterModelHandler& RequireModelHandler(Worker& worker) {
    // A zone may walk its worker in before the manager has bound it, when the land opens from a save.
    CharacterModelHandler* models =
        worker.IsBound() ? worker.CharacterProps().ModelHandler()
                         : worker.GetObject().GetInChildren<CharacterModelHandler>(Search::IncludeInactive);
    if (!models)
        throw ContentError(worker.GetObject().Path() + ": a zone worker needs a CharacterModelHandler");
    return *models;
}

bool ZoneHire::Bind(Worker& worker, std::function<void()> onZoneBought) {
    _zone = worker.GetObject().GetInParents<WorkerHireMeGenericDropZone>();
    if (!_zone)
        throw ContentError(worker.GetObject().Path() + ": a zone worker must stand below its hire zone");
    worker.Agent().avoidance = Avoidance::None;
    // Unnamed, it is the land's own: the one button of the scene that opens the upgrade list.
    if (!upgradePanelButton)
        upgradePanelButton = FindFirst<UpgradePanelButton>(Search::IncludeInactive);
    if (_zone->IsUnlocked())
        return true;
    if (_subscription == SubscriptionId::None)
        _subscription = _zone->onMoneyDropZoneBought.Subscribe(&worker, [onZoneBought] { onZoneBought(); });
    return false;
}

void ZoneHire::Hire(Worker& worker, UpgradePanelTypes panel, bool isFromPanel) {
    const CharacterItem& item = worker.CharacterProps().GetCharacterItem();
    if (const auto* sender = Sender())
        sender->SendFirstCharacterHireEvent(
            item.id, kFirstHire, isFromPanel ? EventCategory::PopUp : EventCategory::Zone, CostType::Currency);
    if (upgradePanelButton)
        upgradePanelButton->MakePanelAvailable(panel);
    worker.GetObject().SetParent(nullptr);
    // Hired during its walk-in, the zone never tells it that it has arrived: it must start working here.
    worker.workerState = WorkerState::Idle;
    worker.OnHired();
    worker.CharacterProps().PersistData().buyCount += 1;
    _zone->HideZone(IWorkerFromZone::kZoneHideSeconds, {});
    IWorkerFromZone::onWorkerBought()();
    _zone->onMoneyDropZoneBought.Unsubscribe(_subscription);
    _subscription = SubscriptionId::None;
    SendInitialEvents(item);
    IdleInventory::onSaveRequired()();
}

} // namespace Game
