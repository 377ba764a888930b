// The cow's end of a meal: the trough that fills with the grass she is eating, and the animator that bows her head
// to it. Between meals she stands in one of her idle moods, drawn anew after each.
#pragma once

#include "game/prelude.h"
#include "game/world/items/collectable_item.h"

namespace Engine {
class Animator;
class ModelRenderer;
class ParticleSystem;
} // namespace Engine

namespace Game {

// How the trough looks with one kind of grass in it.
struct EatenGrassTypeFeedTexture {
    Color eatenGrass{0, 0, 0, 0}; // None: the grass keeps its own colour.
    GrassType grassType = GrassType::Yellow;

    void Describe(Fields& fields);
};

class CowFeedingHandler {
public:
    static constexpr int kIdleMoods = 3; // "Random" runs from 0 to 2.

    std::vector<EatenGrassTypeFeedTexture> eatenGrassTypeFeedTextures;

    void Describe(Fields& fields);
    void Initialize();

    void FeedCow();
    void EatingFinished();
    void SetEatingPlaceTexture(const CollectableGrass& grass);
    void PlayLoveParticle();

    bool IsEating() const { return _isEating; }

private:
    Ref<Animator> _cowAnimator;
    Ref<ModelRenderer> _feedingPlaceMaterial;
    Ref<Object> _feedingPlace;
    Ref<ParticleSystem> _feedParticleSystem;
    bool _isEating = false;
};

} // namespace Game
