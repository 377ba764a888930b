// Carries its object along a spline at an even speed, while it is enabled and playing.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/splines/spline.h"

namespace Engine {

// At the spline's end a follower waits until it is put somewhere else, or goes round again.
enum class SplineEnd { Clamp, Loop };
ENGINE_ENUM_NAMES(SplineEnd, Clamp, Loop)

class SplineFollower : public Component {
public:
    Event<int> onPointReached; // The index of a point that it has travelled up to.
    Event<> onEndReached;

    float speed = 1;      // world units a second, forward only
    float sideOffset = 0; // world units to the right of the track
    bool faceForward = true;
    SplineEnd atEnd = SplineEnd::Clamp;

    void Describe(Fields& fields) override;

    Spline* GetSpline() const { return _spline.Get(); }
    void SetSpline(Ref<Spline> spline); // And goes to its start.

    float Distance() const;
    float Progress() const { return _progress; } // 0 to 1.
    void SetProgress(float progress);            // Moves the object at once and raises nothing.

    bool IsPlaying() const { return _playing; }
    void Play() { _playing = true; }
    void Pause() { _playing = false; }

private:
    void OnUpdate() override;
    void Place();

    Ref<Spline> _spline;
    float _progress = 0; // A share, so that it holds while the spline is being scaled.
    bool _playing = true;
};

} // namespace Engine
