// The super worker: a caped helper that a prize lends the land for a while. It dives in from the sky and hovers over
// its prize until the player takes it, then does every kind of café and farm work the land has, walking at its own
// speed whatever the land's workers have been upgraded to. Told that its time is up, it finishes the task in hand and
// flies off with whatever it still carries.
//
// The prize that lends it drives it: it binds the worker to the land's manager, dives it in, puts it to work and
// tells it to leave. The worker itself only leaves.
#pragma once

#include "game/workers/fields/collectable_field.h"
#include "game/workers/worker.h"

namespace Engine {
class Animator;
}

namespace Game {

class WorkerGrassCutter;

// Nothing of its own: what the super worker does comes from its tasks, like any worker's.
class SuperWorkerBrain : public WorkerBrain {};

class SuperWorker : public Worker {
public:
    // The arrival: from this high up, onto the prize, in this long.
    static constexpr float kDiveHeight = 15;
    static constexpr float kDiveSeconds = 1;
    // While it hovers it swings this far each way of the prize's facing, taking this long from one side to the other,
    // and bobs up by this much and back.
    static constexpr float kSwingDegrees = 22.5f;
    static constexpr float kSwingSeconds = 2.2f;
    static constexpr float kRiseHeight = 0.5f;
    static constexpr float kRiseSeconds = 1.5f;
    static constexpr float kCapeFadeSeconds = 0.2f;

    static constexpr std::string_view kHoverState = "SuperWorkerIdlePose";
    static constexpr std::string_view kWorkState = "Default-Movement";
    static constexpr std::string_view kCapeHoverState = "CapeIdle";
    static constexpr std::string_view kCapeWorkState = "CapeFloat";
    static constexpr std::string_view kCapeParameter = "cape";

    Ref<Animator> capeAnimator;

    void Describe(Fields& fields) override;

    // Binds it to the land's manager and sets up its tasks and cutters; it asks for no work until it is put to work.
    void SetWorkerManagerReference(WorkerManager& manager) override;
    void Initialize() override;

    // Switches it on above the prize and dives it down to hover there, swinging, until it is put to work.
    RoutineHandle DiveInToZone(const Object& zone, Vec3 zoneEuler);
    // Stops the hovering and stands it at `position`, ready for work.
    void Activate(Vec3 position);
    void RequestTask();
    // Its time is up: it leaves once the task it is doing ends.
    void Deactivate() { _isDeactive = true; }
    // Out of play: what it carries goes with it, and no field is left thinking it is still inside.
    void Despawn();

    bool IsDeactive() const { return _isDeactive; }
    // Its own designer speed: the land's worker upgrades are not for it.
    float MovementSpeed() const override;
    WorkerGrassCutter* GrassCutter() const { return _workerGrassCutter; }

protected:
    void OnUpdate() override;
    void OnTaskEnded() override;

private:
    Routine Dive(Vec3 landing, Vec3 zoneEuler);
    void PlayModelState(std::string_view state) const;

    std::vector<IFieldCutter<Worker>*> _fieldCutters;
    WorkerGrassCutter* _workerGrassCutter = nullptr;
    bool _hasTasks = false;
    bool _isDeactive = false;
};

} // namespace Game
