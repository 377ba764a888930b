// A hired character that nobody steers. It runs one named task at a time and, when the task ends either way, asks
// the land's task handler what to do next; the handler decides from what the land looks like at that moment.
// The manager wires every worker itself, so a worker does nothing on its own when it is created or first started.
#pragma once

#include "framework/idle/characters/character.h"
#include "framework/idle/characters/character_brain.h"
#include "game/workers/worker_task.h"

#include <map>
#include <optional>

namespace Engine {
class NavAgent;
class ParticleSystem;
} // namespace Engine

namespace Game {

class WorkerManager;
class WorkerTaskHandler;

enum class WorkerState { Working, Idle, Inactive };
ENGINE_ENUM_NAMES(WorkerState, Working, Idle, Inactive)

// Task names shared by the handler and the worker kinds.
namespace WorkerTaskNames {
inline constexpr std::string_view kNone = "None";
inline constexpr std::string_view kChocolateToSellingStand = "Carry_chocolate_to_selling_stand";
inline constexpr std::string_view kChocolateToMilkshakeMaker = "Carry_chocolate_to_milkshake_maker";
inline constexpr std::string_view kMilkshakeToSellingStand = "Carry_milkshake_to_selling_stand";
inline constexpr std::string_view kGarbage = "Carry_garbage";
inline constexpr std::string_view kCutTargetCutable = "CutTargetCutable";
inline constexpr std::string_view kCarryTargetCutable = "CarryTargetCutable";
} // namespace WorkerTaskNames

class Worker;

// Where a spot of the scene stands; none when the scene names no spot.
inline std::optional<Vec3> SpotOf(const Ref<Object>& spot) {
    return spot ? std::optional(spot->Position()) : std::nullopt;
}

class IControlledByWorkerManager {
public:
    virtual ~IControlledByWorkerManager() = default;
    virtual Worker& ControlledWorker() = 0;
    virtual void SetWorkerManagerReference(WorkerManager& manager) = 0;
};

// A worker's brain only reaches its item, models and saved record; what it does comes from its tasks.
class WorkerBrain : public CharacterBrainBase {
public:
    void OnCharacterLevelUpgrade(const CharacterItem&) override {}
};

class Worker : public Character, public IControlledByWorkerManager {
public:
    static constexpr float kAnimationSpeedDivisor = 3;

    WorkerState workerState = WorkerState::Working;
    Ref<ParticleSystem> upgradeParticle;
    Ref<ParticleSystem> sleepParticleSystem;

    void Describe(Fields& fields) override;

    Worker& ControlledWorker() override { return *this; }
    void SetWorkerManagerReference(WorkerManager& manager) override;

    // The task handler calls this first on every request.
    virtual void RequestingTask() {}
    void RequestWorkerTask();
    // Hired from its zone or the upgrade list: it starts working.
    virtual void OnHired() { RequestWorkerTask(); }
    void UpgradeFeedbacks() override;

    // The task registered under `name`, entered from its first action; none leaves the worker without a task.
    bool StartTask(std::string_view name);
    WorkerTask* CurrentTask() const { return _currentWorkerTask; }
    const std::string& CurrentTaskName() const { return _currentTaskName; }

    NavAgent& Agent() const { return *_agent; }
    WorkerManager& Manager() const { return *_workerManager; }
    WorkerTaskHandler& TaskHandler() const { return *_workerTaskHandler; }
    bool IsBound() const { return _workerTaskHandler != nullptr; }

    // How fast it walks: its saved record, so that a bought speed level shows at once.
    virtual float MovementSpeed() const;

protected:
    // The manager wires workers; a worker must not wire itself when it is made or first started.
    void OnCreate() override {}
    void OnStart() override {}
    void OnUpdate() override;

    // Stores the manager and the handler and runs the character's wiring; the caller decides about a first task.
    void Bind(WorkerManager& manager);
    template <class T, class... Args>
    T& RegisterTask(std::string_view name, Args&&... args) {
        auto task = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *task;
        _workerTasks[std::string(name)] = std::move(task);
        return added;
    }
    virtual void OnTaskEnded() { RequestWorkerTask(); }
    void ShowMovement(float value) const;

private:
    Ref<NavAgent> _agent;
    Ref<WorkerManager> _workerManager;
    WorkerTaskHandler* _workerTaskHandler = nullptr;
    std::map<std::string, std::unique_ptr<WorkerTask>, std::less<>> _workerTasks;
    WorkerTask* _currentWorkerTask = nullptr;
    std::string _currentTaskName;
};

} // namespace Game
