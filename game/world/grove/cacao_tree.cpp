/*
 * Runs a tree through a cycle: OnHit takes health and passes the lost share to the spawn handler,
 * which swaps pods on the tree for pooled items; once the last listed item is picked up, the
 * handler calls Recover, and Regrow refills the health and resets the count. Tree and handler
 * refer to each other, so CacaoTree::Initialize must run before the first blow, and
 * TreeBatch::Initialize sees to it. Pods in `cacaos` are hidden and shown again rather than
 * destroyed, and share their index with `_cacaoVectors`.
 */
#include "game/world/grove/cacao_tree.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "framework/core/progress/progress_circle_handler.h"
#include "framework/core/progress/world_marks.h"
#include "framework/core/remote/remote_config_data.h"
#include "game/world/items/collectable_item.h"
#include "platform/log.h"

#include <cmath>

namespace Game {
namespace {

constexpr float kMaxRecoverySeconds = 3600;

// The hit: the tree swells and leans away from the hitter, and springs back.
constexpr Vec3 kHitPunchScale{0.15f, -0.15f, 0.15f};
constexpr int kHitScaleVibrato = 8;
constexpr int kHitMoveVibrato = 6;
constexpr float kHitPushMetres = 0.1f;
constexpr float kHitLeanDegrees = -4;
constexpr float kMinHitterDistance = 1e-5f;

// A pod jumps out behind the tree, fanned out this far to either side, and is shown rising as a "+1".
constexpr int kMaxTurnDegrees = 30;
constexpr float kThrowMetres = 2;
constexpr float kLandingSearchMetres = 3;
constexpr float kPlusSeconds = 0.6f;
constexpr Vec3 kPlusOffset{0, 1, 0};
constexpr Color kPlusColor{1, 1, 1, 1};

// Each pod starts growing at a random moment, so that all are grown when the tree is.
constexpr float kMinPodGrowShare = 0.4f;

// The last step of a timed loop overshoots, so the share is clamped to end exactly on `to`. A
// linear blend of two rotations is shorter than unit length, hence the normalising.
Quat Blend(Quat from, Quat to, float share) {
    return glm::normalize(glm::lerp(from, to, std::clamp(share, 0.0f, 1.0f)));
}

} // namespace

float BoundedTreeRecoverySeconds(float seconds) {
    // NaN fails both comparisons and falls through to the warning.
    if (seconds >= 0 && seconds <= kMaxRecoverySeconds)
        return seconds;
    // Clamping would let NaN through, so it is caught first and becomes 0; 4000 becomes 3600 and
    // -5 becomes 0.
    const float bounded = std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0f, kMaxRecoverySeconds);
    Platform::Log::Warning("tree_recovery_time is {}, outside 0 to {}; using {}", seconds, kMaxRecoverySeconds,
                           bounded);
    return bounded;
}

// The spawn handler

void TreeSpawnHandler::Initialize(CacaoTree& tree, ProgressCircleHandler* progressCircleHandler) {
    _tree = tree;
    _progressCircleHandler = progressCircleHandler;
}

int TreeSpawnHandler::TargetSpawnCount() const {
    return _tree ? static_cast<int>(_tree->cacaos.size()) : 0;
}

// A blow that crosses several steps drops several pods; the last drops just as the health runs out.
void TreeSpawnHandler::OnProgressMade(float percentageProgress) {
    const int target = TargetSpawnCount();
    // With four pods the steps are 25, 50, 75 and 100. A blow that takes progress from 20 to 55
    // drops two. With no pods the loop never runs, so the division by `target` is never by zero.
    while (_currentSpawnCount < target &&
           percentageProgress >= 100.0f / static_cast<float>(target) * static_cast<float>(_currentSpawnCount + 1)) {
        // Raised before the spawn, because SpawnCacao takes the pod at count minus one.
        ++_currentSpawnCount;
        SpawnCacao();
    }
}

void TreeSpawnHandler::SpawnCacao() {
    Object& pod = *_tree->cacaos.at(_currentSpawnCount - 1);
    auto& item = Pool::Spawn(Template<CollectableItem>(GetCollectableTemplate()), pod.Position(), pod.Rotation());
    if (_progressCircleHandler)
        _progressCircleHandler->GetPlusText().FloatAbove(pod, kPlusSeconds, kPlusOffset, "+1", kPlusColor);
    pod.SetActive(false);
    item.GetObject().SetLocalScale(pod.LocalScale());

    const Vec3 landing = LandingPoint(item.GetObject().Position());
    // Only x and z come from the landing point; the height stays the item's own. Item and tree are
    // held as references and checked on landing, since either may be gone by then.
    item.Jump(
        {landing.x, item.GetObject().Position().y, landing.z}, [this, item = Ref<CollectableItem>(item), tree = _tree] {
            if (!item || !tree)
                return;
            item->onPickedUp.Subscribe(tree.Get(), [this](ResourceItem& picked) { OnCollectablePickedUp(picked); });
            spawnedCollectableObject.push_back(item);
        });
    item.pickable = false;
    onCollectableSpawned();
}

