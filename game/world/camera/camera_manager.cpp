/*
 * Drives one virtual camera through a follower point: shows and the player take turns as the
 * point's target, while zoom requests set the lens size independently. A show passes through
 * `Queue`, which stores it and switches the state to `Sequence`; the sequence handler then moves
 * the follower's target and, once its queue is empty, calls back into `ReturnToDefaultState`. Each
 * frame moves the point first and then eases the lens toward `WantedSize`.
 */
#include "game/world/camera/camera_manager.h"

#include "engine/rendering/virtual_camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/idle/buildings/building.h"
#include "game/lands/land_system_container.h"
#include "game/lands/map_controller.h"
#include "game/world/player/player.h"
#include "platform/input.h"

namespace Game {
namespace {

constexpr float kZoomRate = 1.5f; // Share of the remaining change a second.
constexpr const char* kCuttingZoomId = "grass";
constexpr int kCuttingZoomPriority = 2;
constexpr float kSquaredMetresPerSpeed = 10;
constexpr float kMinCalculatedSpeed = 20;
constexpr float kMaxCalculatedSpeed = 50;

// Sizes are chosen on the interface's layout shape. A screen narrower than that keeps the layout's width of the land
// in view, and so shows more of its length, rather than cutting off its sides; a wider one keeps the height.
float LensSizeFor(float sizeOnLayout) {
    // The lower bound of 1 keeps a screen that reports a size of 0 from dividing by zero. If the
    // layout's shape were 0.5 and the screen's 0.4, the factor would be 1.25 and a size of 13
    // would become 16.25.
    const Vec2 screen = glm::max(Vec2(Service<Platform::Input>().ScreenSize()), Vec2(1));
    const float layoutShape = Canvas::kLayoutSize.x / Canvas::kLayoutSize.y;
    return sizeOnLayout * std::max(1.0f, layoutShape / (screen.x / screen.y));
}

} // namespace

void CameraManager::Describe(Fields& fields) {
    fields.Required("virtualCamera", virtualCamera).Required("cameraFollowObject", _follower.transform);
    fields("closeUpCam", closeUpCam)("defaultTarget", defaultTarget);
    fields("onCloseUpCameraOrthoSize", onCloseUpCameraOrthoSize)("cameraProgressionHandler", _cameraProgressionHandler);
    fields.Status("cameraState", _cameraState).Status("wantedSize", WantedSize());
    // What the camera is after now: the player, or a place it is being shown.
    fields.Status("following", _follower.targetTransform ? _follower.targetTransform->Path() : std::string());
}

// The order matters: the progression must be counted before its size is read, and the target must
// be set before the jump, so that the land opens at the right size and place instead of easing
// there.
void CameraManager::Initialize() {
    if (const Player* player = FindFirst<Player>(); player && !defaultTarget)
        defaultTarget = player->GetObject();
    _cameraProgressionHandler.Initialize();
    _cameraSequenceHandler.onQueueEmpty.Subscribe(this, &CameraManager::ReturnToDefaultState);

    virtualCamera->orthographicSize = LensSizeFor(_cameraProgressionHandler.OrthographicsSize());
    virtualCamera->follow = _follower.transform;
    SetTarget(defaultTarget.Get());
    SetCameraSpeed(kFollowSpeed);
    SetCameraDamping(kDampingSeconds);
    JumpToTarget();

    // Shows asked for while the land is wired wait until it is on screen.
    if (const Ref<LandSystemContainer> land = LandSystemContainer::Instance())
        land->OnSceneLoadComplete().Subscribe(this, [this] {
            const Ref<MapController> map = MapController::Instance();
            OnLandLoaded(map && map->IsChangedScene());
        });
}

void CameraManager::OnLandLoaded(bool isChangedScene) {
    // A second load report is ignored, so the opening flight is considered once. The flag must be
    // true before anything is queued below, since `SetCameraState` starts the queue only when it
    // is.
    if (std::exchange(_isLandLoaded, true))
        return;
    // The state is already `Sequence` if shows were queued during wiring; they play ahead of the
    // opening flight, which joins the back of the same queue.
    if (_cameraState == CameraState::Sequence)
        Start(_cameraSequenceHandler.PlayAllSequence());
    availableZoneShower.HandleShowingZone(isChangedScene);
}

void CameraManager::OnEnable() {
    IPlayerFieldCutter::onActivenessChanged().Subscribe(this, &CameraManager::OnCuttingChanged);
    Building::onCameraShowRequested().Subscribe(this,
                                                [this](Object& shown, float seconds) { ShowMission(&shown, seconds); });
}

// Both events are static and outlive this camera, so a disabled one has to let go of them.
void CameraManager::OnDisable() {
    IPlayerFieldCutter::onActivenessChanged().Unsubscribe(this);
    Building::onCameraShowRequested().Unsubscribe(this);
}

void CameraManager::OnUpdate() {
    _follower.Update();
    // The lens covers a share of what is left, so it slows as it nears: with a frame of 0.02 s the
    // share is 0.03, and a lens at 13 that wants 9.5 moves by 0.105.
    virtualCamera->orthographicSize =
        Lerp(virtualCamera->orthographicSize, LensSizeFor(WantedSize()), Time::Delta() * kZoomRate);
}

void CameraManager::ShowMission(Object* missionCameraTarget, float duration, Callback onComplete, Callback onStart) {
    // Null means the mission target of the last call. If that object is gone too, the queue skips
    // the show and neither callback runs.
    if (missionCameraTarget)
        missionTarget = missionCameraTarget;
    Queue({.targetTransform = missionTarget,
           .onSequenceStart = std::move(onStart),
           .onSequenceComplete = std::move(onComplete),
           .returnDelay = duration});
}

void CameraManager::ShowObject(Object* target, float duration, Callback onComplete, Callback onStart, float startDelay,
                               Callback onCameraReachedTarget) {
    rewardedTarget = target;
    Queue({.targetTransform = target,
           .onSequenceStart = std::move(onStart),
           .onSequenceReachedTarget = std::move(onCameraReachedTarget),
           .onSequenceComplete = std::move(onComplete),
           .returnDelay = duration,
           .startDelay = startDelay});
}

void CameraManager::ShowRewarded(Object* target, float duration, Callback onComplete) {
    // Popups are closed and listeners told before the show is queued.
    if (const Ref<PopUpCanvas> popUps = PopUpCanvas::Instance())
        popUps->CloseAllPopups();
    onShowingRewarded();
    ShowObject(target, duration, std::move(onComplete));
}

std::shared_ptr<CameraSequence> CameraManager::ShowManualSequence(Object* missionCameraTarget, float duration) {
    missionTarget = missionCameraTarget;
    // The caller keeps the returned handle and ends the show by setting `isSequenceComplete` on
    // it.
    return Queue({.targetTransform = missionTarget, .returnDelay = duration, .isManuelComplete = true});
}

std::shared_ptr<CameraSequence> CameraManager::Queue(CameraSequence sequence) {
    // The show must be in the queue before the state changes: playback started on an empty queue
    // would end at once and send the camera back to the player.
    const std::shared_ptr<CameraSequence> queued = _cameraSequenceHandler.InsertNewSequence(std::move(sequence));
    SetCameraState(CameraState::Sequence);
    return queued;
}

void CameraManager::SetCameraState(CameraState state) {
    _cameraState = state;
    // `Default` turns the follower back to the player. `Sequence` may be set again for each queued
    // show, as a queue that is already playing ignores another start. The other states are only
    // recorded.
    if (state == CameraState::Default)
        SetTarget(defaultTarget.Get());
    else if (state == CameraState::Sequence && _isLandLoaded)
        Start(_cameraSequenceHandler.PlayAllSequence());
}

void CameraManager::ReturnToDefaultState() {
    SetCameraState(CameraState::Default);
    SetCameraOrthographicState(OrthographicSizeTarget::Default);
}

void CameraManager::AddOrhtographicSize(const std::string& id, float size, int priority) {
    // A standing request keeps its first size and priority; to change them, remove it and add it
    // again.
    if (!_orthographicSizeTargets.contains(id))
        _orthographicSizeTargets[id] = {size, priority};
}

void CameraManager::RemoveOrthographicSize(const std::string& id) {
    _orthographicSizeTargets.erase(id);
}

void CameraManager::SetCameraOrthographicState(OrthographicSizeTarget mode) {
    // `Default` gets through only when the last request has been removed, so one feature ending
    // its zoom can't cancel another's.
    if (mode == OrthographicSizeTarget::Target || _orthographicSizeTargets.empty())
        _sizeMode = mode;
}

float CameraManager::WantedSize() const {
    if (_sizeMode == OrthographicSizeTarget::Default || _orthographicSizeTargets.empty())
        return _cameraProgressionHandler.OrthographicsSize();
    const auto priority = [](const auto& request) { return request.second.priority; };
    // With the grass zoom of 7 at priority 2 and the zone zoom of 9.5 at priority 4, the result is
    // 9.5; once the zone request is removed it falls to 7.
    return std::ranges::max_element(_orthographicSizeTargets, {}, priority)->second.size;
}

void CameraManager::OnCuttingChanged(bool isCutting) {
    if (isCutting)
        AddOrhtographicSize(kCuttingZoomId, onCloseUpCameraOrthoSize, kCuttingZoomPriority);
    else
        RemoveOrthographicSize(kCuttingZoomId);
    // This comes after the removal, because `Default` would be refused while the cutting request
    // still stood.
    SetCameraOrthographicState(isCutting ? OrthographicSizeTarget::Target : OrthographicSizeTarget::Default);
}

void CameraManager::CalculateSpeed(Vec3 a, Vec3 b) {
    // Points 20 apart give 400 / 10 = 40. Anything nearer than about 14.1 is raised to 20, and
    // anything beyond about 22.4 is held at 50. The speed stays in force until it is set again.
    SetCameraSpeed(
        std::clamp(SquaredDistance(a, b) / kSquaredMetresPerSpeed, kMinCalculatedSpeed, kMaxCalculatedSpeed));
}

void CameraManager::SetCameraDamping(float damping) {
    virtualCamera->damping = Vec3(damping);
}

void CameraManager::SetTargetRotation(Vec3 euler) {
    virtualCamera->GetObject().SetRotation(FromEuler(euler));
}

void CameraManager::JumpToTarget() {
    // The point moves before the camera snaps, so that the camera lands on the new place and not
    // on the point's old one.
    _follower.Teleport();
    virtualCamera->Snap();
}

} // namespace Game
