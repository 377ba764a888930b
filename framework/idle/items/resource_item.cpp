#include "framework/idle/items/resource_item.h"

#include "engine/content/fields.h"
#include "engine/models/model_renderer.h"
#include "engine/physics/collider.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/economy/currency.h"

namespace VornikStudio {
namespace {

// In the object's own space. Built from local poses, since a parent may be scaled to nothing.
Bounds DrawnBounds(const Object& object) {
    Bounds bounds;
    if (const auto* renderer = object.Get<ModelRenderer>())
        bounds = renderer->LocalBounds();
    for (const Object* child : object.Children()) {
        const Mat4 pose = glm::translate(Mat4(1), child->LocalPosition()) * glm::mat4_cast(child->LocalRotation()) *
                          glm::scale(Mat4(1), child->LocalScale());
        bounds.Include(DrawnBounds(*child).Transformed(pose));
    }
    return bounds;
}

} // namespace

Vec3 DrawnSizeOf(const Object& object) {
    return DrawnBounds(object).Size() * object.LocalScale();
}

void ResourceItem::Describe(Fields& fields) {
    fields.Required("currency", currency)("model", model)("modelCollider", modelCollider);
    fields("pickable", pickable)("value", value)("useCustomItemSize", _useCustomItemSize)("itemSize", itemSize);
    fields.Status("state", _state);
}

void ResourceItem::OnCreate() {
    onPickedUp.Subscribe(this, [this] { ResetClaimStatus(); });
    // Not left to the first frame: an item is usually put on a pile in the very call that spawns it.
    CalculateItemSize();

    // Models stand on their origin, whereas piles and stacks place an item by its middle.
    if (model && model->GetObject().Parent() == &GetObject()) {
        Object& body = model->GetObject();
        body.SetLocalPosition(body.LocalPosition() - kUp * DrawnBounds(GetObject()).Center().y);
    }
}

void ResourceItem::OnDisable() {
    Tweens::Kill(GetObject());
}

void ResourceItem::SetCurrentState(State state) {
    HandleState(_state, state);
    _state = state;
}

void ResourceItem::CalculateItemSize() {
    if (!_useCustomItemSize)
        itemSize = DrawnSizeOf(GetObject());
}

void ResourceItem::SetColliderTrigger(bool isTrigger) {
    modelCollider->SetTrigger(isTrigger);
}

} // namespace VornikStudio
