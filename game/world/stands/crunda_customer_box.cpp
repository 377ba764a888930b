/*
 * Packs goods into a box and swings its lid flaps between two poses. `AddProduct` hangs each good
 * under one of the box's places and records it in `_resourceItems`, which `ClearProducts` later
 * walks to despawn them. Opening and closing share `TurnCaps` and differ only in the pose they
 * pass.
 */
#include "game/world/stands/crunda_customer_box.h"

#include "engine/content/fields.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "engine/tweens/tweens.h"

namespace Game {

void CrundaCustomerBox::BoxCap::Describe(Fields& fields) {
    fields.Required("cap", cap)("openRotation", openRotation)("closeRotation", closeRotation);
}

void CrundaCustomerBox::Describe(Fields& fields) {
    ResourceItem::Describe(fields);
    fields("boxCaps", boxCaps)("productPlaces", productPlaces);
    // `AddProduct` draws from this list without a check, so an empty one is refused here.
    if (productPlaces.empty())
        fields.Fail("productPlaces: a box needs at least one place for the goods");
    fields.Status("products", static_cast<int>(_resourceItems.size()));
}

void CrundaCustomerBox::AddProduct(ResourceItem& item) {
    Object& place = *Random::Pick(productPlaces);
    Object& object = item.GetObject();
    // Parented first, so that the jump's local target of zero means the place itself.
    object.SetParent(&place);
    Tweens::Scale(object, kProductScale, kProductScaleSeconds);
    _resourceItems.emplace_back(item);
    Tweens::LocalJump(object, Vec3(0), kProductJumpHeight, 1, kProductJumpSeconds);
}

void CrundaCustomerBox::ClearProducts() {
    for (const Ref<ResourceItem>& item : _resourceItems)
        if (item) {
            item->SetCurrentState(State::Idle);
            Pool::Despawn(*item);
        }
    _resourceItems.clear();
}

void CrundaCustomerBox::OpenBox() {
    // A box that comes back from its pool was last carried: it is a loose item again.
    SetCurrentState(State::Idle);
    TurnCaps(&BoxCap::openRotation);
}

void CrundaCustomerBox::CloseBox() {
    TurnCaps(&BoxCap::closeRotation);
}

void CrundaCustomerBox::TurnCaps(Vec3 BoxCap::*pose) {
    for (const BoxCap& flap : boxCaps) {
        if (!flap.cap)
            continue;
        // A turn still running from the last call would fight the new one over the same flap.
        Tweens::Kill(*flap.cap);
        Tweens::LocalRotate(*flap.cap, flap.*pose, kFlapSeconds).Ease(Ease::OutBack);
    }
}

} // namespace Game
