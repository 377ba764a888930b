// How far a model's parts are from rest.
#pragma once

#include "engine/math/vectors.h"

#include <span>

namespace Engine {

inline constexpr int kMaxParts = 32;
inline constexpr int kMaxSlots = 8;

// About the part's pivot.
struct PartPose {
    Vec3 position{0};
    Vec3 degrees{0};
    Vec3 scale{1};

    bool operator==(const PartPose&) const = default;
};

// Whatever animates a model. It is asked only when the pose is needed.
class PoseSource {
public:
    // `pose` has one entry a part, at rest.
    virtual void WritePose(std::span<PartPose> pose) const = 0;

protected:
    ~PoseSource() = default;
};

} // namespace Engine
