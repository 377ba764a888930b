#include "game/workers/tractor/tracktor.h"

#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls/button.h"
#include "framework/idle/characters/player_brain.h"
#include "game/workers/tractor/tracktor_cutters.h"
#include "game/workers/tractor/tracktor_movement.h"
#include "game/world/player/player.h"

#include <cmath>

namespace Game {
namespace {

const Vec3 kPlaneNormal{0, 0, 1}; // Into the driving area.

} // namespace

void Tracktor::Describe(Fields& fields) {
    fields.Required("sittingPlace", _sittingPlace).Required("entrancePoint", _entrancePoint);
    fields("planePosition", _planePosition).Required("tracktorAvailability", _tracktorAvailability);
    fields("smoke", _smoke)("leaveTheCarButton", _leaveTheCarButton)("isAnimated", isAnimated);
    fields.Status("isActive", _isActive).Status("isInteractable", _isInteractable).Status("isReturning", IsReturning());
}

void Tracktor::SetReferences(Player& player) {
    _player = player;
    _tracktorMovement = GetObject().Require<TracktorMovement>();
    _tracktorMovement->SetEnabled(false);
    if (_leaveTheCarButton) {
        _leaveTheCarButton->onClick.Subscribe(this, [this] { Deactivate(false); });
        _leaveTheCarButton->GetObject().SetActive(false);
    }

    _tracktorCutters.clear();
    for (ITracktorCutter* cutter : GetObject().GetAllInChildren<ITracktorCutter>(Search::IncludeInactive)) {
        cutter->SetReferences(player, *this);
        _tracktorCutters.emplace_back(cutter);
    }
    for (ParentTracktorCutter* trigger : GetObject().GetAllInChildren<ParentTracktorCutter>(Search::IncludeInactive))
        trigger->SetCutters(_tracktorCutters);

    _tracktorMovement->SetReferences();
    _agentAngularSpeed = _tracktorMovement->Agent().angularSpeed;
    _initialLocalRotation = GetObject().LocalRotation();
}

void Tracktor::SetToInteractable() {
    _isInteractable = true;
    NavAgent& agent = _tracktorMovement->Agent();
    agent.SetEnabled(false);
    agent.SetEnabled(true);
}

void Tracktor::OnTriggerEnter(Collider& other) {
    Player* player = other.GetObject().GetInParents<Player>();
    if (!player || player != _player.Get() || !_isInteractable || _isActive)
        return;
    // Set down where the ground ends at a fence or a corner, the player may still touch it as they land: that touch is
    // not a walk back in.
    if (Time::Now() - _gotOffAt < kGetOffSeconds)
        return;
    if (player->IsCleaningWithVacuum() || (player->playerBrain && player->playerBrain->JumpHandler().IsJumping()))
        return;
    _waitForPlayerReturn.Stop();
    Activate();
}

void Tracktor::Activate() {
    Tweens::Kill(GetObject());
    _tracktorMovement->StartEngine();
    ShowLeaveButton(true);
    _player->playerRewardedBoostHandler.RideTracktor(*_sittingPlace);
    if (_smoke)
        _smoke->Play();
    _isActive = true;
    // Driven by direct moves, which keep it on the mesh; it follows no path while ridden.
    NavAgent& agent = _tracktorMovement->Agent();
    agent.SetEnabled(true);
    agent.ResetPath();
    agent.isStopped = true;
    _tracktorMovement->SetEnabled(true);
}

void Tracktor::Deactivate(bool isOffset) {
    if (!_isActive)
        return;
    _tracktorMovement->StopEngine();
    ShowLeaveButton(false);
    _tracktorMovement->SetEnabled(false);
    _tracktorMovement->speed = 0;
    _isActive = false;
    if (_smoke)
        _smoke->Stop();
    _player->playerRewardedBoostHandler.GetOffTracktor(ExitPoint());
    _gotOffAt = Time::Now();
    _waitForPlayerReturn.Stop();
    _waitForPlayerReturn = Start(WaitForPlayerReturn(isOffset));
}

// The entrance beside the seat, unless the ground there is not walkable (a fence, the edge of the farm), for the player
// then stands at the nearest walkable point, which can touch the tractor and take them straight back on: then the same
// place on its other side, or behind it.
Vec3 Tracktor::ExitPoint() const {
    const Vec3 entrance = _entrancePoint->LocalPosition();
    const Object& body = GetObject();
    const Collider* trigger = body.Get<Collider>();
    const float reach = std::abs(entrance.x);
    for (const Vec3& local : {entrance, Vec3(-entrance.x, entrance.y, entrance.z), Vec3(0, entrance.y, -reach)}) {
        const std::optional<Vec3> ground = Navigation::Sample(body.ToWorld(local), reach);
        if (ground &&
            (!trigger || SquaredDistance(trigger->ClosestPoint(*ground), *ground) >= kExitClearance * kExitClearance))
            return *ground;
    }
    return _entrancePoint->Position();
}

void Tracktor::ShowLeaveButton(bool isShown) {
    if (!_leaveTheCarButton)
        return;
    Object& button = _leaveTheCarButton->GetObject();
    Tweens::Kill(button);
    if (isShown) {
        button.SetActive(true);
        Tweens::Scale(button, 1, kLeaveButtonSeconds).From(0);
    } else {
        Tweens::Scale(button, 0, kLeaveButtonSeconds).OnComplete(&button, [&button] { button.SetActive(false); });
    }
}

void Tracktor::OnUpdate() {
    if (_isActive && !IsInsideArea(GetObject().Position()))
        Deactivate(true);
}

Routine Tracktor::WaitForPlayerReturn(bool isOffset) {
    // Straight back, without turning: the player, put off at its side, stays clear of it.
    if (isOffset)
        co_await DriveTo(GetObject().Position() + kPlaneNormal, kArrivedDistance, false);
    co_await Seconds(kWaitForPlayerSeconds);
    if (_isActive)
        co_return;
    const Vec3 parking = _tracktorAvailability->GetObject().Position();
    co_await DriveTo(parking, std::sqrt(kParkedDistanceSquared), true);

    _tracktorMovement->Agent().SetEnabled(false);
    Tweens::Move(GetObject(), parking, kParkSeconds).Ease(Ease::InOutSine);
    co_await Tweens::LocalRotate(GetObject(), _initialLocalRotation, kParkSeconds).Ease(Ease::InOutSine);
}

// Follows a path there. A place that the mesh does not reach is given up on once the path ends or time runs out, so
// the tractor never waits for ever; on the way home the last stretch then puts it in its place.
Routine Tracktor::DriveTo(Vec3 destination, float arrivedDistance, bool turns) {
    NavAgent& agent = _tracktorMovement->Agent();
    agent.angularSpeed = turns ? _agentAngularSpeed : 0;
    agent.SetEnabled(true);
    agent.isStopped = false;
    if (!agent.SetDestination(destination))
        co_return;
    const auto isThere = [&] {
        return !agent.HasPath() || glm::length(Flat(GetObject().Position() - destination)) < arrivedDistance;
    };
    for (float seconds = 0; !isThere() && seconds < kGiveUpDrivingSeconds; seconds += Time::Delta()) {
        co_await NextFrame();
        _tracktorMovement->SpinWheels(glm::length(agent.Velocity()) * kReturnWheelDegreesPerMetre * Time::Delta());
    }
    agent.isStopped = true;
}

// The parking place

Event<>& TracktorAvailability::OnTracktorAvailable() {
    static Event<> event;
    return event;
}

void TracktorAvailability::Describe(Fields& fields) {
    fields.Required("tracktor", _tracktor)("canvasGroup", _canvasGroup);
}

void TracktorAvailability::MakeTracktorAvailable() {
    if (Player* player = _tracktor->GetPlayer())
        player->playerRewardedBoostHandler.FinishRewardedEarly();
    OnTracktorAvailable()();
    _tracktor->GetObject().SetActive(true);
    if (_canvasGroup)
        _canvasGroup->SetActive(true);
    _tracktor->SetToInteractable();
}

} // namespace Game
