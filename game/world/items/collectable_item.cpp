/*
 * Throws an item from where it stands to the ground and keeps it from being picked up on the way.
 * The jump clears `pickable` and starts three tweens; the end of the arc puts the item in Idle and
 * opens it for picking. A step from Idle to Collected then raises `onPickedUp`. The rainbow kind
 * draws a tint before it hands over to the same jump.
 */
#include "game/world/items/collectable_item.h"

#include "engine/content/fields.h"
#include "engine/models/model_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/random.h"
#include "engine/tweens/tweens.h"

namespace Game {
namespace {

constexpr float kTurnSeconds = 1; // Upright and grown in this time, whatever the jump takes.

} // namespace

void CollectableItem::Describe(Fields& fields) {
    ResourceItem::Describe(fields);
    fields("targetScale", _targetScale)("targetHeight", _targetHeight);
    fields("jumpHeight", _jumpHeight)("jumpCount", _jumpCount)("jumpSeconds", _jumpSeconds);
    if (fields.IsReading() && (_jumpCount < 1 || _jumpSeconds <= 0))
        fields.Fail("jumpCount must be at least 1 and jumpSeconds above 0");
}

void CollectableItem::Jump(Vec3 target, std::function<void()> onLanded) {
    Object& object = GetObject();
    pickable = false;
    object.SetParent(nullptr);
    object.SetLocalScale(0);
    object.SetRotation(FromEuler(Random::InsideUnitSphere() * 360.0f));

    Tweens::Rotate(object, kUp * ToEuler(object.Rotation()).y, kTurnSeconds);
    Tweens::Scale(object, _targetScale, kTurnSeconds);
    // The height of `target` is ignored: a target of (4, 7, 2) with `_targetHeight` 0 lands at (4,
    // 0, 2).
    Tweens::Jump(object, {target.x, _targetHeight, target.z}, _jumpHeight, _jumpCount, _jumpSeconds)
        .OnComplete(this, [this, onLanded = std::move(onLanded)] {
            // The callback goes first, so it runs before the item turns Idle and pickable.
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
    // Draws may repeat a colour, and an empty list keeps the tint as it is.
    if (!_rainbowTextures.empty())
        model->tint = Random::Pick(_rainbowTextures);
}

} // namespace Game
