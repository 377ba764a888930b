/*
 * Keeps the number of pieces on a land in step with its dusting progress. Each change of progress
 * gives the manager a target count, and it asks its producers in rotation until its own tally
 * reaches that target. A producer counts the piece at once, then starts a routine that looks for a
 * free spot by raycast and drops a pooled piece there. Connect must run first, since it hands each
 * producer the dust plane and the dust producer. When cleaning completes, or the robot ends its
 * first phase, the tallies return to zero and the remaining pieces shrink away into the pool.
 */
#include "game/customers/cleaning/trash.h"

#include "engine/content/fields.h"
#include "engine/models/model_renderer.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/buildings/building.h"
#include "game/customers/cleaning/cleaning_robot.h"
#include "game/customers/cleaning/dust_producer.h"
#include "platform/log.h"

#include <cmath>
#include <numbers>

namespace Game {
namespace {

constexpr int kInstantTries = 5;
constexpr float kPulledScale = 0.5f;
constexpr float kPulledSeconds = 0.32f;
constexpr float kCleanedSeconds = 0.3f;
constexpr const char* kNoDustPlane = "Target object is not assigned.";
constexpr const char* kNoMesh = "Target object does not have a MeshRenderer component.";

} // namespace

void DroppedTrashContainer::Describe(Fields& fields) {
    fields("droppedTrash", droppedTrash)("count", count);
}

// Producers

void TrashProducer::Describe(Fields& fields) {
    fields("isActive", isActive)("localSpawnLimit", localSpawnLimit)("verticalOffset", _verticalOffset);
    fields("raycastHeight", _raycastHeight)("droppedTrashContainers", _droppedTrashContainers);
    fields.Status("spawnedTrashCount", spawnedTrashCount);
    if (_droppedTrashContainers.empty())
        fields.Fail("a trash producer needs at least one of \"droppedTrashContainers\"");
}

void TrashProducer::Initialize(EnvironmentTrashManager& manager) {
    _environmentTrashManager = manager;
    _dustPlane = manager.dustPlane;
    _dustProducer = manager.Producer();
    _spawnedTrashCounts.clear();
    // The tally runs parallel to the authored list: entry i counts the uses of container i, and
    // PickDroppedTrash reads both with the same index.
    for (const DroppedTrashContainer& container : _droppedTrashContainers)
        _spawnedTrashCounts.push_back({container.droppedTrash, 0});
}

bool TrashProducer::ProduceTrash() {
    if (!CanProduceTrash())
        return false;
    // Counted before the piece exists, because the ray may need several frames to find a spot.
    // Several requests in one frame therefore still respect localSpawnLimit.
    ++spawnedTrashCount;
    Start(RaycastDown());
    return true;
}

bool TrashProducer::ProduceInstantTrash() {
    if (!CanProduceTrash())
        return false;
    ++spawnedTrashCount;
    Start(InstantRaycastDown());
    return true;
}

// Zone triggers and the trash itself let the ray through: only something solid can catch a piece.
std::optional<Vec3> TrashProducer::HitDustPlane(Vec3 from) const {
    if (!_dustPlane)
        return std::nullopt;
    const std::vector<RaycastHit> hits = Physics::RaycastAll(from, -kUp);
    std::size_t tested = 0;
    // The first solid hit in the list decides, so the hits must run from nearest to farthest for a
    // roof to shield the plane beneath it.
    for (const RaycastHit& hit : hits) {
        // Skipped triggers use up this limit too: with ten of them ahead of the plane, the
        // eleventh hit is not looked at and no point is found.
        if (++tested > kMaxHits)
            break;
        if (!hit.collider || hit.collider->IsTrigger())
            continue;
        if (&hit.collider->GetObject() == _dustPlane.Get())
            return hit.point;
        // Something solid other than the plane was met first, so this spot is covered and the
        // caller has to try another.
        return std::nullopt;
    }
    return std::nullopt;
}

// Makes one try a frame with a new random point each time, until a ray reaches the plane or
// dusting ends.
Routine TrashProducer::RaycastDown() {
    for (;;) {
        const Vec3 from = PickRandomRaycastPoint();
        // Tested on every try, so a search that outlasts the dusting ends without dropping a piece
        // on a land that is being cleaned.
        if (_dustProducer && !_dustProducer->isDusting)
            co_return;
        if (const std::optional<Vec3> point = HitDustPlane(from)) {
            SpawnTrash(*point);
            co_return;
        }
        co_await NextFrame();
    }
}

// A land restored dusty lays its trash while it is still being wired, before its colliders are in the physics
// world: the tries wait for the first frame.
Routine TrashProducer::InstantRaycastDown() {
    co_await NextFrame();
    // All tries run within the same frame, and after the last miss the piece is given up. Unlike
    // RaycastDown, this does not ask whether dusting is under way.
    for (int attempt = 0; attempt < kInstantTries; ++attempt) {
        if (const std::optional<Vec3> point = HitDustPlane(PickRandomRaycastPoint())) {
            SpawnInstantTrash(*point);
            break;
        }
    }
}

// Draws a container weighted by what is left of its allowance: each remaining use adds its index
// once. With allowances 3 and 2 and one use of the first, the list is 0, 0, 1, 1, so both are
// equally likely.
DroppedTrash& TrashProducer::PickDroppedTrash() {
    _possibleTrashIndexes.clear();
    for (std::size_t index = 0; index < _droppedTrashContainers.size(); ++index)
        for (int left = _droppedTrashContainers[index].count - _spawnedTrashCounts[index].count; left > 0; --left)
            _possibleTrashIndexes.push_back(static_cast<int>(index));
    std::size_t chosen = 0;
    if (!_possibleTrashIndexes.empty()) {
        chosen = static_cast<std::size_t>(
            _possibleTrashIndexes[Random::Range(0, static_cast<int>(_possibleTrashIndexes.size()))]);
        ++_spawnedTrashCounts[chosen].count;
    } else {
        // Every allowance is used up, so any container may serve, with equal chance and without
        // being tallied. This needs a non-empty list, which Describe insists on.
        chosen = static_cast<std::size_t>(Random::Range(0, static_cast<int>(_droppedTrashContainers.size())));
    }
    Object* parent = _environmentTrashManager ? &_environmentTrashManager->GetObject() : nullptr;
    return Pool::Spawn(_droppedTrashContainers[chosen].droppedTrash, parent);
}

void TrashProducer::SpawnTrash(Vec3 hitPoint) {
    DroppedTrash& piece = PickDroppedTrash();
    // Recorded before it lands, so that a reset also reaches a piece still in the air.
    _spawnedTrashes.emplace_back(piece);
    piece.OnSpawned();
    piece.Drop(hitPoint + kUp * _verticalOffset);
}

void TrashProducer::SpawnInstantTrash(Vec3 hitPoint) {
    DroppedTrash& piece = PickDroppedTrash();
    _spawnedTrashes.emplace_back(piece);
    piece.OnSpawned();
    piece.InstantDrop(hitPoint + kUp * _verticalOffset);
}

void TrashProducer::ResetProducedTrashes() {
    // Inactive pieces have already gone back to the pool and are passed over; Cleaned itself
    // ignores those on their way into the vacuum.
    for (const Ref<DroppedTrash>& piece : _spawnedTrashes)
        if (piece && piece->GetObject().IsActive())
            piece->Cleaned();
    for (DroppedTrashContainer& used : _spawnedTrashCounts)
        used.count = 0;
    _spawnedTrashes.clear();
    spawnedTrashCount = 0;
}

void RangeBoundedTrashProducer::Describe(Fields& fields) {
    TrashProducer::Describe(fields);
    fields("localPosition", _localPosition)("radius", _radius)("innerRadius", _innerRadius);
}

Vec3 RangeBoundedTrashProducer::PickRandomRaycastPoint() {
    const Vec3 center = GetObject().ToWorld(_localPosition);
    Vec2 direction(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
    const float length = glm::length(direction);
    // A draw of exactly (0, 0) has no direction; it stays zero and the ray falls from the centre
    // instead of dividing by zero.
    direction = length > 0 ? direction / length : Vec2(0);
    // The distance is even along the radius, not over the area, so pieces lie denser toward the
    // middle: with radii 0 and 5, half fall within 2.5, a quarter of the surface.
    const float distance = Random::Range(_innerRadius, _radius);
    return center + Vec3(direction.x, 0, direction.y) * distance;
}

// The building's state replaces the authored isActive. Without a building among the parents, the
// authored value stands.
void BuildingTrashProducer::Initialize(EnvironmentTrashManager& manager) {
    RangeBoundedTrashProducer::Initialize(manager);
    _building = GetObject().GetInParents<Building>();
    if (!_building)
        return;
    isActive = _building->IsUnlocked();
    // A locked building switches the producer on when it opens, and the handler then removes
    // itself, as it is needed only once.
    if (!isActive)
        _building->onUnlocked.Subscribe(this, [this](Building& building) {
            isActive = true;
            building.onUnlocked.Unsubscribe(this);
        });
}

void MeshBoundedTrashProducer::Initialize(EnvironmentTrashManager& manager) {
    TrashProducer::Initialize(manager);
    const ModelRenderer* renderer = GetObject().Get<ModelRenderer>();
    if (!renderer) {
        Platform::Log::Error(kNoMesh);
        // Bounds of no size at the object's own position keep the producer usable: its rays all
        // fall from above that one point.
        _meshBounds = Bounds{GetObject().Position(), GetObject().Position()};
        return;
    }
    // Taken once, in world space, so a model that moves later does not take its spawn area along.
    _meshBounds = renderer->WorldBounds();
}

Vec3 MeshBoundedTrashProducer::PickRandomRaycastPoint() {
    const Vec3 center = _meshBounds.Center();
    const Vec3 extents = _meshBounds.Size() / 2.0f;
    // The height is a world height here, whereas the ring producer casts from the height of its
    // local position.
    return {Random::Range(center.x - extents.x, center.x + extents.x), _raycastHeight,
            Random::Range(center.z - extents.z, center.z + extents.z)};
}

// The manager

void EnvironmentTrashManager::Describe(Fields& fields) {
    fields("dustPlane", dustPlane)("maxItemCount", maxItemCount);
    fields.Status("spawnedGarbageCount", _spawnedGarbageCount)
        .Status("producers", static_cast<int>(_trashProducers.size()))
        .Status("lying", LyingCount());
}

int EnvironmentTrashManager::LyingCount() const {
    int lying = 0;
    for (const Ref<TrashProducer>& producer : _trashProducers)
        if (producer)
            for (const Ref<DroppedTrash>& piece : producer->SpawnedTrashes())
                lying += piece && piece->GetObject().IsActive() && !piece->isPulled ? 1 : 0;
    return lying;
}

void EnvironmentTrashManager::Initialize(DustProducer& producer) {
    if (!dustPlane) {
        Platform::Log::Error(kNoDustPlane);
        return;
    }
    std::vector<TrashProducer*> producers;
    // Producers on inactive objects are taken as well, so an area that is shown later needs no
    // connecting of its own.
    for (TrashProducer* found : FindAll<TrashProducer>(Search::IncludeInactive))
        if (!dynamic_cast<ITutorialTrashProducer*>(found))
            producers.push_back(found);
    Connect(producer, std::move(producers));
    GetMaxItemCount();
}

void EnvironmentTrashManager::Connect(DustProducer& producer, std::vector<TrashProducer*> producers) {
    // Set before the loop below, because each producer's Initialize reads it back through
    // Producer().
    _dustProducer = producer;
    _autoCleaner = producer.AutoCleaner();
    if (_autoCleaner)
        _autoCleaner->OnFirstCleaningPhaseCompleted().Subscribe(this, &EnvironmentTrashManager::CleanDroppedTrashes);
    producer.onDustingProgressChanged.Subscribe(this, &EnvironmentTrashManager::TryGeneratingTrash);
    producer.onCleaningCompleted.Subscribe(this, &EnvironmentTrashManager::CleanDroppedTrashes);
    _trashProducers.clear();
    for (TrashProducer* found : producers) {
        _trashProducers.emplace_back(*found);
        found->Initialize(*this);
    }
}

void EnvironmentTrashManager::GetMaxItemCount() {
    if (_dustProducer)
        maxItemCount = CleaningLevelConfigsOf(&_dustProducer->cleaningMapConfigs, CurrentLandRecordLevel())
                           .maximumProducedThrashCount;
}

void EnvironmentTrashManager::TryGeneratingTrash(float progress) {
    // Progress runs down from 100 as dust gathers, and the result is a total for the cycle, not an
    // increase. With a maximum of 200, progress 75 gives 50 pieces and progress 0 gives 200. If
    // progress rises again, the target drops below the tally and nothing is produced.
    Produce(static_cast<int>(std::floor((1 - progress / 100) * static_cast<float>(maxItemCount))), false);
}

void EnvironmentTrashManager::ProduceInstantTrash() {
    GetMaxItemCount();
    Produce(maxItemCount, true);
}

void EnvironmentTrashManager::Produce(int target, bool isInstant) {
    // The tally counts requests in this cycle, not pieces on the ground, so vacuumed pieces are
    // not replaced before the next reset. When no producer can take a piece the loop ends, and the
    // next change of progress tries again.
    while (_spawnedGarbageCount < target) {
        TrashProducer* producer = TryGetTrashProducer();
        if (!producer || !(isInstant ? producer->ProduceInstantTrash() : producer->ProduceTrash()))
            return;
        ++_spawnedGarbageCount;
    }
}

TrashProducer* EnvironmentTrashManager::TryGetTrashProducer() {
    const int count = static_cast<int>(_trashProducers.size());
    for (int tried = 0; tried < count; ++tried) {
        // Advancing before the test starts the search after the producer asked last: with three
        // producers and last index 0, the order is 1, 2, 0. An empty list skips the loop, so the
        // modulo never sees zero.
        _lastTrashProducerIndex = (_lastTrashProducerIndex + 1) % count;
        TrashProducer* producer = _trashProducers[_lastTrashProducerIndex].Get();
        if (producer && producer->isActive && producer->CanProduceTrash())
            return producer;
    }
    return nullptr;
}

void EnvironmentTrashManager::CleanDroppedTrashes() {
    GetMaxItemCount();
    // The manager's tally and the producers' own must be cleared together; otherwise producers at
    // their limit would refuse the next cycle's pieces.
    _spawnedGarbageCount = 0;
    for (const Ref<TrashProducer>& producer : _trashProducers)
        if (producer)
            producer->ResetProducedTrashes();
}

void TutorialTrashManager::Initialize(DustProducer& producer) {
    if (!dustPlane) {
        Platform::Log::Error(kNoDustPlane);
        return;
    }
    Connect(producer, GetObject().GetAllInChildren<TrashProducer>(Search::IncludeInactive));
}

// Pieces

void DroppedTrash::Describe(Fields& fields) {
    fields("leafModels", _leafModels)("a", _a)("b", _b)("revolutions", _revolutions)("duration", _duration);
    fields("droppedHeight", _droppedHeight)("rotationSpeed", _rotationSpeed);
    fields.Status("isPulled", isPulled);
}

// A pooled piece returns with the shrunken scale and the pulled flag of its last use. InstantDrop
// relies on the full scale set here, while Drop starts again from zero.
void DroppedTrash::OnSpawned() {
    GetObject().SetLocalScale(Vec3(1));
    isPulled = false;
}

void DroppedTrash::ShowRandomModel() {
    GetObject().SetRotation(FromEuler(Vec3(0, static_cast<float>(Random::Range(0, 360)), 0)));
    for (const Ref<Object>& model : _leafModels)
        if (model)
            model->SetActive(false);
    if (!_leafModels.empty())
        if (const Ref<Object>& shown = _leafModels[Random::Range(0, static_cast<int>(_leafModels.size()))])
            shown->SetActive(true);
}

void DroppedTrash::Drop(Vec3 targetPosition) {
    ShowRandomModel();
    // An earlier spiral must stop first, or two routines would move the same piece.
    KillMotion();
    GetObject().SetPosition(SpiralPoint(targetPosition, 0));
    GetObject().SetLocalScale(Vec3(0));
    _motion = Start(Spiral(targetPosition));
}

void DroppedTrash::InstantDrop(Vec3 targetPosition) {
    ShowRandomModel();
    KillMotion();
    GetObject().SetPosition(targetPosition);
}

void DroppedTrash::KillMotion() {
    _motion.Stop();
}

// Winds inward while sinking. With the default values, t = 0 gives an angle of 3π, a radius of
// about 1.88 and a height of 3; t = 0.5 halves all three; t = 1 ends on the target, or _a beside
// it along x when _a is not zero.
Vec3 DroppedTrash::SpiralPoint(Vec3 target, float t) const {
    const float angle = _revolutions * 2 * std::numbers::pi_v<float> * (1 - t);
    const float radius = _a + _b * angle;
    return {target.x + radius * std::cos(angle), target.y + (1 - t) * _droppedHeight,
            target.z + radius * std::sin(angle)};
}

Routine DroppedTrash::Spiral(Vec3 target) {
    float elapsed = 0;
    while (elapsed < _duration) {
        elapsed += Time::Delta();
        // Capped at 1 so that the last step lands exactly on the end point, however long the frame
        // was. The duration must be above zero, or the loop never runs and the piece stays at
        // scale zero.
        const float t = std::min(elapsed / _duration, 1.0f);
        GetObject().SetPosition(SpiralPoint(target, t));
        // Grows fast at first and then slowly: halfway through the fall the piece is already at
        // 0.875 of its size.
        const float grown = 1 - std::pow(1 - t, 3.0f);
        GetObject().SetLocalScale(Vec3(grown));
        GetObject().SetRotation(GetObject().Rotation() * FromEuler(Vec3(0, _rotationSpeed * Time::Delta(), 0)));
        co_await NextFrame();
    }
}

void DroppedTrash::PulledByCleaner(Object& target) {
    // The spiral writes position and scale every frame and would fight the tweens below.
    KillMotion();
    isPulled = true;
    Tweens::Kill(GetObject());
    Tweens::Scale(GetObject(), kPulledScale, kPulledSeconds).Ease(Ease::InBack);
    // Aims at where the target stands now and does not follow it afterwards. The piece returns to
    // the pool when the move ends.
    Tweens::Move(GetObject(), target.Position(), kPulledSeconds).Ease(Ease::InCubic).OnComplete(this, [this] {
        Pool::Despawn(GetObject());
    });
}

void DroppedTrash::Cleaned() {
    // The flag also marks a piece that is already shrinking, so a second call cannot start another
    // tween and despawn.
    if (isPulled)
        return;
    isPulled = true;
    KillMotion();
    Tweens::Kill(GetObject());
    Tweens::Scale(GetObject(), 0, kCleanedSeconds).Ease(Ease::InQuad).OnComplete(this, [this] {
        Pool::Despawn(GetObject());
    });
}

} // namespace Game