// Where no walkable ground lies near, the pod lands where a worker stands to hit the tree, which is within reach.
Vec3 TreeSpawnHandler::LandingPoint(Vec3 from) const {
    // The throw follows the world's -z, not the tree's own facing. A turn of 30 degrees puts the
    // spot 1 metre to the side and about 1.73 along -z.
    const auto turn = static_cast<float>(Random::Range(-kMaxTurnDegrees, kMaxTurnDegrees));
    const Vec3 direction = FromEuler(kUp * turn) * Vec3(0, 0, -1);
    return Navigation::Sample(from + direction * kThrowMetres, kLandingSearchMetres)
        .value_or(_tree->WorkerSpot().Position());
}

// Stacks announce a pick-up, and the item announces it again as it changes state: act on the first only.
void TreeSpawnHandler::OnCollectablePickedUp(ResourceItem& item) {
    const auto listed = std::ranges::find_if(
        spawnedCollectableObject, [&item](const Ref<CollectableItem>& spawned) { return spawned.Get() == &item; });
    if (listed == spawnedCollectableObject.end())
        return;
    spawnedCollectableObject.erase(listed);
    if (_tree)
        item.onPickedUp.Unsubscribe(_tree.Get());
    // An empty list is not enough: if two of four pods have dropped and both are picked up, the
    // tree still holds two and must not regrow yet.
    if (spawnedCollectableObject.empty() && _currentSpawnCount >= TargetSpawnCount() && _tree)
        _tree->Recover();
}

// The tree

void CacaoTree::Describe(Fields& fields) {
    fields("health", _health)("maxHealth", _maxHealth);
    // OnHit divides by `_maxHealth`, so zero is refused on reading.
    if (fields.IsReading() && (_maxHealth <= 0 || _health < 0 || _health > _maxHealth))
        fields.Fail("health must lie between 0 and maxHealth, which must be above 0");
    fields("treeSpawnHandler", treeSpawnHandler);
    fields.Required("workerSpot", _workerSpot)("cacaos", cacaos)("leafParticles", _leafParticles);
    fields("progressTimerTransform", _progressTimerTransform)("animator", _animator);
    fields.Status("isRecovering", _isRecovering);
}

// Takes the present pose as the rest pose that every blow and regrowth returns to, so it must run
// while the tree stands still at full size. Until then OnHit refuses blows.
void CacaoTree::Initialize() {
    Object& object = GetObject();
    _initialPos = object.Position();
    _initialRotation = object.Rotation();
    _initialScale = object.LocalScale();
    _isHitable = true;
    _cacaoVectors.clear();
    for (const Ref<Object>& pod : cacaos)
        _cacaoVectors.push_back(pod->LocalScale());
    treeSpawnHandler.Initialize(*this, ProgressCircleHandler::Instance().Get());
    _growthTime = BoundedTreeRecoverySeconds(RemoteConfigData::Configs().treeRecoveryTime);
}

bool CacaoTree::OnHit(IHitter& hitter) {
    if (!_isHitable || _health <= 0)
        return false;
    Start(HitAnimation(hitter.HitterTransform().Position()));
    // Clipped at zero, so a blow of 30 against 10 health gives a progress of exactly 100 and
    // reaches the last pod's step.
    _health = std::max(_health - hitter.HitPower(), 0.0f);
    treeSpawnHandler.OnProgressMade((1 - _health / _maxHealth) * 100);
    if (_health <= 0)
        Die();
    for (const Ref<ParticleSystem>& leaves : _leafParticles)
        if (leaves)
            leaves->Play();
    if (_animator)
        _animator->Play("hit");
    return true;
}

// Without a return to rest, quick blows would add their pushes and swellings together, and the
// tree would drift from its place.
void CacaoTree::ResetPose() {
    Object& object = GetObject();
    object.SetPosition(_initialPos);
    object.SetRotation(_initialRotation);
    object.SetLocalScale(_initialScale);
    Tweens::Kill(object);
}

