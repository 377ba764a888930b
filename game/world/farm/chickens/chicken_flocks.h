// Hens that only decorate a land: they wander about a spot on the walkable ground and now and then peck at the food
// there. `ChickenSystem` is the flock behind the first land's pen fence, let out when the pen's hint opens its gate;
// `LevelChickens` is a flock that a land switches on once and that stays for good, saved.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Engine {
class Animator;
class NavAgent;
} // namespace Engine

namespace Game {

class ChickenFlock : public Component {
public:
    static constexpr float kStepSeconds = 3;
    static constexpr float kWanderRadius = 1.3f;
    static constexpr float kLeftShift = 1.4f; // From the spot toward its left.
    static constexpr float kGroundSearchMetres = 1;
    static constexpr float kNearPlayerSquared = 10; // Closer than this, the hens keep the pace they had.
    static constexpr float kEatFadeSeconds = 0.5f;

    void Describe(Fields& fields) override;

    // A new point near the spot for every hen, where she then walks.
    void SetRandomPositions();
    void SetEat(bool state);

protected:
    // New spots, two steps, peck, two steps, stop, then `restSteps` steps; again. Optionally a step before it all.
    Routine FlockLoop(bool isWaitingFirst, int restSteps);
    virtual bool IsMoving() const = 0;
    void OnUpdate() override;

    std::vector<Ref<Animator>> _chickens;
    std::vector<Ref<NavAgent>> _chickenAgents; // One for each hen, in the same order.
    Ref<Object> _playerTransform;
};

class ChickenSystem : public ChickenFlock {
public:
    static constexpr Vec3 kTuckedAway{-2, -2, -2}; // Where the fence goes, and the gate comes from.
    static constexpr float kGateSeconds = 0.5f;

    void Describe(Fields& fields) override;

    // Opens the pen: the fence sinks away and the gate rises, with a tween, or at once; then the hens go about.
    void ActivateChickens(bool isTweening);
    bool IsRetentionOpen() const { return _isRetentionOpen; }

protected:
    bool IsMoving() const override { return _isRetentionOpen; }

private:
    Ref<Object> _placeHolderFences;
    Ref<Object> _doorTransform;
    bool _isRetentionOpen = false;
};

class LevelChickens : public ChickenFlock {
public:
    static constexpr float kShowDelaySeconds = 1;
    static constexpr float kShowSeconds = 1;

    void Describe(Fields& fields) override;

    void ActivateChickens();
    void MakeAvailable();
    // Shows the flock with the camera a second from now; it is switched on as the camera sets off.
    void ShowWithCamera();
    void Save() const;
    bool IsActive() const { return _isActive; }

protected:
    void OnStart() override;
    bool IsMoving() const override { return _isActive; }

private:
    std::string _saveID = "level_chickens";
    bool _isActive = false;
};

} // namespace Game
