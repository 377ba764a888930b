// Dresses the player for the side of the land it is on, and puts the duck under it for a ride.
#pragma once

#include "game/world/player/player_area.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class PlayerClothHandler : public Tracked {
public:
    void Describe(Fields& fields);
    void Initialize(Player& player);

    void InitialSetCloth(CurrentArea area); // Without the puff of smoke.
    void SetCloth(CurrentArea area);

    void SetDuckState(bool open);
    void OpenRideable();
    void CloseRideable();

private:
    void ShowSmokeTrail(bool shown);

    Ref<Player> _player;
    Ref<Object> _playerTransform; // The root of the models.
    std::vector<Ref<Object>> _cafeCloths;
    std::vector<Ref<Object>> _farmCloths;
    std::vector<Ref<Object>> _rideables;
    Ref<ParticleSystem> _onClothChange;
    Ref<Object> _smokeTrail;
};

} // namespace Game
