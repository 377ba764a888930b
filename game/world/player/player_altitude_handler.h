// Lifts the player's model over tall grass while it rides the duck. The field cutters call it.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Game {

class Player;

class PlayerAltitudeHandler {
public:
    static constexpr float kDuckAltitude = 0.5f; // Metres, on plain ground.

    Event<> onAltitudeChange;

    void Describe(Fields& fields);
    void Initialize(Player& player);

    void GoToGrassAltitude();
    void ReturnToDefaultAltitude();

private:
    void MoveTo(float altitudeOnDuck);

    Ref<Object> _playerModel;
    Ref<Player> _player;
};

} // namespace Game
