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
    fields("squashDepth", _squashDepth)("squashSeconds", _squashSeconds)("squashVibrato", _squashVibrato);
    fields("squashElasticity", _squashElasticity).Status("state", _state);
    if (_squashSeconds <= 0)
        fields.Fail("squashSeconds must be above 0");
}

void ResourceItem::OnCreate() {
    onPickedUp.Subscribe(this, [this] { ResetClaimStatus(); });
    // Not left to the first frame: an item is usually put on a pile in the very call that spawns it.
    CalculateItemSize();

    // Models stand on their origin, whereas piles and stacks place an item by its middle.
    if (model && model->GetObject().Parent() == &GetObject()) {
        Object& body = model->GetObject();
        body.SetLocalPosition(body.LocalPosition() - kUp * DrawnBounds(GetObject()).Center().y);
        _modelRestScale = body.LocalScale();
    }
}

// A squash cut short when the item went back to its pool must not shape it for its next life.
void ResourceItem::OnEnable() {
    if (model && model->GetObject().Parent() == &GetObject())
        model->GetObject().SetLocalScale(_modelRestScale);
}

void ResourceItem::Squash() {
    // Only a model below the item: the item's own scale belongs to whoever is moving it.
    if (!model || model->GetObject().Parent() != &GetObject())
        return;
    Object& body = model->GetObject();
    Tweens::Kill(body);
    body.SetLocalScale(_modelRestScale);
    Tweens::PunchScale(body, _modelRestScale * _squashDepth, _squashSeconds, _squashVibrato, _squashElasticity);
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
