/*
 * On its first start, sends level 0 as a free upgrade for three lines of the player's character
 * and for the feature's income line, then saves a flag that makes later starts return at once. The
 * land, its player and economy manager, and the event handler must exist by then.
 */
#include "game/lands/initial_event_sender.h"

#include "engine/content/fields.h"
#include "framework/core/saves/saves.h"
#include "framework/idle/characters/character.h"
#include "framework/idle/characters/character_brain.h"
#include "framework/idle/economy/items.h"
#include "game/lands/economy_manager.h"
#include "game/lands/land_system_container.h"
#include "game/world/player/player.h"
#include "platform/log.h"
#include "services/events/land_event_handler.h"

namespace Game {

void InitialEventSender::Describe(Fields& fields) {
    fields.Required("saveKey", _saveKey);
}

void InitialEventSender::OnStart() {
    if (Saves::Load<bool>(_saveKey, false))
        return;
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    const Ref<BrindelleEvents::LandEventHandler> events = BrindelleEvents::LandEventHandler::Instance();
    // Thrown before anything is sent or saved, so a later start tries again.
    if (!land || !events || !land->player || !land->economyManager)
        throw std::runtime_error("the first-run events need the land's player and economy and the event handler");

    const BrindelleEvents::CharacterEventSender& sender = events->GetCharacterEventSender();
    const std::string& characterId = land->player->CharacterProps().GetCharacterItem().id;
    for (CharacterUpgradeType line :
         {CharacterUpgradeType::back_capacity, CharacterUpgradeType::front_capacity, CharacterUpgradeType::speed})
        sender.SendCharacterUpgradeEvent(characterId, line, 0, CostType::Free);
    if (const Ref<FeatureItem>& feature = land->economyManager->featureItem)
        sender.SendFeatureUpgradeEvent(feature->id, FeatureUpgradeType::Income, 0, CostType::Free);
    else
        Platform::Log::Warning("{}: EconomyManager.featureItem is not set, so the income line's start is not reported",
                               land->GetObject().Path());
    // Saved last: if a send throws, the flag stays unset and the next start sends the whole set
    // again, rather than leaving part of it out for good.
    Saves::Save(_saveKey, true);
}

} // namespace Game
