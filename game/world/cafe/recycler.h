// Turns the garbage that the player tips into a bin into money. It sits on the bin's object and counts the pieces;
// once a batch is there it works for a while under a dial on the screen, then lays bills on its own money pile.
// Workers who empty garbage into the same bin earn nothing, since only the player's garbage stack tells it.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/remote/world_records.h"
#include "framework/idle/storages/special_piles.h"
#include "game/prelude.h"

namespace Engine {
class Animator;
}

namespace VornikStudio {
class InteractionCircle;
}

namespace Game {

class MoneyStorage;

class Recycler : public Component, public IRecycler {
public:
    static constexpr float kCircleScaleSeconds = 0.3f;
    static constexpr float kCircleFollowRate = 20; // Share of the way to its place that the dial makes each second.

    Ref<MoneyStorage> moneyStorage;

    void Describe(Fields& fields) override;
    void IncreaseRecycledTrash(int count) override;

    int InputTrashCount() const { return _inputTrashCount; }
    bool IsProcessing() const { return _isProcessing; }

private:
    void OnStart() override;
    Routine ProcessTrash();
    void GenerateMoney();
    int BatchSize() const;
    Vec3 ScreenPlace() const;

    Ref<Object> _spawnTransform;
    Ref<Animator> _binAnimator;      // Optional: its lid flies up at every drop.
    Ref<Animator> _recyclerAnimator; // Optional: it works while a batch is processed.
    Ref<InteractionCircle> _interactionCircle;
    RecyclerRemoteData _recyclerRemoteData;
    float _processDuration = 2;            // Seconds.
    std::string _workingSound = "machine"; // As a batch starts.
    float _workingVolume = 0.6f;
    float _animationFadeSeconds = 0.2f; // Of the recycler's change between idle and working.
    int _inputTrashCount = 0;
    bool _isProcessing = false;
};

} // namespace Game
