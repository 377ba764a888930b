// A physical thing that is produced, carried, piled or sold: it names its kind, its worth and its height in a stack.
// Items live in pools. The pool restores the pose but not the state, the claim or `pickable`: spawners set those.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/object.h"
#include "framework/idle/items/claimable_target.h"

namespace Engine {
class ModelRenderer;
}

namespace VornikStudio {

class Currency;

class ResourceItem : public Component, public IClaimableTarget {
public:
    enum class State { Idle, Processing, Collected };

    Event<ResourceItem&> onPickedUp;

    Ref<Currency> currency;
    Ref<Collider> modelCollider; // What a carrier touches to pick it up; optional.
    Ref<ModelRenderer> model;
    bool pickable = false;
    int value = 1;
    Vec3 itemSize{0};

    void Describe(Fields& fields) override;

    State CurrentState() const { return _state; }
    void SetCurrentState(State state);

    float Height() const { return itemSize.y; }
    bool UsesCustomItemSize() const { return _useCustomItemSize; }
    void CalculateItemSize();
    void SetColliderTrigger(bool isTrigger);
    void Squash(); // The model gives a little as the item lands, and springs back.

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void HandleState(State /*previousState*/, State /*newState*/) {}

private:
    State _state = State::Idle;
    bool _useCustomItemSize = false;
    Vec3 _modelRestScale{1};
    // The landing squash: added to the model's scale at the deepest point, as shares of its rest scale.
    Vec3 _squashDepth{0.22f, -0.3f, 0.22f};
    float _squashSeconds = 0.3f;
    int _squashVibrato = 6;
    float _squashElasticity = 0.5f;
};

ENGINE_ENUM_NAMES(ResourceItem::State, Idle, Processing, Collected)

// The size of what an object and its children draw when it stands upright at its own scale, whatever holds it.
Vec3 DrawnSizeOf(const Object& object);

} // namespace VornikStudio
