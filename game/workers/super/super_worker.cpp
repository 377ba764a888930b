/*
 * Runs the super worker from its dive to its departure. `DiveInToZone` leaves it inactive and
 * hovering, `Activate` grounds it, and `RequestTask` sets it going. From then on the end of one
 * task asks for the next, until `Deactivate` has set the flag that `OnTaskEnded` reads and it
 * despawns instead. Call `Activate` before `RequestTask`, since it hands the body back from the
 * hover to the navigation agent.
 */
#include "game/workers/super/super_worker.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_agent.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/characters/character_animation_handler.h"
#include "framework/idle/economy/items.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/workers/cafe_tasks.h"
#include "game/workers/farm_tasks.h"
#include "game/workers/farmer_worker.h"
#include "game/workers/fields/grass_cutter.h"
#include "game/workers/super/super_tasks.h"
#include "game/workers/worker_manager.h"

namespace Game {
namespace {

Vec3 Yawed(Vec3 euler, float degrees) {
    return euler + Vec3(0, degrees, 0);
}

} // namespace

void SuperWorker::Describe(Fields& fields) {
    Worker::Describe(fields);
    fields("capeAnimator", capeAnimator);
    fields.Status("isDeactive", _isDeactive);
}

void SuperWorker::SetWorkerManagerReference(WorkerManager& manager) {
    Bind(manager);
}

void SuperWorker::Initialize() {
    Worker::Initialize();
    _fieldCutters = BindFieldCutters(*this);
    _workerGrassCutter = GetObject().GetInChildren<WorkerGrassCutter>(Search::IncludeInactive);
    // A repeated call refreshes the cutters above but must not register the tasks a second time.
    if (_hasTasks)
        return;
    _hasTasks = true;
    RegisterTask<CutGrass>(WorkerTaskNames::kCutTargetCutable);
    RegisterTask<SuperCarryGrassToCow>(WorkerTaskNames::kCarryTargetCutable);
    RegisterTask<SuperCarryChocolateToSellingStand>(WorkerTaskNames::kChocolateToSellingStand);
    RegisterTask<SuperCarryGarbage>(WorkerTaskNames::kGarbage);
    RegisterTask<CarryChocolateToMilkshakeMachine>(WorkerTaskNames::kChocolateToMilkshakeMaker);
    RegisterTask<CarryMilkshakeToSellingStand>(WorkerTaskNames::kMilkshakeToSellingStand);
    // It idles with the farmers; a land without a farm gives it the café's idle area instead.
    const Ref<Object>& idleSpot = Manager().farmIdleSpot ? Manager().farmIdleSpot : Manager().cafeIdleSpot;
    RegisterTask<NullTask>(WorkerTaskNames::kNone, SpotOf(idleSpot));
}

RoutineHandle SuperWorker::DiveInToZone(const Object& zone, Vec3 zoneEuler) {
    Object& self = GetObject();
    // Off first, so that the agent does not pull it down onto the ground the moment it wakes.
    if (NavAgent* agent = self.Get<NavAgent>())
        agent->SetEnabled(false);
    self.SetActive(true);
    workerState = WorkerState::Inactive;
    PlayModelState(kHoverState);
    if (capeAnimator)
        capeAnimator->Play(kCapeHoverState);
    if (stackHandler)
        stackHandler->ClearStacks();
    self.SetParent(nullptr);
    // With no parent, a local scale of 1 is also its size in the world, whatever it hung under
    // before.
    self.SetLocalScale(1);
    // An endless swing or bob left from an earlier hover would otherwise fight the new dive over
    // the same position and rotation.
    Tweens::Kill(self);
    return Start(Dive(zone.Position(), zoneEuler));
}

Routine SuperWorker::Dive(Vec3 landing, Vec3 zoneEuler) {
    Object& self = GetObject();
    self.SetPosition(landing + kUp * kDiveHeight);
    // It dives already turned to one end of the swing: for a zone facing 90 degrees it comes down
    // at 67.5, then swings to 112.5 and back.
    self.SetRotation(FromEuler(Yawed(zoneEuler, -kSwingDegrees)));
    co_await Tweens::Move(self, landing, kDiveSeconds);
    Tweens::Rotate(self, FromEuler(Yawed(zoneEuler, kSwingDegrees)), kSwingSeconds)
        .Ease(Ease::InOutSine)
        .Loops(Tween::kEndless, Loop::Yoyo);
    // Moves Y, as the dive does, so it has to wait for the landing. Landing at height 1, it rises
    // to 1.5 and returns. The routine ends here while both tweens run on.
    Tweens::Move(self, Axis::Y, landing.y + kRiseHeight, kRiseSeconds)
        .Ease(Ease::InOutSine)
        .Loops(Tween::kEndless, Loop::Yoyo);
}

void SuperWorker::Activate(Vec3 position) {
    Object& self = GetObject();
    PlayModelState(kWorkState);
    if (capeAnimator)
        capeAnimator->CrossFade(kCapeWorkState, kCapeFadeSeconds);
    // Stopped before the tweens are killed: a dive still under way could otherwise go on to start
    // the endless swing. After the landing only the tweens are left, so both calls are needed.
    StopRoutines();
    Tweens::Kill(self);
    self.SetPosition(position);
    NavAgent& agent = self.Require<NavAgent>();
    agent.SetEnabled(true);
    agent.Warp(position);
    // Clears the mark of an earlier stay, which would make it despawn as soon as its first task
    // ended.
    _isDeactive = false;
}

void SuperWorker::RequestTask() {
    workerState = WorkerState::Idle;
    RequestWorkerTask();
}

void SuperWorker::Despawn() {
    Object& self = GetObject();
    if (NavAgent* agent = self.Get<NavAgent>())
        agent->SetEnabled(false);
    workerState = WorkerState::Inactive;
    if (stackHandler)
        stackHandler->ClearStacks();
    for (IFieldCutter<Worker>* cutter : _fieldCutters)
        cutter->OnSuccessfulExit();
    self.SetActive(false);
}

float SuperWorker::MovementSpeed() const {
    return CharacterProps().GetCharacterItem().movementSpeed;
}

void SuperWorker::OnUpdate() {
    // Driven by the agent's actual velocity rather than its set speed, so the value drops to zero
    // when the worker stands still.
    if (workerState != WorkerState::Inactive && capeAnimator && IsBound())
        capeAnimator->SetFloat(kCapeParameter, glm::length(Agent().Velocity()) / kAnimationSpeedDivisor);
    Worker::OnUpdate();
}

void SuperWorker::OnTaskEnded() {
    if (_isDeactive)
        Despawn();
    else
        RequestWorkerTask();
}

void SuperWorker::PlayModelState(std::string_view state) const {
    if (CharacterAnimationHandler* animation = CurrentAnimation())
        animation->GetAnimator().Play(state);
}

} // namespace Game
