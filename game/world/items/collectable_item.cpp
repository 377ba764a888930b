#include "game/world/items/collectable_item.h"

#include "engine/content/fields.h"
#include "engine/models/model_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/random.h"
#include "engine/tweens/tweens.h"

namespace Game {
namespace {

constexpr float kJumpSeconds = 1;
constexpr float kJumpHeight = 3;

} // namespace

void CollectableItem::Describe(Fields& fields) {
    ResourceItem::Describe(fields);
    fields("targetScale", _targetScale)("targetHeight", _targetHeight);
}

void CollectableItem::Jump(Vec3 target, std::function<void()> onLanded) {
    Object& object = GetObject();
    pickable = false;
    object.SetParent(nullptr);
    object.SetLocalScale(0);
    object.SetRotation(FromEuler(Random::InsideUnitSphere() * 360.0f));

    Tweens::Rotate(object, kUp * ToEuler(object.Rotation()).y, kJumpSeconds);
    Tweens::Scale(object, _targetScale, kJumpSeconds);
    Tweens::Jump(object, {target.x, _targetHeight, target.z}, kJumpHeight, 1, kJumpSeconds)
        .OnComplete(this, [this, onLanded = std::move(onLanded)] {
            if (onLanded)
                onLanded();
            SetCurrentState(State::Idle);
            pickable = true;
            if (modelCollider)
                modelCollider->SetEnabled(true);
        });
}

void CollectableItem::HandleState(State previousState, State newState) {
    if (previousState == State::Idle && newState == State::Collected)
        onPickedUp(*this);
}

void CollectableGrass::Describe(Fields& fields) {
    CollectableItem::Describe(fields);
    fields("grassType", grassType);
}

void RainbowGrass::Describe(Fields& fields) {
    CollectableGrass::Describe(fields);
    fields("rainbowTextures", _rainbowTextures);
}

void RainbowGrass::Jump(Vec3 target, std::function<void()> onLanded) {
    SelectRandomTexture();
    CollectableGrass::Jump(target, std::move(onLanded));
}

void RainbowGrass::SelectRandomTexture() {
    if (!_rainbowTextures.empty())
        model->tint = Random::Pick(_rainbowTextures);
}

} // namespace Game
