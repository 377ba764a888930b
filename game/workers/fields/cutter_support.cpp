/*
 * Decides whether a player may cut, scales tools and accessories in and out of view, and applies
 * or lifts what a field does to the player. Each scaling helper kills the object's running tween
 * before it sets a new state, so the latest call wins. SwapLook builds on these helpers when the
 * player's tool changes, with a tweened path for mid-cut and an instant one otherwise.
 */
#include "game/workers/fields/cutter_support.h"

#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/characters/player_brain.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/world/player/player.h"

namespace Game {

bool HasRoomForCuttings(const Player& player) {
    if (!player.stackHandler)
        return false;
    const StackHandler& stacks = *player.stackHandler;
    // A missing hand or garbage stack counts as empty and a missing back stack as room, while a
    // missing stack handler refuses outright.
    const auto isEmptyAt = [&stacks](StackPlaces place) {
        const BaseStack* stack = stacks.FindStack(place);
        return !stack || stack->IsEmpty();
    };
    const BaseStack* back = stacks.FindStack(StackPlaces::WorkerBack);
    return isEmptyAt(StackPlaces::WorkerHand) && isEmptyAt(StackPlaces::Garbage) && (!back || !back->IsFull());
}

namespace CutterSupport {

void GrowIn(Object& tool) {
    Tweens::Kill(tool);
    tool.SetActive(true);
    // Grows from whatever scale the tool has: from nothing after a finished ShrinkAway, from
    // partway if that was interrupted.
    Tweens::Scale(tool, 1, kToolTweenSeconds);
}

void ShrinkAway(Object& tool) {
    Tweens::Kill(tool);
    Tweens::Scale(tool, 0, kToolTweenSeconds).OnComplete(&tool, [&tool] { tool.SetActive(false); });
}

void PutAway(Object& accessory) {
    Tweens::Kill(accessory);
    Tweens::Scale(accessory, 0, kToolTweenSeconds).OnComplete(&accessory, [&accessory] {
        accessory.SetActive(false);
        accessory.SetLocalScale(1);
    });
}

void ShowWhole(Object& accessory) {
    Tweens::Kill(accessory);
    accessory.SetActive(true);
    accessory.SetLocalScale(1);
}

void PutAwayAll(const std::vector<Ref<Object>>& accessories) {
    for (const Ref<Object>& accessory : accessories)
        if (accessory)
            PutAway(*accessory);
}

void GrowInAll(const std::vector<Ref<Object>>& accessories) {
    for (const Ref<Object>& accessory : accessories)
        if (accessory)
            GrowIn(*accessory);
}

void ShowAllWhole(const std::vector<Ref<Object>>& accessories) {
    for (const Ref<Object>& accessory : accessories)
        if (accessory)
            ShowWhole(*accessory);
}

void SwapLook(Player* player, const Ref<Object>& oldTool, const Ref<Object>& newTool,
              const std::vector<Ref<Object>>& newAccessories, bool isCutting) {
    // Two looks may share one tool; it must then be neither hidden nor shrunk, as it is also the
    // new one.
    const bool isOtherTool = oldTool && oldTool != newTool;
    if (!isCutting) {
        if (player)
            player->playerAltitudeHandler.ReturnToDefaultAltitude();
        if (isOtherTool) {
            // The same state ShrinkAway ends in, so the tool grows from nothing when it is next
            // used.
            oldTool->SetLocalScale(0);
            oldTool->SetActive(false);
        }
        return;
    }
    if (isOtherTool)
        ShrinkAway(*oldTool);
    PutAwayAll(newAccessories);
    if (newTool)
        GrowIn(*newTool);
    if (player)
        player->playerAltitudeHandler.GoToGrassAltitude();
}

bool IsHandAvailable(const Player* player) {
    return player && HasRoomForCuttings(*player) && !player->IsCleaningWithVacuum();
}

void EnterField(Player& player, float slowDown) {
    // Filed under the effect type that LeaveField removes, so each entry needs its leave or the
    // player stays slowed.
    if (player.playerBrain)
        player.playerBrain->AddSpeedMultiplier(SpeedEffectTypes::GrassCutSlowdown, slowDown);
    player.playerAltitudeHandler.GoToGrassAltitude();
}

void LeaveField(Player& player) {
    player.playerAltitudeHandler.ReturnToDefaultAltitude();
    if (player.playerBrain)
        player.playerBrain->RemoveSpeedMultiplier(SpeedEffectTypes::GrassCutSlowdown);
}

void SetMovementType(const Character* character, AnimationMovementTypes type) {
    if (!character)
        return;
    if (CharacterAnimationHandler* animation = character->CurrentAnimation())
        animation->SetMovementType(type);
}

} // namespace CutterSupport
} // namespace Game
