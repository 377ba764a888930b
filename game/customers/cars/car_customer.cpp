/*
 * Sets up a pooled car once and passes its per-frame tick to its state machine. OnCreate links the
 * car, the machine and the shared data pool to one another, and the states then work through that
 * pool.
 */
#include "game/customers/cars/car_customer.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/models/model_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/idle/stacks/stack_handler.h"

namespace Game {

void CarDataPool::Describe(Fields& fields) {
    fields.Required("customerBackgroundImage", customerBackgroundImage)("requiredChocoBackground",
                                                                        requiredChocoBackground);
    fields("customerOrderCountText", customerOrderCountText)("noSeatIcon", noSeatIcon);
    fields("desiredItemImage", desiredItemImage)("desiredItemSprites", desiredItemSprites);
}

void CarCustomer::Describe(Fields& fields) {
    Character::Describe(fields);
    fields("carDataPool", carDataPool).Status("currentState", currentState);
}

void CarCustomer::OnCreate() {
    Character::OnCreate();
    _carMeshRenderer = GetObject().GetInChildren<ModelRenderer>(Search::IncludeInactive);
    _animator = GetObject().GetInChildren<Animator>(Search::IncludeInactive);
    carDataPool.transform = GetObject();
    // The constructor already enters the queue state while the pool is half filled. That works
    // because entering it only sets a timer, so an entry step that reads the pool would need the
    // lines below to come first.
    _carStateMachine = std::make_unique<CarStateMachine>(carDataPool, *this);
    carDataPool.carCustomer = *this;
    carDataPool.stateMachine = _carStateMachine.get();
    carDataPool.stackHandler = stackHandler;
    carDataPool.customerBackgroundImage->SetActive(false);
}

void CarCustomer::CustomerUpdate() {
    _carStateMachine->OnUpdate();
}

void CarCustomer::ShowDriving(bool isDriving) {
    // The states ask for this every frame, and without the comparison each call would start the
    // blend again.
    if (!_animator || isDriving == _isShownDriving)
        return;
    _isShownDriving = isDriving;
    _animator->CrossFade(isDriving ? "drive" : "idle", kAnimationBlendSeconds);
}

} // namespace Game
