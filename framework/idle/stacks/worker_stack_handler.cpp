/*
 * Adds the full-stack label for workers and, for the player, trading by touch with a pause between
 * trades, sounds and haptics. The character hands over its references first; after that the
 * physics step moves the label and runs the pause down, and a trigger contact may pick up an item
 * and trade with a storage.
 */
#include "framework/idle/stacks/worker_stack_handler.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "framework/core/feedback/feedback_manager.h"
#include "framework/core/feedback/sound_manager.h"
#include "framework/idle/characters/player_character.h"
#include "framework/idle/storages/special_piles.h"
#include "framework/idle/storages/storage.h"

namespace VornikStudio {
namespace {

constexpr float kPitchRiseWhenFull = 0.2f;

} // namespace

void WorkerStackHandler::Describe(Fields& fields) {
    StackHandler::Describe(fields);
    fields("maxLabel", _maxLabel);
}

void WorkerStackHandler::SetReferences(Character& character) {
    StackHandler::SetReferences(character);
    _maxTextHandler.emplace(_maxLabel);
}

// A worker's label as much as the player's, or it would stay up, at no size, once it had been asked for.
void WorkerStackHandler::OnPhysicsStep() {
    if (_maxTextHandler)
        _maxTextHandler->UpdateText();
}

bool WorkerStackHandler::ShowMaxIfFull(const BaseStack& stack) {
    // Each call on a full stack restarts the label's second, so repeated calls keep it up.
    if (stack.IsFull())
        MaxText().Show(stack);
    return stack.IsFull();
}

void PlayerStackHandler::Describe(Fields& fields) {
    WorkerStackHandler::Describe(fields);
    fields("stackSound", _stackSound)("interactionTimer", _interactionTimer);
}

void PlayerStackHandler::SetReferences(Character& character) {
    WorkerStackHandler::SetReferences(character);
    _player = character.GetObject().Require<IPlayerCharacter>();
    _leftInteractionTime = _interactionTimer;
}

void PlayerStackHandler::OnPhysicsStep() {
    if (!_player)
        return;
    WorkerStackHandler::OnPhysicsStep();
    // Clamped before the step is taken off, so idle time saves up no credit: the value stops at
    // minus one step.
    _leftInteractionTime = std::max(_leftInteractionTime, 0.0f) - Time::kPhysicsStep;
}

void PlayerStackHandler::OnTriggerStay(Collider& other) {
    if (!_player)
        return;
    SearchPickableItems(other);
    SearchZones(other);
}

void PlayerStackHandler::SearchPickableItems(Collider& collider) {
    if (!_player->IsCleaningWithVacuum())
        WorkerStackHandler::SearchPickableItems(collider);
}

void PlayerStackHandler::SearchZones(Collider& collider) {
    auto* storage = collider.GetObject().GetInParents<Storage>();
    if (!storage || _leftInteractionTime > 0)
        return;
    // Money piles stay open to the player while the vacuum is in use; other storages wait until it
    // stops.
    if (_player->IsCleaningWithVacuum() && !dynamic_cast<IMoneyPile*>(storage))
        return;
    // A refused trade leaves the timer alone and is tried again on the next contact.
    if (TradeWith(*storage))
        _leftInteractionTime = SecondsBetweenTrades();
}

void PlayerStackHandler::PlayFeedbacks(int itemCount, float collectCapacity, bool isPlayingHaptic) {
    if (const Ref<SoundManager> sounds = SoundManager::Instance(); sounds && _stackSound) {
        // Five items of ten give 1 + 0.2 × 5/10 = 1.1 and a full stack gives 1.2; the max keeps a
        // zero capacity from dividing by zero.
        _stackSound->pitch = 1 + kPitchRiseWhenFull * itemCount / std::max(collectCapacity, 1.0f);
        sounds->PlaySound(_stackSound);
    }
    // The vacuum silences the haptic but not the sound above.
    if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance();
        feedback && isPlayingHaptic && !_player->IsCleaningWithVacuum())
        feedback->GenerateHaptic(HapticType::LightImpact);
}

void PlayerStackHandler::PlayGarbageFeedback() {
    if (const Ref<SoundManager> sounds = SoundManager::Instance())
        sounds->PlaySound("trash");
}

} // namespace VornikStudio
