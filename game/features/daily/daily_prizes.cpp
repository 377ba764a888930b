#include "game/features/daily/daily_prizes.h"

#include "framework/core/utilities/enum_extensions.h"
#include "game/features/prize_granter.h"

namespace Game {

namespace {

struct TapToClaimRequests {
    Event<DailyRewardType, int, Picture*> onRequested;
};

void Fly(const Object& from, OfferValueType type, int amount) {
    if (const Ref<PrizeGranter> granter = PrizeGranter::Instance())
        granter->FloatToTargetUI(from, type, amount);
}

} // namespace

Event<DailyRewardType, int, Picture*>& onTapToClaimPrizeRequested() {
    return Shared<TapToClaimRequests>().onRequested;
}

std::optional<DailyRewardType> ReadDailyRewardType(std::string_view text) {
    return EnumExtensions::FindEnumFromMemberValue<DailyRewardType>(text);
}

bool IsTapToClaimPrize(DailyRewardType type) {
    return type == DailyRewardType::MoneybagRewarded || type == DailyRewardType::Duck;
}

void GrantDailyPrize(Object& from, DailyRewardType type, int amount, Picture* picture) {
    switch (type) {
    case DailyRewardType::Money: return Fly(from, OfferValueType::Money, amount);
    case DailyRewardType::Ticket: return Fly(from, OfferValueType::Ticket, amount);
    case DailyRewardType::Diamond: return Fly(from, OfferValueType::Diamond, amount);
    case DailyRewardType::MoneybagRewarded:
    case DailyRewardType::Duck: onTapToClaimPrizeRequested()(type, amount, picture); return;
    }
}

} // namespace Game
