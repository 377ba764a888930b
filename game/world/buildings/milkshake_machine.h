// The first land's milkshake machine: an operator pours one chocolate bar in per action, and every two bars fill a
// pair of cups that jumps onto the output pile as one product. Its own worker takes the spot when the machine is
// initialised; the crafter's timed production never runs for it.
#pragma once

#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/buildings/producer.h"
#include "game/world/stands/input_hint.h"
#include "game/world/stands/player_place.h"

namespace Game {

class CollectableMilkshake;

// Kept and written back as loaded: nothing in the game changes it yet.
struct MilkshakeMachineExtraData {
    bool isWorkerBought = false;
    int saveTest = 0;

    void Describe(Fields& fields);
};

class MilkshakeMachine : public Crafter, public IDurationGetter, public IOnStandPlace, public ISavableExtraData {
public:
    static constexpr int kPairSize = 2; // Whatever the crafter's setting says.
    static constexpr Vec3 kCircleOffset{0, 3, 0};

    InputHint inputHint; // Open while no chocolate waits.

    void Describe(Fields& fields) override;
    void SetReferences() override;
    void Initialize() override;

    float GetDuration() const override { return PersistData().produceDuration; }
    IWorkerPlace* OnStandPlace() const override { return _onStandPlace.Get(); }
    void WorkerArrived(CharacterModelHandler& characterModelHandler) override;
    void SaveExtraData() override;
    void LoadExtraData() override;

    int CurrentMilkshakeCount() const { return _currentMilkshakeCount; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

private:
    Routine GenerateMilkshake();
    Routine AddMilkshake(ResourceItem& chocolate);
    Routine UpdatePlaceholderState();
    Routine GenerateMilkshakePair(Ref<ResourceItem> product);
    void RecordPlaceholder();

    OperatorSpot _onStandPlace;
    MilkshakeMachineExtraData _extraData;
    Ref<CollectableMilkshake> _placeHolderMilkshake;
    Ref<Object> _milkshakeMachine;
    bool _isUpgradeZoneSetToAvailable = false;
    std::string _cupSound = "drop"; // As each cup hops into place.
    float _cupVolume = 0.6f;

    // The pair being filled, and where the pattern's cups stand.
    Ref<CollectableMilkshake> _collectableMilkshake;
    int _currentMilkshakeCount = 0;
    Vec3 _initialCupPosition1{0};
    Vec3 _initialCupPosition2{0};
    Vec3 _initialCollectableMilkshakePosition{0};
    Quat _initialRotation = kNoRotation;
    Ref<Object> _initialParent;
    Vec3 _milkshakeMachineInitialPosition{0};
};

} // namespace Game
