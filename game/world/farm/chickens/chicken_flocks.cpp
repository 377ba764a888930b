/*
 * Sends a group of hens round a timed loop of walking, pecking and resting, and feeds each agent's
 * speed to the animator at the same index. Two kinds of flock decide when `FlockLoop` starts: the
 * pen starts it as its gate opens, the saved flock on start if its flag was stored, or else when
 * it is made available. `OnUpdate` moves the walk blend only while `IsMoving` holds, so each kind
 * sets its flag before it starts the loop.
 */
#include "game/world/farm/chickens/chicken_flocks.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/tweens/tweens.h"
#include "framework/core/feedback/sound_manager.h"
#include "framework/core/saves/saves.h"
#include "framework/core/utilities/vector_extensions.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/player/player.h"

namespace Game {
namespace {

constexpr AnimatorId kBlend = "Blend";
constexpr AnimatorId kFoodState = "Armature_Food";
constexpr AnimatorId kWalkState = "ChickenBlend";
constexpr std::string_view kChickenSound = "chicken";

} // namespace

void ChickenFlock::Describe(Fields& fields) {
    fields.Required("chickens", _chickens).Required("chickenAgents", _chickenAgents);
    fields("playerTransform", _playerTransform);
    // `OnUpdate` runs through both lists with one index, so a shorter list of agents would be read
    // past its end.
    if (fields.IsReading() && _chickens.size() != _chickenAgents.size())
        fields.Fail("chickens and chickenAgents need one entry each for every hen, in the same order");
}

// A hen with no walkable ground near her point stays where she is.
void ChickenFlock::SetRandomPositions() {
    const Object& spot = GetObject();
    for (const Ref<NavAgent>& agent : _chickenAgents) {
        const Vec3 around = VectorExtensions::GetRandomPointAroundSphere(spot.Position(), 0, kWanderRadius);
        // The shift follows the spot's own right axis, so turning the object in the scene also
        // turns the ground the hens use.
        const Vec3 point = around - spot.Right() * kLeftShift;
        if (const std::optional<Vec3> ground = Navigation::Sample(point, kGroundSearchMetres))
            agent->SetDestination(*ground);
    }
}

void ChickenFlock::SetEat(bool state) {
    for (const Ref<Animator>& chicken : _chickens)
        chicken->CrossFade(state ? kFoodState : kWalkState, kEatFadeSeconds);
}

// With steps of 3 seconds, a round of the pen's flock (`restSteps` 3) is 6 seconds of walking, 6
// of pecking and 9 of rest, 21 in all; the saved flock (`restSteps` 2) takes 18. The loop has no
// exit of its own.
Routine ChickenFlock::FlockLoop(bool isWaitingFirst, int restSteps) {
    if (isWaitingFirst)
        co_await Seconds(kStepSeconds);
    for (;;) {
        SetRandomPositions();
        co_await Seconds(2 * kStepSeconds);
        SetEat(true);
        co_await Seconds(2 * kStepSeconds);
        SetEat(false);
        co_await Seconds(static_cast<float>(restSteps) * kStepSeconds);
    }
}

// Near the player they keep the pace they had, so that a hen underfoot does not stop dead.
void ChickenFlock::OnUpdate() {
    if (!IsMoving())
        return;
    // Looked up on each frame until a player is found, then kept. With no player the distance test
    // is skipped and the blend simply follows the agents.
    if (!_playerTransform)
        if (const Player* player = FindFirst<Player>())
            _playerTransform = player->GetObject();
    // Measured from the flock's own object, not from each hen, so all of them hold their blend
    // together. A squared distance of 10 is about 3.16 units.
    if (_playerTransform && SquaredDistance(_playerTransform->Position(), GetObject().Position()) < kNearPlayerSquared)
        return;
    for (std::size_t index = 0; index < _chickens.size(); ++index)
        _chickens[index]->SetFloat(kBlend, glm::length(_chickenAgents[index]->Velocity()));
}

// The pen

void ChickenSystem::Describe(Fields& fields) {
    ChickenFlock::Describe(fields);
    fields.Required("placeHolderFences", _placeHolderFences).Required("doorTransform", _doorTransform);
    fields.Method("ActivateChickens", [this](const std::any& isTweening) {
        // The pointer form of `any_cast` gives null instead of throwing when the argument is
        // missing or not a bool; the pen then opens without a tween.
        const bool* flag = std::any_cast<bool>(&isTweening);
        ActivateChickens(flag && *flag);
    });
    fields.Status("isRetentionOpen", _isRetentionOpen);
}

void ChickenSystem::ActivateChickens(bool isTweening) {
    _isRetentionOpen = true;
    Object& fence = *_placeHolderFences;
    Object& gate = *_doorTransform;
    gate.SetActive(true);
    if (!isTweening) {
        fence.SetActive(false);
        Start(FlockLoop(true, 3));
        return;
    }
    Tweens::LocalMove(fence, fence.LocalPosition() + kTuckedAway, kGateSeconds).OnComplete(this, [this] {
        _placeHolderFences->SetActive(false);
    });
    // The resting place is read before the gate is moved, because the tween has to end there: a
    // gate at (5, 0, 1) jumps to (3, -2, -1) and comes back in half a second. The loop then waits
    // one step, so the hens set off about 3.5 seconds after the call.
    const Vec3 gatePlace = gate.LocalPosition();
    gate.SetLocalPosition(gatePlace + kTuckedAway);
    Tweens::LocalMove(gate, gatePlace, kGateSeconds).OnComplete(this, [this] { Start(FlockLoop(true, 3)); });
}

// The saved flock

void LevelChickens::Describe(Fields& fields) {
    ChickenFlock::Describe(fields);
    fields("saveID", _saveID).Status("isActive", _isActive);
    fields.Method("MakeAvailable", [this] { MakeAvailable(); });
    fields.Method("ShowWithCamera", [this] { ShowWithCamera(); });
    if (fields.IsReading() && _saveID.empty())
        fields.Fail("saveID must name the flock's entry in the save store");
}

void LevelChickens::OnStart() {
    // With nothing saved the flag falls back to false, and the hens stay hidden through their
    // agents' objects.
    _isActive = Saves::Load<bool>(_saveID, false);
    if (const Player* player = FindFirst<Player>())
        _playerTransform = player->GetObject();
    for (const Ref<NavAgent>& agent : _chickenAgents)
        agent->GetObject().SetActive(_isActive);
    if (_isActive)
        ActivateChickens();
}

void LevelChickens::ActivateChickens() {
    for (const Ref<NavAgent>& agent : _chickenAgents)
        agent->GetObject().SetActive(true);
    Start(FlockLoop(false, 2));
}

void LevelChickens::MakeAvailable() {
    // The flag goes first, because `Save` writes its current value and `IsMoving` reads it.
    _isActive = true;
    Save();
    ActivateChickens();
}

void LevelChickens::Save() const {
    Saves::Save(_saveID, _isActive);
}

void LevelChickens::ShowWithCamera() {
    Tweens::Delay(this, kShowDelaySeconds, [this] {
        const Ref<CameraManager> camera = CameraManager::Instance();
        // The camera shot is only a show: without a camera the flock is still switched on and
        // saved.
        if (!camera) {
            MakeAvailable();
            return;
        }
        // The camera calls back later, when the flock may be gone, so the callback holds a `Ref`
        // and tests it instead of using `this`.
        const Ref<LevelChickens> self(*this);
        camera->ShowObject(
            &GetObject(), kShowSeconds, {},
            [self] {
                if (self)
                    self->MakeAvailable();
            },
            0,
            [] {
                if (const Ref<SoundManager> sounds = SoundManager::Instance())
                    sounds->PlaySound(kChickenSound, 1);
            });
    });
}

} // namespace Game
