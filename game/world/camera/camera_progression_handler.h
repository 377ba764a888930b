// The camera's resting size, which grows with the number of chosen buildings that the player has opened.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Game {

class CameraProgressionHandler : public Tracked {
public:
    void Describe(Fields& fields);
    void Initialize(); // After the buildings have loaded their records.

    float OrthographicsSize() const { return _isOverridden ? _overriddenOrthoSize : _defaultOrthographicSize; }

private:
    void UpdateProgressionCount();
    float GetCurrentTargetOrthoSize() const;

    float _defaultOrthographicSize = 13;
    float _overriddenOrthoSize = 13;
    bool _isOverridden = false;
    int _progressionCount = 0;
};

} // namespace Game
