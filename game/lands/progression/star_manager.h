// Stars are a star player's progress: buildings drop them as they open, and their total raises the level. The star
// manager lives in the persistent scene for the whole run. It says whether this install is a star player, spawns stars
// into the world, and counts every star that is on its way so that none is lost (`PotentialStarSystem`). The preland
// container initialises it once a run and tells it of every land start.
#pragma once

#include "engine/content/template.h"
#include "engine/math/vectors.h"
#include "framework/core/singleton.h"
#include "game/lands/progression/potential_stars.h"
#include "game/prelude.h"

#include <functional>

namespace Engine {
class ParticleSystem;
}

namespace VornikStudio {
class Currency;
class DiamondStack;
} // namespace VornikStudio

namespace Game {

class Star;

class StarManager : public Singleton<StarManager> {
public:
    // A star that is not dropped as a pickup flies as an icon from `from` (a world point) to the star bar; whoever
    // shows such flights answers this, credits the star when it arrives and then calls `onArrived`. With nobody
    // answering, the star drops as a pickup instead.
    Event<Vec3, std::function<void()>> onStarFlightRequested;

    void Describe(Fields& fields) override;

    bool IsStarSystemActive() const { return _isStarSystemActive; }
    // Once a run. `isDiamondPlayer` is the variant decided for this install on its first session.
    void Initialize(bool isDiamondPlayer);
    // At the end of every land's wiring, with that land's player's stack of stars and diamonds.
    void OnLandStarted(DiamondStack* playerStack);

    int GetStarAmount();
    void EarnStar(int amount);
    void SpendStar(int amount);

    // One star from a place in the world: it jumps to `dropPosition` and waits to be walked over when remote
    // configuration asks for collectable stars, and otherwise flies straight to the HUD.
    void SpawnStar(Vec3 spawnPosition, Vec3 dropPosition);
    void SpawnCollectableStar(Vec3 spawnPosition, Vec3 dropPosition);

    PotentialStarSystem& PotentialStars() { return _potentialStars; }
    void PlaySpawnParticle(Vec3 position);

private:
    Currency& StarCurrency() const;
    void UpdateStarBar();

    Template<Star> _starTemplate;
    Ref<ParticleSystem> _starSpawnParticle;
    PotentialStarSystem _potentialStars;
    int _starAmount = 0;
    bool _isStarSystemActive = true;
};

} // namespace Game
