// Doors that open by themselves while somebody stands in front of them, and close once nobody is there. Every
// character counts, and so does anything else that carries an `IDoorOpener`. Radial doors swing their leaves;
// sliding doors push them aside.
#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Animator;
class SphereCollider;
} // namespace Engine

namespace Game {

class IDoorOpener {
public:
    virtual ~IDoorOpener() = default;
};

class Door : public Component {
public:
    static constexpr float kCheckSeconds = 0.3f;
    static constexpr float kCastDistance = 0.1f;
    static constexpr float kMoveSeconds = 0.5f;

    Ref<SphereCollider> sphereCollider; // The sensor: where, how wide and toward where it looks.
    Engine::LayerMask hitLayers;

    void Describe(Fields& fields) override;

    void SetActive();   // Checks again.
    void SetInactive(); // Closed, whoever stands there.
    bool IsOpen() const { return isOpen; }
    bool IsChecking() const { return isChecking; }
    bool SeesOpener() const;

protected:
    void OnEnable() override;

    // Moves the leaves to open or to shut, from wherever they are: a change halfway through a swing turns them back.
    virtual void MoveLeaves(bool open) = 0;

    bool isOpen = false;

private:
    void OpenGates();
    void CloseGates();
    Routine CheckLoop();

    bool isChecking = true;
};

class RadialDoor : public Door {
public:
    struct RadialDoorPiece {
        Ref<Object> transform;
        Vec3 openEuler{0};
        Vec3 closeEuler{0};

        void Describe(Fields& fields);
    };

    std::vector<RadialDoorPiece> radialDoorPiece;

    void Describe(Fields& fields) override;

protected:
    void MoveLeaves(bool open) override;
};

class SlidingDoor : public Door {
public:
    struct SlidingDoorPiece {
        Ref<Object> transform;
        Vec3 openLocalPos{0};
        Vec3 closeLocalPos{0};

        void Describe(Fields& fields);
    };

    std::vector<SlidingDoorPiece> radialDoorPiece; // So named in content, as on the radial door.

    void Describe(Fields& fields) override;

protected:
    void MoveLeaves(bool open) override;
};

// Doors whose model swings its own leaves: the animator opens them while its "Open" holds.
class AnimatedDoor : public Door {
public:
    Ref<Animator> doorAnimator;

    void Describe(Fields& fields) override;

protected:
    void MoveLeaves(bool open) override;
};

} // namespace Game
