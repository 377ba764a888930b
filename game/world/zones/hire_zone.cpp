/*
 * Brings a worker to the zone, lets the player pay for it, and sends it off to work. The zone
 * notes the worker's placed pose on creation; that pose is both the goal of the walk and where it
 * waits. Becoming available starts a routine that hides the markings, walks the worker in from the
 * spawn position and then opens the zone for payment. The purchase event sends the worker to its
 * workplace, and a zone that starts already bought teleports it there instead.
 */
#include "game/world/zones/hire_zone.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "framework/idle/characters/character_model_handler.h"
#include "game/world/camera/camera_manager.h"

namespace Game {
namespace {

// Compared with a squared distance, so the worker counts as arrived within about 0.55 units.
constexpr float kArrivalDistanceSquared = 0.3f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kHideSeconds = 1;
constexpr double kLongestWalkSeconds = 20; // A blocked path must not keep the hire out of reach for good.

} // namespace

void WorkerHireMeGenericDropZone::Describe(Fields& fields) {
    MoneyDropZone::Describe(fields);
    fields("spawnPosition", _spawnPosition);
}

void WorkerHireMeGenericDropZone::OnCreate() {
    MoneyDropZone::OnCreate();
    _dropZoneWorker = GetObject().GetInChildren<IDropZoneWorker>(Search::IncludeInactive);
    if (!_dropZoneWorker)
        throw ContentError(GetObject().Path() + ": a hire zone needs a worker below it");
    // Read before the walk-in warps the worker away, because the routine ends by restoring this
    // pose.
    _startPosition = _dropZoneWorker->Transform().Position();
    _startRotation = _dropZoneWorker->Transform().Rotation();
}

void WorkerHireMeGenericDropZone::OnStart() {
    MoneyDropZone::OnStart();
    if (IsUnlocked()) {
        _dropZoneWorker->TeleportToTargetWorkerPlace();
        HideZone(0, {});
    } else {
        onMoneyDropZoneBought.Subscribe(this, &WorkerHireMeGenericDropZone::OnDropZoneBuy);
    }
}

void WorkerHireMeGenericDropZone::Initialize() {
    MoneyDropZone::Initialize();
    SetZoneUI();
}

void WorkerHireMeGenericDropZone::SetZoneUI() {
    const int remaining = _cost.RemainingAmount();
    _zoneUI.SetCostText(remaining > 0 ? std::to_string(remaining) : "Free");
    _zoneUI.ChangeInteractionBar(GetZoneAction().progress);
}

void WorkerHireMeGenericDropZone::MakeAvailable(bool isCameraShowTarget, bool /*isSphereCasting*/) {
    // Recorded ahead of the early return, so the availability is noted even when the zone is
    // bought or a walk is under way.
    MarkAvailable();
    if (IsUnlocked() || _walkIn.IsRunning())
        return;
    // No camera move is asked for here: the routine points the camera at the worker and gives it
    // back at the end.
    Announce(false);
    _walkIn = Start(WorkerBecomesAvailable(isCameraShowTarget));
}

Routine WorkerHireMeGenericDropZone::WorkerBecomesAvailable(bool isCameraFollow) {
    const Ref<CanvasGroup> markings = GetObject().GetInChildren<CanvasGroup>(Search::IncludeInactive);
    // Stays off until the worker has settled, so that the zone is not paid at while its markings
    // are invisible.
    ZoneCollider().SetEnabled(false);
    markings->alpha = 0;
    // A land's start-up may open the zone, catching up on an old save, before the workers' manager has started.
    while (!_dropZoneWorker->IsReadyToWalk())
        co_await NextFrame();

    const Ref<Object> worker = _dropZoneWorker->Transform();
    const Ref<NavAgent> agent = _dropZoneWorker->NavMeshAgent();
    const auto showSpeed = [this](float speed) {
        if (auto* animation = _dropZoneWorker->GetCharacterModelHandler().CurrentModelAnimationHandler())
            animation->SetMovementFloat(speed);
    };
    _dropZoneWorker->SetToAvailableState();
    agent->avoidance = Avoidance::None;
    agent->Warp(_spawnPosition);
    agent->SetDestination(_startPosition);
    if (isCameraFollow)
        CameraManager::Instance()->ShowMission(worker.Get(), kCameraShowSeconds);

    const double deadline = Time::Now() + kLongestWalkSeconds;
    while (!IsUnlocked() && Time::Now() < deadline &&
           SquaredDistance(worker->Position(), _startPosition) > kArrivalDistanceSquared) {
        showSpeed(glm::length(agent->Velocity()));
        co_await NextFrame();
    }

    // Arrival and the deadline both lead here, and the warp places a worker that is still walking
    // after 20 seconds. A purchase made meanwhile skips this block, since the worker has already
    // been sent to its workplace.
    if (!IsUnlocked()) {
        _dropZoneWorker->SetToAvailableProcessComplete();
        agent->Warp(_startPosition);
        Tweens::Fade(*markings, 1, kFadeInSeconds);
        ZoneCollider().SetEnabled(true);
        showSpeed(0);
        worker->SetRotation(_startRotation);
    }
    if (isCameraFollow)
        CameraManager::Instance()->ReturnToDefaultState();
}

void WorkerHireMeGenericDropZone::OnDropZoneBuy() {
    _dropZoneWorker->GoToTargetWorkerPlace();
    HideZone(kHideSeconds, {});
    _dropZoneWorker->SendBuyEvent(*zoneData);
}

} // namespace Game
