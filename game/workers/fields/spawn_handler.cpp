/*
 * Throws a field's goods out as the cutting advances and asks for regrowth when they have been
 * collected. Progress events reach `OnProgressMade`, which launches an item when the next step is
 * reached; after landing, the item reports its pick-up to `OnCollectablePickedUp`. Two pieces of
 * state drive the cycle: the count of goods thrown, which grows until the regrowth event resets
 * it, and the list of goods lying out, which shrinks with each pick-up.
 */
#include "game/workers/fields/spawn_handler.h"

#include "engine/content/fields.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "game/workers/fields/collectable_field.h"
#include "game/workers/fields/field_progress_handler.h"
#include "game/world/items/collectable_item.h"

namespace Game {
namespace {

constexpr int kMaxTurnDegrees = 30; // Goods land behind the cutter, fanned out this far to either side.
constexpr float kLandingSearchMetres = 3;

} // namespace

void FieldData::Describe(Fields& fields) {
    fields.Required("targetSpawnCount", targetSpawnCount).Required("collectableTemplate", collectableTemplate);
    // `IsStepReached` divides by this count, so zero is refused when the content is read.
    if (fields.IsReading() && targetSpawnCount < 1)
        fields.Fail("targetSpawnCount must be at least 1");
}

void SpawnHandler::Describe(Fields& fields) {
    fields.Required("fieldData", fieldData).Status("currentSpawnCount", _currentSpawnCount);
}

int SpawnHandler::TargetSpawnCount() const {
    return fieldData->targetSpawnCount;
}

Template<> SpawnHandler::GetCollectableTemplate() {
    return fieldData->collectableTemplate;
}

CollectableItem* SpawnHandler::TryGetCollectableItem() const {
    if (spawnedCollectableObject.empty())
        return nullptr;
    return Random::Pick(spawnedCollectableObject).Get();
}

void SpawnHandler::DestroySpawnedCollectables() {
    for (const Ref<CollectableItem>& item : spawnedCollectableObject)
        if (item)
            item->onPickedUp.Clear();
    spawnedCollectableObject.clear();
}

void FieldSpawnHandler::Initialize(CollectableField& field, FieldProgressHandler& progressHandler) {
    collectableField = field;
    fieldProgressHandler = &progressHandler;
    // Both subscriptions are registered under the field but capture this handler, so the handler
    // must live as long as they do.
    progressHandler.onProgressChanged.Subscribe(
        &field, [this](Vec3 position, Vec3 forward, float progress) { OnProgressMade(position, forward, progress); });
    progressHandler.onGrassFieldRegrow.Subscribe(&field, [this] { ResetSpawns(); });
}

bool FieldSpawnHandler::IsStepReached(float percentageProgress) const {
    const int target = TargetSpawnCount();
    // With a target of 10 and 3 already thrown, the next step is at 100 / 10 * 4 = 40 percent.
    const float threshold = 100.0f / static_cast<float>(target) * static_cast<float>(_currentSpawnCount + 1);
    const bool isOwing = _currentSpawnCount < target && fieldProgressHandler && fieldProgressHandler->IsCutThrough();
    return percentageProgress >= threshold || isOwing;
}

void FieldSpawnHandler::OnProgressMade(Vec3 position, Vec3 forward, float percentageProgress) {
    if (!IsStepReached(percentageProgress))
        return;
    if (_currentSpawnCount >= TargetSpawnCount()) {
        if (IsReadyToRegrow())
            StartRecovery();
        return;
    }
    // One report throws at most one item. If progress leaps from 5 to 35 percent with a target of
    // 10, the steps at 10, 20 and 30 are served by this report and the two after it.
    Launch(position, forward);
}

void FieldSpawnHandler::Launch(Vec3 position, Vec3 forward) {
    ++_currentSpawnCount;
    auto& item = Pool::Spawn(Template<CollectableItem>(GetCollectableTemplate()), position);
    const Vec3 landing = LandingPoint(item.GetObject().Position(), forward);
    // Asked once and captured, so that launch and landing agree and the item is listed exactly
    // once.
    const bool isListed = IsListedAtLaunch();
    if (isListed)
        spawnedCollectableObject.emplace_back(item);
    // The field may be gone by the time the collectable lands, on a change of land; it then belongs to nobody.
    item.Jump({landing.x, item.GetObject().Position().y, landing.z},
              [this, isListed, item = Ref<CollectableItem>(item), field = collectableField] {
                  // The captured field is tested before any member is touched, because a handler
                  // that is part of its field goes with it and `this` would then dangle.
                  if (!item || !field)
                      return;
                  item->onPickedUp.Subscribe(collectableField.Get(),
                                             [this](ResourceItem& picked) { OnCollectablePickedUp(picked); });
                  if (!isListed)
                      spawnedCollectableObject.push_back(item);
              });
    // The field listens for the pick-up only after the landing, so an item taken in mid-air would
    // go uncounted.
    item.pickable = false;
    onCollectableSpawned();
}

Vec3 FieldSpawnHandler::LandingPoint(Vec3 from, Vec3 forward) const {
    const auto turn = static_cast<float>(Random::Range(-kMaxTurnDegrees, kMaxTurnDegrees));
    // Forward is not normalised, so its length scales the throw. With forward (0, 0, 1), a turn of
    // 0 and the default factor of 2, the probe lies at `from` + (0, 0, -2).
    const Vec3 direction = FromEuler(kUp * turn) * -forward;
    const Vec3 probe = from + direction * ThrowFactor();
    // With no walkable ground near, the unsampled point still gives the goods somewhere to land.
    return Navigation::Sample(probe, kLandingSearchMetres).value_or(probe);
}

void FieldSpawnHandler::OnCollectablePickedUp(ResourceItem& item) {
    // Stacks announce a pick-up, and the item announces it again as it changes state: act on the first only.
    const auto listed = std::ranges::find_if(
        spawnedCollectableObject, [&item](const Ref<CollectableItem>& spawned) { return spawned.Get() == &item; });
    if (listed == spawnedCollectableObject.end())
        return;
    spawnedCollectableObject.erase(listed);
    if (collectableField)
        item.onPickedUp.Unsubscribe(collectableField.Get());
    // An empty list alone is not enough: when 4 of 10 goods are out and all 4 are picked up, the
    // field still owes 6 and must not regrow yet.
    if (IsReadyToRegrow() && _currentSpawnCount >= TargetSpawnCount())
        StartRecovery();
}

void FieldSpawnHandler::StartRecovery() {
    // The routine is started on the field, since this handler is no component and has no `Start`
    // of its own.
    if (collectableField && fieldProgressHandler)
        collectableField->Start(fieldProgressHandler->RecoverField());
}

} // namespace Game
