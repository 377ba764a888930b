// A machine that works only while someone stands on its operator spot: the player, or its own worker, who takes the
// spot when the machine is initialised. Each action feeds one item of its input pile into the product being filled,
// and a hint bubble asks for input while the pile is empty. The milkshake machine and the pack machine are its kinds;
// the crafter's timed production never runs for them.
#pragma once

#include "engine/tweens/tween.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/buildings/producer.h"
#include "game/world/stands/input_hint.h"
#include "game/world/stands/player_place.h"

namespace Engine {
class Animator;
}

namespace Game {

// Kept and written back as loaded: nothing in the game changes it yet.
struct MilkshakeMachineExtraData {
    bool isWorkerBought = false;
    int saveTest = 0;

    void Describe(Fields& fields);
};

class OperatedMachine : public Crafter, public IDurationGetter, public IOnStandPlace, public ISavableExtraData {
public:
    static constexpr Vec3 kCircleOffset{0, 3, 0};
    static constexpr float kIdleAfterSeconds = 0.3f; // Without an action, before the model stops working.

    InputHint inputHint; // Open while no input waits.

    void Describe(Fields& fields) override;
    void SetReferences() override;
    void Initialize() override;

    float GetDuration() const override { return PersistData().produceDuration; }
    IWorkerPlace* OnStandPlace() const override { return _onStandPlace.Get(); }
    void WorkerArrived(CharacterModelHandler& characterModelHandler) override;
    void SaveExtraData() override;
    void LoadExtraData() override;
    bool HasWorker() const { return _onStandPlace.HasWorker(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Tick() override;

    // Once at initialisation: what the machine needs to know of its pattern product.
    virtual void RecordPlaceholder() = 0;
    // How many inputs fill one product.
    virtual int ProductSize() const = 0;
    // The input's way from the pile into the machine, over `seconds`.
    virtual Tween FlyIn(ResourceItem& input, float seconds) = 0;
    virtual void OnArrived(ResourceItem& /*input*/) {}
    // A product to fill, made of its first input and shown empty; null when none can be made.
    virtual ResourceItem* NewProduct(ResourceItem& input) = 0;
    // Shows the product being filled as it is with `ItemsInProduct` inputs; takes at least a frame.
    virtual Routine ShowFill() = 0;

    // How many inputs the product being filled holds; 0 before the first of a new one.
    int ItemsInProduct() const { return _itemsInProduct; }
    ResourceItem* ProductBeingFilled() const { return _product.Get(); }
    // Where the pattern product stands in the machine: each new product is set there.
    void RecordPatternPose(const Object& pattern);
    // A new product, made of the first input, standing where the pattern stood; null when none can be made.
    template <class T>
    T* StartProduct(ResourceItem& input);
    // The finished product jumps onto the output pile over half the production time.
    Routine DropProduct(Ref<ResourceItem> product);
    // Shows or hides a part of a product, when the product has it.
    static void Show(const Ref<Object>& part, bool isShown) {
        if (part)
            part->SetActive(isShown);
    }

private:
    // One action: an input flies in over half the production time and fills the product; the state then goes back
    // to Finished. A new product needs room on the pile, so with the pile full the input stays where it waits.
    Routine Act();
    // Puts the arrived input into the product being filled, and sends the product off once it is full.
    Routine Fill(ResourceItem& input);
    void ShowWork(bool isWorking);
    void PlaceAtPattern(ResourceItem& product) const;
    [[noreturn]] void RejectProduct(ResourceItem& product, const ResourceItem& input) const;

    OperatorSpot _onStandPlace;
    MilkshakeMachineExtraData _extraData;
    bool _isUpgradeZoneSetToAvailable = false;
    Ref<Animator> _workAnimator; // Optional: plays "work" while actions follow each other, "idle" otherwise.
    bool _isShowingWork = false;
    float _secondsSinceAction = 0;
    Ref<ResourceItem> _product;
    int _itemsInProduct = 0;
    Ref<Object> _patternParent;
    Vec3 _patternPosition{0};
    Quat _patternRotation = kNoRotation;
};

template <class T>
T* OperatedMachine::StartProduct(ResourceItem& input) {
    ResourceItem* made = GenerateResource(input);
    T* product = dynamic_cast<T*>(made);
    if (!product) {
        if (made) // The production container names a product of another kind.
            RejectProduct(*made, input);
        return nullptr;
    }
    PlaceAtPattern(*product);
    return product;
}

} // namespace Game
