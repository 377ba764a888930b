/*
 * Lets the player operate a stand from inside a trigger until a hired worker takes over. Entering
 * records the character and tints the image, each update then draws a stopped player onto the
 * spot, and leaving clears the record and closes a running circle. `OperatorSpot` hands its owner
 * whichever spot is current, and `HandOver` puts a `WorkerPlace` on the same object before it
 * removes the player's component.
 */
#include "game/world/stands/player_place.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "framework/core/progress/progress_circle.h"
#include "framework/core/progress/progress_circle_handler.h"
#include "framework/idle/characters/player_character.h"
#include "platform/log.h"

namespace Game {
namespace {

constexpr float kPullRate = 9; // Shares of the way a second.
const Vec3 kCircleOffset{0, 3, 0};

} // namespace

void PlayerPlace::Describe(Fields& fields) {
    fields("standingColor", _standingColor)("freeColor", _freeColor);
    fields.Status("isWorkerStanding", _isWorkerStanding).Status("workerActionState", _workerActionState);
}

void PlayerPlace::OnCreate() {
    _workerActionState = WorkerActionState::Inactive;
    _durationGetter = GetObject().GetInParents<IDurationGetter>();
    if (!_durationGetter)
        Platform::Log::Error("{}: No duration getter found", GetObject().Path());
    _workerImage = GetObject().GetInChildren<Image>(Search::IncludeInactive);
}

// The answer depends on presence alone, not on `_workerActionState`. `type` is written even when
// the request is refused.
bool PlayerPlace::RequestWorkerAction(CharacterType& type, AnimationActionType) {
    type = CharacterType::Player;
    return _isWorkerStanding;
}

void PlayerPlace::OnUpdate() {
    if (!_isWorkerStanding || !_character || !_character->IsCharacterStopped())
        return;
    Object& player = _character->GetObject();
    // At 60 frames a second the share is 9 / 60 = 0.15 of the way that is left. A frame longer
    // than 1/9 s is clamped to 1 and lands on the spot instead of overshooting it.
    const float share = std::clamp(kPullRate * Time::Delta(), 0.0f, 1.0f);
    player.SetRotation(glm::slerp(player.Rotation(), GetObject().Rotation(), share));
    // The player keeps their own height; only x and z are drawn to the spot.
    const Vec3 spot{GetObject().Position().x, player.Position().y, GetObject().Position().z};
    player.SetPosition(glm::mix(player.Position(), spot, share));
}

void PlayerPlace::OnTriggerEnter(Collider& other) {
    IPlayerCharacter* player = other.GetObject().Get<IPlayerCharacter>();
    if (!player)
        return;
    _currentWorker = other.GetObject();
    _character = player->GetCharacter();
    if (_workerImage)
        _workerImage->color = _standingColor;
    _isWorkerStanding = true;
}

void PlayerPlace::OnTriggerExit(Collider& other) {
    if (!other.GetObject().Get<IPlayerCharacter>())
        return;
    if (_workerImage)
        _workerImage->color = _freeColor;
    _currentWorker = nullptr;
    _character = nullptr;
    _isWorkerStanding = false;
    _workerActionState = WorkerActionState::Inactive;
    if (_progressCircle) {
        // Unsubscribed before the circle is closed and let go, so that its completion can't mark
        // an empty spot as ready.
        _progressCircle->OnProgressCompleted.Unsubscribe(this);
        _progressCircle->Close();
        _progressCircle = nullptr;
    }
}

void PlayerPlace::TryStartingAction() {
    if (!_isWorkerStanding || _workerActionState != WorkerActionState::Inactive || !_durationGetter)
        return;
    const Ref<ProgressCircleHandler> circles = ProgressCircleHandler::Instance();
    if (!circles)
        return;
    _workerActionState = WorkerActionState::Ongoing;
    _progressCircle = circles->GetAvailableProgressImage(GetObject().Position() + kCircleOffset,
                                                         _durationGetter->GetDuration(), true);
    if (!_progressCircle)
        return;
    _progressCircle->OnProgressCompleted.Subscribe(this, [this] {
        _workerActionState = WorkerActionState::Ready;
        _progressCircle->OnProgressCompleted.Unsubscribe(this);
    });
}

// OperatorSpot

void OperatorSpot::SetReferences(Object& owner) {
    // After a hand-over the player spot is gone for good, so it isn't looked up again.
    if (!_workerPlace)
        _playerPlace = owner.GetInChildren<PlayerPlace>(Search::IncludeInactive);
}

IWorkerPlace* OperatorSpot::Get() const {
    if (_workerPlace)
        return _workerPlace.get();
    return _playerPlace.Get();
}

void OperatorSpot::HandOver(const IDurationGetter& owner, CharacterModelHandler& worker, Vec3 offset) {
    // A second worker, or an owner without a player spot, changes nothing: the first worker keeps
    // the place.
    if (_workerPlace || !_playerPlace)
        return;
    Object& place = _playerPlace->GetObject();
    _workerPlace = std::make_shared<WorkerPlace>(owner, place, worker, offset);
    if (!place.Children().empty())
        place.Children().front()->Destroy();
    // Just the component goes. Its object lives on as the place that the new `WorkerPlace` refers
    // to.
    _playerPlace->Destroy();
    _playerPlace = nullptr;
}

} // namespace Game
