// The land's follow camera. It trails the player, plays queued shows of other objects, and eases its size toward the
// most pressing of the zoom requests, or toward the land's resting size when there is none.
// The land calls `Initialize` while it is wired and `OnLandLoaded` when it is on screen; shows wait for that.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/ordered_map.h"
#include "framework/core/singleton.h"
#include "game/world/camera/available_zone_shower.h"
#include "game/world/camera/camera_progression_handler.h"
#include "game/world/camera/camera_sequence_handler.h"
#include "game/world/camera/target_follower.h"

namespace Engine {
class VirtualCamera;
}

namespace Game {

enum class CameraState { Default, Mission, Rewarded, Sequence };
ENGINE_ENUM_NAMES(CameraState, Default, Mission, Rewarded, Sequence)

enum class OrthographicSizeTarget { Default, Target };

class CameraManager : public Singleton<CameraManager> {
public:
    using Callback = std::function<void()>; // May run long after the call: capture handles, not pointers.

    static constexpr float kFollowSpeed = 4.3f;
    static constexpr float kDampingSeconds = 0.25f;

    Event<> onShowingRewarded;
    AvailableZoneShower availableZoneShower{*this};
    Ref<Object> defaultTarget; // The player; found by itself if content names none.
    Ref<Object> missionTarget;
    Ref<Object> rewardedTarget;
    Ref<VirtualCamera> virtualCamera;
    Ref<VirtualCamera> closeUpCam; // Takes over when a feature raises its priority.
    float onCloseUpCameraOrthoSize = 7;

    void Describe(Fields& fields) override;
    void Initialize();
    void OnLandLoaded(bool isChangedScene);

    // Shows. `duration` is how long the camera stays once it has arrived.
    void ShowMission(Object* missionCameraTarget, float duration, Callback onComplete = {}, Callback onStart = {});
    void ShowObject(Object* target, float duration, Callback onComplete = {}, Callback onStart = {},
                    float startDelay = 0, Callback onCameraReachedTarget = {});
    void ShowRewarded(Object* target, float duration, Callback onComplete = {});
    std::shared_ptr<CameraSequence> ShowManualSequence(Object* missionCameraTarget, float duration);
    CameraState GetCameraState() const { return _cameraState; }
    void SetCameraState(CameraState state);
    void ReturnToDefaultState();

    // Zoom requests count in mode `Target`. The highest priority wins, and the earliest a tie.
    void AddOrhtographicSize(const std::string& id, float size, int priority);
    void RemoveOrthographicSize(const std::string& id);
    void SetCameraOrthographicState(OrthographicSizeTarget mode); // `Default` is ignored while a request stands.
    // On the interface's layout shape; on a narrower screen the lens widens to keep the same width of the land.
    float WantedSize() const;

    // Following
    void SetTarget(Object* target) { _follower.targetTransform = target; }
    void SetCameraSpeed(float speed) { _follower.speed = speed; }
    void CalculateSpeed(Vec3 a, Vec3 b);
    void SetCameraDamping(float damping);
    void SetTargetRotation(Vec3 euler);
    void SubcribeToCameraReachedTargetEvent(Callback action) { _follower.OnNextArrival(std::move(action)); }
    void JumpToTarget(); // Without travelling.

private:
    struct ZoomRequest {
        float size = 0;
        int priority = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    std::shared_ptr<CameraSequence> Queue(CameraSequence sequence);
    void OnCuttingChanged(bool isCutting);

    TargetFollower _follower;
    CameraSequenceHandler _cameraSequenceHandler{_follower};
    CameraProgressionHandler _cameraProgressionHandler;
    OrderedMap<std::string, ZoomRequest> _orthographicSizeTargets;
    CameraState _cameraState = CameraState::Default;
    OrthographicSizeTarget _sizeMode = OrthographicSizeTarget::Default;
    bool _isLandLoaded = false;
};

} // namespace Game
