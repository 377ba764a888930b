// What the grass and corn cutters share: how a tool comes into view and goes away, when the player's hands are free
// to cut, and what entering and leaving a field does to the player.
#pragma once

#include "framework/idle/characters/character_animation_handler.h"
#include "game/prelude.h"

namespace VornikStudio {
class Character;
}

namespace Game {

class Player;

// Free hands, no garbage and room on the back: what a player's cutter asks before it cuts, so that the cuttings can
// be picked up.
bool HasRoomForCuttings(const Player& player);

namespace CutterSupport {

inline constexpr float kToolTweenSeconds = 0.5f;

void GrowIn(Object& tool);
void ShrinkAway(Object& tool); // Then hidden.
// Out of sight at its full size, so that it stands there whole when it is shown again.
void PutAway(Object& accessory);
void ShowWhole(Object& accessory); // At once.
void PutAwayAll(const std::vector<Ref<Object>>& accessories);
void GrowInAll(const std::vector<Ref<Object>>& accessories);
void ShowAllWhole(const std::vector<Ref<Object>>& accessories);
// The player's tool changes to another look: mid-cut the old one shrinks away, the new look's accessories are put
// away and the new tool grows in; otherwise the old one is hidden unseen. The player rides at the height that goes
// with it.
void SwapLook(Player* player, const Ref<Object>& oldTool, const Ref<Object>& newTool,
              const std::vector<Ref<Object>>& newAccessories, bool isCutting);

// Room for the cuttings, and no vacuum in hand: only then does the player cut on foot.
bool IsHandAvailable(const Player* player);
// Held back a little, and lifted to cutting height; and back.
void EnterField(Player& player, float slowDown);
void LeaveField(Player& player);

// Of the model the character wears now.
void SetMovementType(const Character* character, AnimationMovementTypes type);

} // namespace CutterSupport
} // namespace Game
