/*
 * Keeps the parsing of a prize text, the tap-to-claim test and the grant in one place, so that
 * quest prizes and grand prizes take the same path to GrantPrize.
 */
#include "game/features/daily/daily_prizes.h"

#include "engine/ui/picture.h"
#include "framework/core/utilities/enum_extensions.h"
#include "game/features/shop/grant_prize.h"

namespace Game {

std::optional<DailyRewardType> ReadDailyRewardType(std::string_view text) {
    return EnumExtensions::FindEnumFromMemberValue<DailyRewardType>(text);
}

bool IsTapToClaimPrize(DailyRewardType type) {
    return type == DailyRewardType::MoneybagRewarded || type == DailyRewardType::Duck;
}

// The picture may be null, as when the quest controller has no pop-up to take one from.
void GrantDailyPrize(Object& from, DailyRewardType type, int amount, Picture* picture) {
    GrantPrize(from, type, amount, Ref<Picture>(picture));
}

} // namespace Game