// Every blow runs its own; the lean of an earlier one is not stopped.
Routine CacaoTree::HitAnimation(Vec3 hitterPosition) {
    ResetPose();
    Object& object = GetObject();
    Tweens::PunchScale(object, kHitPunchScale, kHitSeconds, kHitScaleVibrato, 1).Ease(Ease::OutQuad);
    // Despite its name this points towards the hitter; the negative push and lean angle turn the
    // motion the other way. A hitter standing on the tree's own position gives a zero vector,
    // since normalising one yields NaN.
    Vec3 away = hitterPosition - object.Position();
    away = glm::length(away) > kMinHitterDistance ? glm::normalize(away) : Vec3(0);
    const Quat lean = glm::angleAxis(glm::radians(kHitLeanDegrees), glm::cross(kUp, away));
    Tweens::PunchPosition(object, away * -kHitPushMetres, kHitSeconds, kHitMoveVibrato, 1).Ease(Ease::OutQuad);
    co_await NextFrame();
    co_await Tilt(glm::length(away) > 0 ? lean : kNoRotation, kHitSeconds);
}

// Out with an easing that slows, back at an even pace.
Routine CacaoTree::Tilt(Quat target, float seconds) {
    const float half = seconds * 0.5f;
    for (float left = half; left > 0;) {
        left -= Time::Delta();
        const float share = (half - left) / half;
        // A cubic ease-out: half of the time covers 0.875 of the way.
        GetObject().SetRotation(Blend(_initialRotation, target, 1 - std::pow(1 - share, 3.0f)));
        co_await NextFrame();
    }
    for (float left = half; left > 0;) {
        left -= Time::Delta();
        GetObject().SetRotation(Blend(target, _initialRotation, (half - left) / half));
        co_await NextFrame();
    }
}

// Stops the blow's punch first, as it drives the same scale as the shrinking.
void CacaoTree::Die() {
    ResetPose();
    Tweens::Scale(GetObject(), kDeadScale, kDeathSeconds);
}

void CacaoTree::Recover() {
    if (!_isRecovering)
        Start(Regrow());
}

// Health stays at zero until the growth time is over, so blows are refused meanwhile. Refilling it
// and resetting the spawns happen with no wait between, so no blow can meet a full tree with an
// old count.
Routine CacaoTree::Regrow() {
    _isRecovering = true;
    Tweens::Kill(GetObject());
    for (std::size_t index = 0; index < cacaos.size(); ++index) {
        Object& pod = *cacaos[index];
        const float share = Random::Range(kMinPodGrowShare, 1.0f);
        pod.SetActive(true);
        pod.SetLocalScale(Vec3(0));
        // Delay and growth add up to the whole time: with 10 seconds and a share of 0.4, a pod
        // waits 6 and grows for 4.
        Tweens::Scale(pod, _cacaoVectors.at(index), _growthTime * share).Delay(_growthTime - _growthTime * share);
    }
    Tweens::Scale(GetObject(), _initialScale, _growthTime);
    if (const Ref<ProgressCircleHandler> circles = ProgressCircleHandler::Instance();
        circles && _progressTimerTransform)
        circles->GetAvailableProgressImage(_progressTimerTransform->Position(), _growthTime);
    co_await Seconds(_growthTime);
    _health = _maxHealth;
    treeSpawnHandler.ResetSpawns();
    _isRecovering = false;
}

// The batch

void TreeBatch::SetReferences() {
    Building::SetReferences();
    const auto trees = GetObject().GetAllInChildren<CacaoTree>(Search::IncludeInactive);
    _trees.assign(trees.begin(), trees.end());
}

// Trees do not initialise themselves here; the batch passes the call on to those SetReferences
// collected.
void TreeBatch::Initialize() {
    Building::Initialize();
    for (const Ref<CacaoTree>& tree : _trees)
        tree->Initialize();
}

// The opener

Routine TreeOpener::TweenObjects(Objects objects, std::function<void()> onStart, std::function<void()> onComplete) {
    if (onStart)
        onStart();
    for (const Ref<Object>& object : objects) {
        if (!object)
            continue;
        object->SetActive(true);
        // Read before the object is lowered, so that the rise ends where the scene placed it.
        const Vec3 place = object->Position();
        object->SetPosition(place - kUp * kRiseMetres);
        Tweens::Move(object, place, kRiseSeconds).Ease(Ease::OutCirc);
    }
    // One wait covers all the objects, since they rise together; an empty list still waits before
    // `onComplete`.
    co_await Seconds(kRiseSeconds);
    if (onComplete)
        onComplete();
}

} // namespace Game
