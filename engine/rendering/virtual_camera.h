// A place from which the main camera may look. The active one of highest priority (of equals, the last enabled) steers
// the main camera, which glides over when the winner changes. It keeps its object's rotation and trails `follow`.
#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

namespace Engine {

class VirtualCamera : public Component {
public:
    void Describe(Fields& fields) override;

    int priority = 10;
    float orthographicSize = 13;
    float blendSeconds = 1; // How long the main camera takes to come over to this one.

    Ref<Object> follow;
    Vec3 followOffset{0}; // From the followed object to the point in the middle of the view.
    float distance = 30;  // Metres back from that point.
    Vec3 damping{0};      // Seconds to all but catch up, along the camera's own axes.

    // Jumps to the followed object, as after a teleport.
    void Snap();

private:
    friend class CameraDirector;

    void OnEnable() override;
    void OnDisable() override;
    void Trail(float seconds);
    Vec3 WantedPosition() const;

    bool _hasArrived = false;
};

} // namespace Engine
