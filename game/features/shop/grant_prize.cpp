/*
 * Hands a won prize to the `PrizeGranter` by one of two ways. Money, tickets and diamonds are
 * floated from the source object to their bar at once; a money bag or duck ride is packed into one
 * record, announced on a shared event and then shown for a tap. With no granter in the scene, both
 * ways end in a logged warning.
 */
#include "game/features/shop/grant_prize.h"

#include "engine/scene/world.h"
#include "framework/core/utilities/enum_extensions.h"
#include "game/features/prize_granter.h"
#include "platform/log.h"

namespace Game {

Event<const NonCurrencyPrize&>& onNonCurrencyPrizeGranted() {
    // The local type gives this event an identity of its own in `Shared`, apart from other events
    // that carry the same argument.
    struct NonCurrencyPrizeGranted : Event<const NonCurrencyPrize&> {};
    return Shared<NonCurrencyPrizeGranted>();
}

void GrantPrize(const Object& from, DailyRewardType type, int amount, const Ref<Picture>& picture) {
    const auto fly = [&](OfferValueType currency) {
        if (const Ref<PrizeGranter> granter = PrizeGranter::Instance())
            granter->FloatToTargetUI(from, currency, amount);
        else
            Platform::Log::Warning("{}: no prize granter for {} {}", from.Path(), amount,
                                   EnumExtensions::GetEnumMemberValue(currency));
    };
    switch (type) {
    case DailyRewardType::Money: fly(OfferValueType::Money); return;
    case DailyRewardType::Ticket: fly(OfferValueType::Ticket); return;
    case DailyRewardType::Diamond: fly(OfferValueType::Diamond); return;
    case DailyRewardType::MoneybagRewarded:
    // These two leave the switch instead of returning, and so reach the event and the window
    // below.
    case DailyRewardType::Duck: break;
    }
    const NonCurrencyPrize prize{.type = type,
                                 .amount = amount,
                                 .speedBoost = type == DailyRewardType::Duck ? kPrizeDuckSpeedBoost : 1,
                                 .picture = picture};
    onNonCurrencyPrizeGranted()(prize);
    if (const Ref<PrizeGranter> granter = PrizeGranter::Instance())
        granter->ShowOnTapToClaim(prize.type, prize.amount, prize.speedBoost, prize.picture);
    else
        Platform::Log::Warning("{}: no prize granter for a {} prize", from.Path(),
                               EnumExtensions::GetEnumMemberValue(type));
}

} // namespace Game
