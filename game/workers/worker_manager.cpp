/*
 * Fills the land with the workers hired so far and handles each later purchase. Preparation sets
 * up the task handler, links the hire rows, copies the saved workers from their templates and only
 * then binds the workers found in the scene. A purchase goes to a worker waiting behind its zone,
 * or else makes a copy that is bound on the spot. Bound workers go into one list, which a change
 * of theme walks to dress them again.
 */
#include "game/workers/worker_manager.h"

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/items.h"
#include "framework/idle/economy/records.h"
#include "framework/idle/upgrades/upgrade_links.h"
#include "game/workers/cafe_side_worker.h"
#include "game/workers/farmer_worker.h"
#include "game/workers/worker_from_zone.h"
#include "game/world/naming/unique_name.h"
#include "game/world/zones/money_drop_zone.h"

#include <limits>

namespace Game {
void WorkerManager::Describe(Fields& fields) {
    VornikStudio::WorkerManager::Describe(fields);
    fields("cafeIdleSpot", cafeIdleSpot)("cafeWorkerSpawnPoint", cafeWorkerSpawnPoint)("workersOnScene",
                                                                                       workersOnScene);
    fields("farmIdleSpot", farmIdleSpot)("farmerSpawnPoint", farmerSpawnPoint)("cosmeticTheme", cosmeticTheme);
    fields("workerTaskHandler", _workerTaskHandler);
    fields.Status("spawnedWorkers", static_cast<int>(_spawnedWorkers.size()));
}

void WorkerManager::PrepareCharacters() {
    _workerTaskHandler.Initialize(*this);
    LinkHireRows();
    // The copies made here are not bound yet. InitializeWorkers finds them in the scene and binds
    // them, so it has to run afterwards. The largest int means no cap per kind.
    CreateSavedWorkers(std::numeric_limits<int>::max());
    InitializeWorkers();
}

// The upgrade list's hire row asks only for what the zone has not been paid yet.
void WorkerManager::LinkHireRows() {
    Shared<UpgradeLinks>().paidIntoHireZone = [manager = Ref<WorkerManager>(*this)](const CharacterItem& item) {
        return manager ? manager->PaidIntoHireZone(item) : 0;
    };
}

void WorkerManager::CreateSavedWorkers(int maxPerKind) {
    // With a buy count of 3 and a cap of 2, two copies are made. An item is tested for null ahead
    // of its id, so an empty entry makes none.
    for (const auto& [id, record] : IdleInventory::Characters())
        for (const Ref<CharacterItem>& item : _targetCharacterItems)
            for (int made = 0; item && item->id == id && made < std::min(record->buyCount, maxPerKind); ++made)
                CreateCharacter(*item);
}

void WorkerManager::InitializeWorkers() {
    // Inactive objects are searched too, so a worker that is switched off is bound as well.
    for (IControlledByWorkerManager* controlled : FindAll<IControlledByWorkerManager>(Search::IncludeInactive)) {
        _spawnedWorkers.emplace_back(controlled->ControlledWorker());
        controlled->SetWorkerManagerReference(*this);
        ApplyCosmeticTheme(controlled->ControlledWorker());
    }
}

void WorkerManager::ChangeCosmeticTheme(CosmeticTheme theme) {
    // Stored first, because ApplyCosmeticTheme reads the member and not the argument.
    cosmeticTheme = theme;
    for (const Ref<Worker>& worker : _spawnedWorkers)
        if (worker)
            ApplyCosmeticTheme(*worker);
}

// A worker without a model for the theme keeps the one it wears.
void WorkerManager::ApplyCosmeticTheme(const Worker& worker) const {
    CharacterModelHandler* models = worker.CharacterProps().ModelHandler();
    const CharacterModelTypes type = GetWorkerCosmeticType(cosmeticTheme);
    if (models && models->HasModel(type) && models->CurrentModelType() != type)
        models->ChangeCurrentModelType(type);
}

Worker* WorkerManager::CreateCharacter(CharacterItem& item) {
    if (!item.templateObject)
        return nullptr;
    // The copy goes under the topmost object above the manager, or under the manager itself if it
    // has no parent.
    Object* root = &GetObject();
    while (root->Parent())
        root = root->Parent();
    // Placed before its parts wake, so that its agent starts where it stands.
    Object& made = item.templateObject.Source().Instantiate(root, [this](Object& copy) {
        if (const std::optional<Vec3> place = SpawnPlaceOf(copy.Get<Worker>()))
            copy.SetPosition(*place);
    });
    NameCopy(made, item.templateObject.Source());
    return made.Get<Worker>();
}

std::optional<Vec3> WorkerManager::SpawnPlaceOf(const Worker* worker) const {
    return SpotOf(SpawnPointOf(worker));
}

Ref<Object> WorkerManager::SpawnPointOf(const Worker* worker) const {
    // A null worker fails both casts, so a copy without a Worker part is placed at the café idle
    // spot too.
    if (dynamic_cast<const FarmerWorker*>(worker))
        return farmerSpawnPoint;
    if (dynamic_cast<const CafeSideWorker*>(worker))
        return cafeWorkerSpawnPoint;
    return cafeIdleSpot;
}

void WorkerManager::OnCharacterBuy(CharacterItem& bought) {
    // The purchase is already counted when this runs, so 1 means the first of its kind. From the
    // second on, the zones are not searched.
    if (IdleInventory::GetCharacterData(bought)->buyCount == 1 && HireFromZone(bought))
        return;
    Worker* worker = CreateCharacter(bought);
    if (!worker)
        return;
    // The same wiring that InitializeWorkers gives the workers of the scene, done here for this
    // one copy.
    worker->SetWorkerManagerReference(*this);
    _spawnedWorkers.emplace_back(*worker);
    ApplyCosmeticTheme(*worker);
}

// The first worker of that kind who still waits behind the zone that hires it.
IWorkerFromZone* WorkerManager::WaitingZoneWorker(const CharacterItem& item) const {
    for (const Ref<Worker>& worker : workersOnScene) {
        // An empty entry casts to null and is skipped. IsBound is asked before the zone, whose
        // reference is filled only while the worker is being bound.
        auto* fromZone = dynamic_cast<IWorkerFromZone*>(worker.Get());
        if (fromZone && worker->IsBound() && worker->CharacterProps().GetCharacterItem().id == item.id &&
            !fromZone->HireMeDropZone().IsUnlocked())
            return fromZone;
    }
    return nullptr;
}

int WorkerManager::PaidIntoHireZone(const CharacterItem& item) const {
    IWorkerFromZone* waiting = WaitingZoneWorker(item);
    return waiting ? waiting->HireMeDropZone().GetCost().paidAmount : 0;
}

// The first of a kind bought from the upgrade list is the one already waiting behind its zone, if there is one.
bool WorkerManager::HireFromZone(const CharacterItem& bought) {
    IWorkerFromZone* waiting = WaitingZoneWorker(bought);
    if (!waiting)
        return false;
    MoneyDropZone& zone = waiting->HireMeDropZone();
    zone.MarkBought();
    zone.HideZone(IWorkerFromZone::kZoneHideSeconds, {});
    waiting->MoneyDropZoneBoughtFromPanel();
    --IdleInventory::GetCharacterData(bought)->buyCount;
    return true;
}

} // namespace Game
