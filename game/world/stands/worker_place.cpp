/*
 * Paces a hired worker through a cycle of three states. A request made while inactive starts a
 * circle and is refused, requests during the circle are refused too, and once it is full they are
 * granted until `UseAction` starts the cycle over. The owner therefore has to keep asking, and
 * must call `UseAction` after acting, or the spot stays ready and grants again without a wait.
 */
#include "game/world/stands/worker_place.h"

#include "engine/tweens/tweens.h"
#include "framework/core/progress/progress_circle.h"
#include "framework/core/progress/progress_circle_handler.h"
#include "framework/idle/characters/character_model_handler.h"

#include <stdexcept>

namespace Game {

WorkerPlace::WorkerPlace(const IDurationGetter& durationGetter, Object& cooldownTransform,
                         CharacterModelHandler& workerModelHandler, Vec3 offset)
    : _durationGetter(durationGetter), _cooldownTransform(cooldownTransform), _workerModelHandler(workerModelHandler),
      _offset(offset) {}

WorkerPlace::~WorkerPlace() {
    // The handler captures this object, so it must not outlive it on the circle.
    if (_progressCircle)
        _progressCircle->OnProgressCompleted.Unsubscribe(this);
}

bool WorkerPlace::RequestWorkerAction(CharacterType& type, AnimationActionType animationActionType) {
    type = CharacterType::AI;
    switch (_workerActionState) {
    case WorkerActionState::Ready: return true;
    case WorkerActionState::Inactive: StartActionProgress(animationActionType); return false;
    case WorkerActionState::Ongoing: return false;
    }
    throw std::out_of_range("a worker place in no known state");
}

void WorkerPlace::UseAction() {
    // Listeners run while the state is still ready; it goes back to inactive after them.
    _onActionUsed();
    _workerActionState = WorkerActionState::Inactive;
}

void WorkerPlace::StartActionProgress(AnimationActionType animationActionType) {
    // Set before anything else, so that further requests don't start a second circle.
    _workerActionState = WorkerActionState::Ongoing;
    const Ref<ProgressCircleHandler> circles = ProgressCircleHandler::Instance();
    _progressCircle =
        circles ? circles->GetDependentProgressImage(_cooldownTransform->Position() + _offset, ActionDuration(), true)
                : nullptr;
    if (_workerModelHandler)
        if (CharacterAnimationHandler* animation = _workerModelHandler->CurrentModelAnimationHandler())
            animation->SetAction(animationActionType);
    if (!_progressCircle) { // Without circles to show, the worker keeps the same pace.
        Tweens::Delay(static_cast<const Tracked*>(this), ActionDuration(),
                      [this] { _workerActionState = WorkerActionState::Ready; });
        return;
    }
    _progressCircle->OnProgressCompleted.Subscribe(this, [this] {
        _workerActionState = WorkerActionState::Ready;
        _progressCircle->OnProgressCompleted.Unsubscribe(this);
        // The circle is closed as soon as it is full, though the worker stays ready until the
        // action is used.
        _progressCircle->Close();
    });
}

} // namespace Game
