// The game's worker manager: it owns the land's task handler, brings back the workers hired in earlier games, wires
// every worker of the scene, and hires a new one when the upgrade list sells a worker kind. A worker that waits
// behind a hire zone is hired in its place rather than duplicated.
#pragma once

#include "framework/idle/characters/worker_manager.h"
#include "game/workers/cosmetic_theme.h"
#include "game/workers/worker_task_handler.h"

namespace Game {

class IWorkerFromZone;
class Worker;

class WorkerManager : public VornikStudio::WorkerManager {
public:
    Ref<Object> cafeIdleSpot; // Also where a worker of another kind is made.
    Ref<Object> cafeWorkerSpawnPoint;
    Ref<Object> farmIdleSpot; // Centre of where idle farmers wait.
    Ref<Object> farmerSpawnPoint;
    std::vector<Ref<Worker>> workersOnScene; // Placed by the designer: the workers behind hire zones.
    CosmeticTheme cosmeticTheme = CosmeticTheme::Default;

    // Its start must follow the wiring of the piles and zones that the workers use.
    int ExecutionOrder() const override { return 50; }
    void Describe(Fields& fields) override;

    void PrepareCharacters() override;
    void OnCharacterBuy(CharacterItem& bought) override;
    virtual Worker* CreateCharacter(CharacterItem& item);
    // Every worker wired so far changes to the theme's model, and so does every worker wired later.
    void ChangeCosmeticTheme(CosmeticTheme theme);

    WorkerTaskHandler& TaskHandler() { return _workerTaskHandler; }
    const std::vector<Ref<Worker>>& SpawnedWorkers() const { return _spawnedWorkers; }

protected:
    // Where a new worker of that kind is made; none leaves it where its template stands.
    virtual std::optional<Vec3> SpawnPlaceOf(const Worker* worker) const;
    // The steps of the preparation, for a land whose manager prepares its own way.
    void LinkHireRows();
    void CreateSavedWorkers(int maxPerKind);
    // Binds every worker of the scene, those behind hire zones included, and dresses it in the theme.
    void InitializeWorkers();

private:
    Ref<Object> SpawnPointOf(const Worker* worker) const;
    bool HireFromZone(const CharacterItem& bought);
    void ApplyCosmeticTheme(const Worker& worker) const;
    // What has been paid into the zone of the worker of that kind who waits for its hire.
    int PaidIntoHireZone(const CharacterItem& item) const;
    IWorkerFromZone* WaitingZoneWorker(const CharacterItem& item) const;

    WorkerTaskHandler _workerTaskHandler;
    std::vector<Ref<Worker>> _spawnedWorkers;
};

} // namespace Game
