// The operator spot while no worker is hired: the player stands on it, and every ask is granted while they do, so
// the owner's own timing paces them. A stopped player is drawn onto the spot and turned as it is.
#pragma once

#include "engine/math/color.h"
#include "game/world/stands/worker_place.h"

namespace Engine {
class Image;
}

namespace Game {

class PlayerPlace : public Component, public IWorkerPlace {
public:
    void Describe(Fields& fields) override;

    bool RequestWorkerAction(CharacterType& type, AnimationActionType animationActionType) override;
    Object& GetTransform() const override { return GetObject(); }
    void UseAction() override { _onActionUsed(); }
    Event<>& OnActionUsed() override { return _onActionUsed; }

    bool IsWorkerStanding() const { return _isWorkerStanding; }
    WorkerActionState State() const { return _workerActionState; }
    // A circle over the player that makes them ready once full. Nothing in the game uses it yet.
    void TryStartingAction();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Event<> _onActionUsed;
    Ref<Object> _currentWorker;
    Ref<Character> _character;
    const IDurationGetter* _durationGetter = nullptr;
    Ref<ProgressCircle> _progressCircle;
    Ref<Image> _workerImage;
    Color _standingColor{0, 1, 0, 1}; // The image's tint while someone stands on the spot,
    Color _freeColor{1, 1, 1, 1};     // and while it is free.
    WorkerActionState _workerActionState = WorkerActionState::Inactive;
    bool _isWorkerStanding = false;
};

// What an owner holds of its spot: the child player spot, then the worker spot that replaces it.
class OperatorSpot {
public:
    void SetReferences(Object& owner); // Takes the owner's child player spot, inactive ones included.
    IWorkerPlace* Get() const;
    bool HasWorker() const { return _workerPlace != nullptr; }

    // For good: the player spot's floor marker and the component go, its place stays for the worker.
    void HandOver(const IDurationGetter& owner, CharacterModelHandler& worker, Vec3 offset);

private:
    Ref<PlayerPlace> _playerPlace;
    std::shared_ptr<WorkerPlace> _workerPlace;
};

} // namespace Game
