/*
 * Creates a token and moves it with tweens on three different objects: the root jumps, its first
 * child bobs, and that child's own first child spins. Because each movement has its own object,
 * they add up instead of overwriting one another, and the idle can already run while the token is
 * still in the air.
 */
#include "game/lands/progression/progress_token_motion.h"

#include "engine/content/template.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "engine/tweens/tweens.h"
#include "framework/core/feedback/sound_manager.h"
#include "framework/idle/items/resource_item.h"
#include "game/lands/land_system_container.h"

namespace Game {

namespace {

// The idle: the model spins a quarter turn at a time, and the face bobs up and down.
constexpr Vec3 kSpinStep{0, -90, 0};
constexpr float kSpinSeconds = 1.5f;
constexpr float kHoverMetres = 0.5f;
constexpr float kHoverSeconds = 0.7f;
// The jump from where it is spawned to where it lands and can be picked up.
constexpr float kJumpHeight = 2.05f;
constexpr float kJumpSeconds = 1.2f;

} // namespace

void IdleProgressToken(Object& token) {
    if (token.Children().empty())
        return;
    Object& face = token.Child(0);
    // The bob starts from the root's origin, so the face swings between 0 and 0.5 m above it; Yoyo
    // plays every second loop backwards.
    face.SetLocalPosition(Vec3(0));
    Tweens::LocalMove(face, kUp * kHoverMetres, kHoverSeconds).Ease(Ease::InOutSine).Loops(Tween::kEndless, Loop::Yoyo);
    if (face.Children().empty())
        return;
    // Each loop adds its -90 degrees to the turn already made, so four loops of 1.5 s make a full
    // turn in 6 s.
    Tweens::LocalRotate(face.Child(0), kSpinStep, kSpinSeconds, Turn::Add)
        .Ease(Ease::Linear)
        .Loops(Tween::kEndless, Loop::Incremental);
}

void DropProgressToken(ResourceItem& token, Vec3 dropPosition) {
    token.pickable = false;
    if (token.modelCollider)
        token.modelCollider->SetEnabled(false);
    // Landing switches the pickup flag and the collider back on together, after both were off for
    // the 1.2 s in the air.
    Tweens::Jump(token.GetObject(), dropPosition, kJumpHeight, 1, kJumpSeconds).OnComplete(&token, [&token] {
        token.SetCurrentState(ResourceItem::State::Idle);
        token.pickable = true;
        if (token.modelCollider)
            token.modelCollider->SetEnabled(true);
    });
}

void FaceLandCamera(Object& token) {
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    if (token.Children().empty() || !land || !land->sceneCamera)
        return;
    // The camera's world rotation is copied once per call, not followed.
    token.Child(0).SetRotation(land->sceneCamera->GetObject().Rotation());
}

void PlayTokenSound(const std::string& sound) {
    if (const Ref<SoundManager> sounds = SoundManager::Instance(); sounds && !sound.empty())
        sounds->PlaySound(sound);
}

void PlaySparklesAt(ParticleSystem* sparkles, Vec3 position) {
    if (!sparkles)
        return;
    sparkles->GetObject().SetPosition(position);
    sparkles->Play();
}

Object& CreateProgressToken(const ObjectTemplate& source, Vec3 position) {
    Object& object = source.Instantiate(nullptr, [position](Object& created) {
        created.SetActive(false);
        created.SetPosition(position);
        created.SetRotation(kNoRotation);
    });
    object.SetActive(true);
    object.SetPosition(position);
    return object;
}

} // namespace Game
