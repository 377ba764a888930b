// The trash that falls on a land while its dust gathers: leaves and straw, in proportion to the dust, up to a most per
// cycle. The land's trash manager, on the dust object, works out how many pieces should lie and asks its producers in
// turn; each producer is a spawn area that casts a ray down from a point of its own and drops a pooled piece where the
// ray meets the dust plane. Pieces spiral down onto their spot; the vacuum pulls them in, and a clean land shrinks
// away whatever still lies.
#pragma once

#include "engine/content/template.h"
#include "engine/math/bounds.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace VornikStudio {
class Building;
}

namespace Game {

class DroppedTrash;
class DustProducer;
class EnvironmentTrashManager;
class ICleaningRobot;

struct DroppedTrashContainer {
    Template<DroppedTrash> droppedTrash;
    int count = 0; // In the authored list: the most a cycle may use; in the tally: how many it has used.

    void Describe(Fields& fields);
};

class TrashProducer : public Component {
public:
    static constexpr std::size_t kMaxHits = 10;

    bool isActive = true;
    int localSpawnLimit = 50;
    int spawnedTrashCount = 0;

    void Describe(Fields& fields) override;

    virtual void Initialize(EnvironmentTrashManager& manager);
    virtual bool ProduceTrash();
    virtual bool ProduceInstantTrash();
    bool CanProduceTrash() const { return spawnedTrashCount < localSpawnLimit; }
    void ResetProducedTrashes();
    DroppedTrash& PickDroppedTrash();
    virtual void SpawnTrash(Vec3 hitPoint);
    virtual void SpawnInstantTrash(Vec3 hitPoint);

    const std::vector<Ref<DroppedTrash>>& SpawnedTrashes() const { return _spawnedTrashes; }
    const std::vector<DroppedTrashContainer>& SpawnedTrashCounts() const { return _spawnedTrashCounts; }

protected:
    virtual Vec3 PickRandomRaycastPoint() = 0;
    Routine RaycastDown();
    Routine InstantRaycastDown();
    // Where a ray from `from` straight down first meets something solid, when that is the dust plane.
    std::optional<Vec3> HitDustPlane(Vec3 from) const;

    float _verticalOffset = 0;
    float _raycastHeight = 10;
    std::vector<DroppedTrashContainer> _droppedTrashContainers;
    std::vector<DroppedTrashContainer> _spawnedTrashCounts;
    Ref<EnvironmentTrashManager> _environmentTrashManager;
    Ref<Object> _dustPlane;
    Ref<DustProducer> _dustProducer;
    std::vector<Ref<DroppedTrash>> _spawnedTrashes;
    std::vector<int> _possibleTrashIndexes;
};

// Anywhere in a ring round a point of its own.
class RangeBoundedTrashProducer : public TrashProducer {
public:
    void Describe(Fields& fields) override;

protected:
    Vec3 PickRandomRaycastPoint() override;

    Vec3 _localPosition{0, 10, 0};
    float _radius = 5;
    float _innerRadius = 0;
};

// The ring round a building, once the building is open.
class BuildingTrashProducer : public RangeBoundedTrashProducer {
public:
    void Initialize(EnvironmentTrashManager& manager) override;

private:
    Ref<Building> _building;
};

// Over the bounds of its own model, from a fixed height.
class MeshBoundedTrashProducer : public TrashProducer {
public:
    void Initialize(EnvironmentTrashManager& manager) override;

protected:
    Vec3 PickRandomRaycastPoint() override;

    Bounds _meshBounds;
};

// Marks the producers that only a tutorial's own manager asks.
class ITutorialTrashProducer {
public:
    virtual ~ITutorialTrashProducer() = default;
};

class TutorialTrashProducer : public MeshBoundedTrashProducer, public ITutorialTrashProducer {};

class EnvironmentTrashManager : public Component {
public:
    Ref<Object> dustPlane;
    int maxItemCount = 200;

    void Describe(Fields& fields) override;

    virtual void Initialize(DustProducer& producer);
    virtual void GetMaxItemCount();
    void TryGeneratingTrash(float progress);
    void ProduceInstantTrash();
    void CleanDroppedTrashes();
    TrashProducer* TryGetTrashProducer();

    DustProducer* Producer() const { return _dustProducer.Get(); }
    int SpawnedGarbageCount() const { return _spawnedGarbageCount; }
    int LyingCount() const; // Pieces on the ground, neither sucked in nor shrinking away.
    const std::vector<Ref<TrashProducer>>& TrashProducers() const { return _trashProducers; }

protected:
    // Listens to the producer and the robot, and takes `producers`.
    void Connect(DustProducer& producer, std::vector<TrashProducer*> producers);
    void Produce(int target, bool isInstant);

    Ref<DustProducer> _dustProducer;
    Ref<ICleaningRobot> _autoCleaner;
    std::vector<Ref<TrashProducer>> _trashProducers;
    int _spawnedGarbageCount = 0;
    int _lastTrashProducerIndex = 0;
};

// A tutorial area's own trash: only its own producers, and the authored most.
class TutorialTrashManager : public EnvironmentTrashManager {
public:
    void Initialize(DustProducer& producer) override;
    void GetMaxItemCount() override {}
};

// A piece of trash. It spirals down onto its spot as a leaf does, and is sucked in or shrinks away.
class DroppedTrash : public Component {
public:
    bool isPulled = false;

    void Describe(Fields& fields) override;

    virtual void Drop(Vec3 targetPosition);
    virtual void InstantDrop(Vec3 targetPosition);
    virtual void OnSpawned();
    virtual void KillMotion();
    void PulledByCleaner(Object& target);
    void Cleaned();

    // Where the spiral stands at `t`, 0 to 1, round `target`.
    Vec3 SpiralPoint(Vec3 target, float t) const;

private:
    Routine Spiral(Vec3 target);
    void ShowRandomModel();

    std::vector<Ref<Object>> _leafModels;
    float _a = 0;
    float _b = 0.2f;
    float _revolutions = 1.5f;
    float _duration = 3;
    float _droppedHeight = 3;
    float _rotationSpeed = 60; // Degrees a second.
    RoutineHandle _motion;
};

class LeafTrash : public DroppedTrash {};
class StrawTrash : public DroppedTrash {};

} // namespace Game
