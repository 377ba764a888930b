/*
 * Plays queued shows one after another by pointing the shared follower at each target and waiting
 * for its arrival or for the caller's word. One routine drains the queue, including shows added
 * while it runs, and then reports that it is empty.
 */
#include "game/world/camera/camera_sequence_handler.h"

#include "engine/scene/lifecycle.h"
#include "game/world/camera/target_follower.h"

namespace Game {
namespace {

// A caller's failure must not leave the camera stuck away from the player.
void Notify(const std::function<void()>& callback) {
    if (callback)
        Guarded(nullptr, callback);
}

} // namespace

std::shared_ptr<CameraSequence> CameraSequenceHandler::InsertNewSequence(CameraSequence sequence) {
    return _activeCameraSequences.emplace_back(std::make_shared<CameraSequence>(std::move(sequence)));
}

Routine CameraSequenceHandler::PlayAllSequence() {
    if (_isPlaying)
        co_return;
    _isPlaying = true;
    // A show leaves the queue only after it has ended, so one added by its completion callback
    // plays next without a trip home between.
    for (; !_activeCameraSequences.empty(); _activeCameraSequences.pop_front())
        co_await PlaySequence(_activeCameraSequences.front());
    // Cleared before the event, so that a listener can start the queue again.
    _isPlaying = false;
    onQueueEmpty();
}

Routine CameraSequenceHandler::PlaySequence(std::shared_ptr<CameraSequence> sequence) {
    if (!sequence->targetTransform)
        co_return;
    co_await Seconds(sequence->startDelay);

    _follower.targetTransform = sequence->targetTransform;
    _follower.OnNextArrival([sequence] {
        // A manual show only reports its arrival; its flag is left to the caller.
        sequence->isSequenceComplete |= !sequence->isManuelComplete;
        Notify(sequence->onSequenceReachedTarget);
    });
    Notify(sequence->onSequenceStart);
    sequence->isStartedPlaying = true;

    // The camera would never arrive at a target that vanished on the way.
    while (!sequence->isSequenceComplete && sequence->targetTransform)
        co_await NextFrame();
    // A manual show can end before the camera arrives. Its callback is dropped here, or it would
    // fire when the camera reached the player.
    _follower.OnNextArrival({});
    if (!sequence->isManuelComplete)
        co_await Seconds(sequence->returnDelay);
    Notify(sequence->onSequenceComplete);
}

} // namespace Game
