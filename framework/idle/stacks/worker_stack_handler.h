// The stack handlers of those who work the land. Workers have a MAX label; the player also picks up and trades by
// touch, at a steady pace and with a sound that rises as the stack grows.
#pragma once

#include "framework/idle/stacks/max_text_handler.h"
#include "framework/idle/stacks/stack_handler.h"

#include <optional>

namespace Engine {
class AudioSource;
}

namespace VornikStudio {

class IPlayerCharacter;

class WorkerStackHandler : public StackHandler {
public:
    void Describe(Fields& fields) override;
    void SetReferences(Character& character) override;

    MaxTextHandler& MaxText() { return _maxTextHandler.value(); }
    bool ShowMaxIfFull(const BaseStack& stack); // Says whether it is.

protected:
    void OnPhysicsStep() override; // Grows and shrinks the label.

private:
    Ref<Object> _maxLabel;
    std::optional<MaxTextHandler> _maxTextHandler;
};

// Sits on the object that has the player's trigger.
class PlayerStackHandler : public WorkerStackHandler {
public:
    void Describe(Fields& fields) override;
    void SetReferences(Character& character) override;

    void SearchPickableItems(Collider& collider) override;
    void SearchZones(Collider& collider) override;
    void PlayFeedbacks(int itemCount, float collectCapacity, bool isPlayingHaptic) override;
    void PlayGarbageFeedback() override;

protected:
    virtual float SecondsBetweenTrades() const { return _interactionTimer; }

private:
    void OnPhysicsStep() override;
    void OnTriggerStay(Collider& other) override;

    Ref<AudioSource> _stackSound;
    Ref<IPlayerCharacter> _player;
    float _interactionTimer = 0.125f;
    float _leftInteractionTime = 0;
};

// For a land whose goods come in greater numbers.
class PlommiPlayerStackHandler : public PlayerStackHandler {
protected:
    float SecondsBetweenTrades() const override { return 0.05f; }
};

} // namespace VornikStudio
