#include "framework/core/remote/reward_records.h"

namespace VornikStudio {

void RewardItemData::Describe(Fields& fields) {
    fields("type", RewardType);
    fields("value", Value);
    fields("item_level", ItemLevel);
}

void RemoteRewardTrial::Describe(Fields& fields) {
    fields("is_trial_active", isTrialActive);
    fields("trial_duration", rewardDuration);
    fields("trial_value", rewardValue);
    fields("description", description);
}

void RewardedData::Describe(Fields& fields) {
    fields("is_available", isAvailable);
    fields("name", name);
    fields("duration", rewardDuration);
    fields("value", rewardValue);
    fields("relocation_duration", relocationDuration);
    fields("active_duration", activeDuration);
    fields("required_ticket_amount", requiredTicketAmount);
    fields("description", description);
    fields("trial_system", rewardTrial);
}

void RewardCapacity::Describe(Fields& fields) {
    fields("rewardFamily", rewardFamily);
    fields("capacity", capacity);
    fields("cooldown", spawnCooldown);
}

void QuestData::Describe(Fields& fields) {
    fields("quest_type", QuestType);
    fields("value", TargetValue);
    fields("description", Description);
    fields("prize_type", PrizeType);
    fields("item_level", PrizeAmount);
}

void DailyQuests::Describe(Fields& fields) {
    fields("prize_type", PrizeType);
    fields("item_level", PrizeAmount);
    fields("quest_list", questList);
}

void PassPrizeConfigs::Describe(Fields& fields) {
    fields("prize_id", prizeId);
    fields("sprite_id", spriteID);
    fields("prize_amount", prizeAmount);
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
    fields("required_ticket", requiredTicket);
}

} // namespace VornikStudio
