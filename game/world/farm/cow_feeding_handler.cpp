/*
 * Plays out a cow's meal by switching her animator's Feed flag and the trough on together, and off
 * together when the meal ends. Initialize has to run first, since it finds the model that
 * SetEatingPlaceTexture colours. Animator, trough and particles are each optional: a missing one
 * is skipped and the rest goes on.
 */
#include "game/world/farm/cow_feeding_handler.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/models/model_renderer.h"
#include "engine/scene/random.h"

namespace Game {
namespace {

constexpr AnimatorId kFeed{"Feed"};
constexpr AnimatorId kRandom{"Random"};

} // namespace

void EatenGrassTypeFeedTexture::Describe(Fields& fields) {
    fields("eatenGrass", eatenGrass)("grassType", grassType);
}

void CowFeedingHandler::Describe(Fields& fields) {
    fields("cowAnimator", _cowAnimator)("feedingPlace", _feedingPlace)("feedParticleSystem", _feedParticleSystem);
    fields("eatenGrassTypeFeedTextures", eatenGrassTypeFeedTextures);
    fields.Status("isEating", _isEating);
}

// A trough without a model of its own still shows and hides; it only keeps its colour.
void CowFeedingHandler::Initialize() {
    // Inactive children are searched too, because the trough is hidden between meals.
    if (_feedingPlace)
        _feedingPlaceMaterial = _feedingPlace->GetInChildren<ModelRenderer>(Search::IncludeInactive);
}

void CowFeedingHandler::FeedCow() {
    // A second call during a meal changes nothing; EatingFinished must come before the next meal
    // can start.
    if (_isEating)
        return;
    _isEating = true;
    if (_cowAnimator)
        _cowAnimator->SetBool(kFeed, true);
    if (_feedingPlace)
        _feedingPlace->SetActive(true);
}

void CowFeedingHandler::EatingFinished() {
    _isEating = false;
    if (_cowAnimator) {
        // The mood is drawn before Feed drops, so the new value is already set when she leaves the
        // meal.
        _cowAnimator->SetInteger(kRandom, Random::Range(0, kIdleMoods));
        _cowAnimator->SetBool(kFeed, false);
    }
    if (_feedingPlace)
        _feedingPlace->SetActive(false);
}

void CowFeedingHandler::SetEatingPlaceTexture(const CollectableGrass& grass) {
    if (!_feedingPlaceMaterial)
        return;
    for (const EatenGrassTypeFeedTexture& feed : eatenGrassTypeFeedTextures)
        if (feed.grassType == grass.grassType) {
            // Alpha 0 means no colour was given: the search ends at this first match and the
            // grass's own tint is used below.
            if (feed.eatenGrass.a > 0) {
                _feedingPlaceMaterial->tint = feed.eatenGrass;
                return;
            }
            break;
        }
    // Grass of a kind the trough has no colour for shows as it lay on the ground.
    if (grass.model)
        _feedingPlaceMaterial->tint = grass.model->tint;
}

void CowFeedingHandler::PlayLoveParticle() {
    if (_feedParticleSystem)
        _feedParticleSystem->Play();
}

} // namespace Game
