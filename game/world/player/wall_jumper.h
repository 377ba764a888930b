// A trigger along a low wall that sends whoever can jump over it.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Game {

class WallJumper : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerStay(Collider& other) override;

    Ref<Object> _forwardTransform; // Its forward points across the wall.
    float _forwardForce = 3.5f;    // Metres.
};

} // namespace Game
