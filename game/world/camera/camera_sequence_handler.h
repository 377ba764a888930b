// The queue of camera shows: each flies to an object and stays a while, and after the last the camera goes home.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

#include <deque>

namespace Game {

class TargetFollower;

struct CameraSequence {
    Ref<Object> targetTransform = {}; // If it is gone before its turn, the show is skipped without callbacks.
    std::function<void()> onSequenceStart = {};
    std::function<void()> onSequenceReachedTarget = {};
    std::function<void()> onSequenceComplete = {};
    float returnDelay = 0.7f;
    float startDelay = 0;
    bool isManuelComplete = false; // Lasts until its caller sets `isSequenceComplete`.
    bool isSequenceComplete = false;
    bool isStartedPlaying = false;
};

class CameraSequenceHandler : public Tracked {
public:
    Event<> onQueueEmpty;

    explicit CameraSequenceHandler(TargetFollower& follower) : _follower(follower) {}

    std::shared_ptr<CameraSequence> InsertNewSequence(CameraSequence sequence);
    Routine PlayAllSequence(); // Ends at once if the queue is already playing.
    bool IsPlaying() const { return _isPlaying; }

private:
    Routine PlaySequence(std::shared_ptr<CameraSequence> sequence);

    TargetFollower& _follower;
    std::deque<std::shared_ptr<CameraSequence>> _activeCameraSequences;
    bool _isPlaying = false;
};

} // namespace Game
