// The first land's milkshake machine: an operator pours one chocolate bar in per action, and every two bars fill a
// pair of cups that jumps onto the output pile as one product.
#pragma once

#include "game/world/buildings/operated_machine.h"

namespace Game {

class CollectableMilkshake;

class MilkshakeMachine : public OperatedMachine {
public:
    static constexpr int kPairSize = 2; // Whatever the crafter's setting says.

    void Describe(Fields& fields) override;

    int CurrentMilkshakeCount() const { return ItemsInProduct(); }

protected:
    void RecordPlaceholder() override;
    int ProductSize() const override { return kPairSize; }
    Tween FlyIn(ResourceItem& chocolate, float seconds) override;
    void OnArrived(ResourceItem& chocolate) override;
    ResourceItem* NewProduct(ResourceItem& chocolate) override;
    Routine ShowFill() override;

private:
    Ref<CollectableMilkshake> _placeHolderMilkshake;
    Ref<Object> _milkshakeMachine;
    std::string _cupSound = "drop"; // As each cup hops into place.
    float _cupVolume = 0.6f;

    // Where the pattern's cups stand.
    Vec3 _initialCupPosition1{0};
    Vec3 _initialCupPosition2{0};
    Vec3 _milkshakeMachineInitialPosition{0};
};

} // namespace Game
