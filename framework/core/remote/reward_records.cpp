/*
 * Ties each field of the reward records to the name it has in remote content and, for numbers, to
 * the range it must lie in. Flags, texts, enums and nested records are passed without a range. A
 * nested record such as RemoteRewardTrial brings its own ranges through its own Describe. The
 * names are the contract with the content, so a C++ field can be renamed freely while its quoted
 * name stays.
 */
#include "framework/core/remote/reward_records.h"

#include "framework/core/remote/remote_ranges.h"

namespace VornikStudio {

using namespace RemoteRange;

void RewardItemData::Describe(Fields& fields) {
    fields("type", RewardType);
    fields("value", Value, kAmount);
    fields("item_level", ItemLevel, kCount);
}

void RemoteRewardTrial::Describe(Fields& fields) {
    fields("is_trial_active", isTrialActive);
    // From 0 to 604800 seconds, which is a week.
    fields("trial_duration", rewardDuration, kSeconds);
    fields("trial_value", rewardValue, kAmount);
    fields("description", description);
}

void RewardedData::Describe(Fields& fields) {
    fields("is_available", isAvailable);
    fields("name", name);
    fields("duration", rewardDuration, kSeconds);
    fields("value", rewardValue, kAmount);
    fields("relocation_duration", relocationDuration, kSeconds);
    fields("active_duration", activeDuration, kSeconds);
    // Zero is within kCount, so a prize may ask for no tickets.
    fields("required_ticket_amount", requiredTicketAmount, kCount);
    fields("description", description);
    fields("trial_system", rewardTrial);
}

void RewardCapacity::Describe(Fields& fields) {
    fields("rewardFamily", rewardFamily);
    fields("capacity", capacity, kCount);
    fields("cooldown", spawnCooldown, kSeconds);
}

void QuestData::Describe(Fields& fields) {
    fields("quest_type", QuestType);
    fields("value", TargetValue, kAmount);
    fields("description", Description);
    fields("prize_type", PrizeType);
    // The name item_level fills PrizeAmount here, with a limit of 1000. The prize_amount of
    // PassPrizeConfigs is held to kAmount instead and may reach 1000000.
    fields("item_level", PrizeAmount, kCount);
}

void DailyQuests::Describe(Fields& fields) {
    fields("prize_type", PrizeType);
    fields("item_level", PrizeAmount, kCount);
    fields("quest_list", questList);
}

void PassPrizeConfigs::Describe(Fields& fields) {
    fields("prize_id", prizeId);
    fields("sprite_id", spriteID);
    fields("prize_amount", prizeAmount, kAmount);
    fields("prize_type", prizeType);
}

void PassSystemConfigs::Describe(Fields& fields) {
    fields("is_tutorial_open", isTutorialActive);
    fields("is_active", isActive);
    fields("prize_configs", prizeConfigs);
}

void CosmeticCardConfig::Describe(Fields& fields) {
    fields("id", id);
    fields("is_rewarded", isRewarded);
    fields("boost_text_1", boostText);
    fields("sprite_id_1", spriteId);
    fields("boost_text_2", boostText2);
    fields("sprite_id_2", spriteId2);
    fields("required_ticket", requiredTicket, kCount);
}

} // namespace VornikStudio
