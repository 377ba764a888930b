// When the game takes a player: at once in a scene that no start-up chain runs (a showcase), and otherwise once a
// land has been shown and has raised its load-complete event, when the joystick is the player's, or once the land map
// that a returning player may start on is in sight.
#pragma once

namespace Game {

bool IsLandPlayable();

} // namespace Game
