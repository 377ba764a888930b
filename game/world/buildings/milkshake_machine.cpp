/*
 * Turns chocolate bars into pairs of cups by supplying the steps that OperatedMachine's action
 * calls. A bar jumps to the crafting point and shrinks, NewProduct sets out a pair with hidden
 * cups for the first bar, and ShowFill reveals one cup per bar. The base class counts the inputs
 * and sends the pair off; the code here only reads that count.
 */
#include "game/world/buildings/milkshake_machine.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/items/item_animation.h"
#include "game/world/feedback/one_shot.h"
#include "game/world/items/sellable_item.h"

namespace Game {
namespace {

constexpr float kCupHopSeconds = 0.7f;

} // namespace

void MilkshakeMachine::Describe(Fields& fields) {
    OperatedMachine::Describe(fields);
    fields.Required("placeHolderMilkshake", _placeHolderMilkshake)("milkshakeMachine", _milkshakeMachine);
    fields("cupSound", _cupSound)("cupVolume", _cupVolume);
    fields.Status("currentMilkshakeCount", ItemsInProduct());
}

// The placeholder is only the pattern: each pair is a fresh product set where it stood.
void MilkshakeMachine::RecordPlaceholder() {
    CollectableMilkshake& pattern = *_placeHolderMilkshake;
    if (pattern.milkshakeModel1)
        _initialCupPosition1 = pattern.milkshakeModel1->Position();
    if (pattern.milkshakeModel2)
        _initialCupPosition2 = pattern.milkshakeModel2->Position();
    // The pair's pose is kept relative to its parent, while the cup places above are world
    // positions.
    RecordPatternPose(pattern.GetObject());
    Show(pattern.milkshakeModel1, false);
    Show(pattern.milkshakeModel2, false);
    pattern.GetObject().SetActive(false);
    if (_milkshakeMachine)
        _milkshakeMachineInitialPosition = _milkshakeMachine->LocalPosition();
}

// The bar is poured in: it shrinks away as it jumps to the mixer.
Tween MilkshakeMachine::FlyIn(ResourceItem& chocolate, float seconds) {
    return ItemAnimation::ApplyMilkshakeAnimation(chocolate, _craftingPoint->Position(), seconds, false);
}

// Out of sight while it fills the cup; its pool gives it its size back.
void MilkshakeMachine::OnArrived(ResourceItem& chocolate) {
    chocolate.GetObject().SetLocalScale(Vec3(0));
}

ResourceItem* MilkshakeMachine::NewProduct(ResourceItem& chocolate) {
    CollectableMilkshake* pair = StartProduct<CollectableMilkshake>(chocolate);
    if (pair) {
        // StartProduct activates the pair, so without this both cups would show before the first
        // bar is poured.
        Show(pair->milkshakeModel1, false);
        Show(pair->milkshakeModel2, false);
    }
    return pair;
}

// The count already includes the bar just poured: at 1 the first cup hops, at 2 the second. Fill
// resets it only after this routine ends.
Routine MilkshakeMachine::ShowFill() {
    const Ref<CollectableMilkshake> pair = dynamic_cast<CollectableMilkshake*>(ProductBeingFilled());
    if (!pair) {
        co_await NextFrame();
        co_return;
    }
    const auto hop = [this](const Ref<Object>& cup, Vec3 place) {
        cup->SetActive(true);
        cup->SetPosition(place);
        PlayOneShot(_cupSound, _cupVolume);
        // The target is the spot the cup was just put on, so it lands where it started.
        return Tweens::Jump(cup, place, 1, 1, kCupHopSeconds);
    };
    if (ItemsInProduct() == 1 && pair->milkshakeModel1) {
        co_await hop(pair->milkshakeModel1, _initialCupPosition1);
        Show(pair->milkshakeModel2, false);
    } else if (ItemsInProduct() == 2 && pair->milkshakeModel2) {
        Show(pair->milkshakeModel1, true);
        co_await hop(pair->milkshakeModel2, _initialCupPosition2);
    }
    co_await NextFrame();
}

} // namespace Game
