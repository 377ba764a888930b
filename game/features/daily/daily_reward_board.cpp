/*
 * Each answer is worked out afresh from the settings record and the server clock, with nothing
 * cached between calls. Slot states build on the target day and the due check, so one RecordClaim
 * shifts the whole board, and a caller must read the day or prize being claimed before recording
 * it. Without a settings record, everything here except PrizeOf throws.
 */
#include "game/features/daily/daily_reward_board.h"

#include "framework/core/managers/time_manager.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/persist_manager.h"

#include <algorithm>
#include <stdexcept>

namespace Game::DailyRewardBoard {

namespace {

PersistManager& Settings() {
    const Ref<PersistManager> settings = PersistManager::Instance();
    if (!settings)
        throw std::logic_error("the daily reward needs the player's settings record in a loaded scene");
    return *settings;
}

} // namespace

int ClaimedCount() {
    return Settings().ClaimedRewardCount();
}

int TargetDay() {
    // The board wraps after seven claims: a count of 6 gives day 7, a count of 7 gives day 1.
    return ClaimedCount() % kSlotCount + 1;
}

bool IsNextAvailable() {
    return TimeManager::GetServerTime() >= Settings().NextDailyRewardDate();
}

DailyRewardState StateOf(int slotIndex) {
    const int day = slotIndex + 1;
    // With 9 claims the target is day 3, so slots 0 and 1 are taken.
    if (day < TargetDay())
        return DailyRewardState::AlreadyTaken;
    if (day == TargetDay() && IsNextAvailable())
        return DailyRewardState::Claimable;
    return DailyRewardState::Locked;
}

void ResetCountAtThirty() {
    if (ClaimedCount() == kCountReset)
        Settings().SetClaimedRewardCount(0);
}

int RecordClaim() {
    PersistManager& settings = Settings();
    const Platform::DateTime next =
        TimeManager::GetServerTime() + Platform::FromSeconds(RemoteConfigData::Configs().dailyRewardTime);
    const int count = settings.ClaimedRewardCount() + 1;
    settings.SetClaimedRewardCount(count);
    settings.SetNextDailyRewardDate(next);
    return count;
}

RewardItemData PrizeOf(int slotIndex) {
    const RewardItemData* found = RemoteConfigData::Configs().dailyRewards.Find(slotIndex + 1);
    return found ? *found : RewardItemData{};
}

Platform::Duration TimeLeft() {
    return std::max(Platform::Duration{}, Settings().NextDailyRewardDate() - TimeManager::GetServerTime());
}

} // namespace Game::DailyRewardBoard
