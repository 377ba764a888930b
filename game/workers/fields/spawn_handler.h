// Turns a field's progress into goods: each time the share cut passes the next of N equal steps, one collectable
// jumps out behind the cutter. Once all N are out and picked up, the field is told to regrow.
#pragma once

#include "engine/content/asset.h"
#include "engine/content/template.h"
#include "engine/scene/object.h"
#include "framework/idle/items/resource_item.h"
#include "game/prelude.h"

namespace Game {

class CollectableField;
class CollectableItem;
class FieldProgressHandler;

// Shared by every field that names it, so a change to it (the first tutorial lowers the count) reaches them all.
class FieldData : public Asset {
public:
    int targetSpawnCount = 10; // What one full cut yields.
    Template<> collectableTemplate;

    void Describe(Fields& fields) override;
};

class SpawnHandler {
public:
    Event<> onCollectableSpawned;

    virtual ~SpawnHandler() = default;

    virtual void Describe(Fields& fields);

    virtual int TargetSpawnCount() const;
    virtual Template<> GetCollectableTemplate();
    virtual void OnCollectablePickedUp(ResourceItem& item) = 0;

    void ResetSpawns() { _currentSpawnCount = 0; }
    // A random one of those lying out, or null.
    CollectableItem* TryGetCollectableItem() const;
    // Lets go of the goods lying out, which stay where they are but no longer count for any field.
    void DestroySpawnedCollectables();

    FieldData& GetFieldData() const { return *fieldData; }
    int CurrentSpawnCount() const { return _currentSpawnCount; }
    const std::vector<Ref<CollectableItem>>& SpawnedCollectableItems() const { return spawnedCollectableObject; }

protected:
    Ref<FieldData> fieldData;
    int _currentSpawnCount = 0;
    std::vector<Ref<CollectableItem>> spawnedCollectableObject;
};

class FieldSpawnHandler : public SpawnHandler {
public:
    void OnCollectablePickedUp(ResourceItem& item) override;
    virtual void Initialize(CollectableField& field, FieldProgressHandler& progressHandler);
    virtual void OnProgressMade(Vec3 position, Vec3 forward, float percentageProgress);

protected:
    // How far behind the cutter a collectable lands, in lengths of the reported forward.
    virtual float ThrowFactor() const { return 2; }
    // Listed as it is thrown, rather than once it has landed.
    virtual bool IsListedAtLaunch() const { return false; }
    // Whether a field that has thrown all it owes may regrow with what still lies out.
    virtual bool IsReadyToRegrow() const { return spawnedCollectableObject.empty(); }

    // The share has passed the next step; a field cut through passes every step it still owes, since float steps of
    // 100 / N may add up to a little more than the 100 that it reads.
    bool IsStepReached(float percentageProgress) const;
    void Launch(Vec3 position, Vec3 forward);
    void StartRecovery();

    FieldProgressHandler* fieldProgressHandler = nullptr;
    Ref<CollectableField> collectableField;

private:
    Vec3 LandingPoint(Vec3 from, Vec3 forward) const;
};

} // namespace Game
