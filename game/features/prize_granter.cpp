/*
 * Pays currency grants out as flying icons. A FloatToTargetUI call promises the whole amount
 * first, then a routine launches icons that carry shares of it, and Land turns each share into
 * held currency. The _icons list records what is in the air, so CreditOutstanding can settle icons
 * early; the isCredited flag keeps those two paths from paying one icon twice. Prizes that are not
 * currency wait for the tap-to-claim window to close. Star flights and sleeping guests' prizes
 * arrive through events subscribed while the component is enabled.
 */
#include "game/features/prize_granter.h"

#include "engine/content/fields.h"
#include "engine/rendering/camera.h"
#include "engine/routines/routine.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "framework/core/hud/counter_bar.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/progress/world_marks.h"
#include "framework/core/utilities/enum_extensions.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/stacks/money_earned.h"
#include "game/features/prizes/money_burst.h"
#include "game/features/prizes/moneybag_daily_reward.h"
#include "game/features/prizes/rewarded_spawner.h"
#include "game/features/prizes/tap_to_claim_pop_up.h"
#include "game/lands/land_system_container.h"
#include "game/lands/progression/star_manager.h"
#include "game/world/cafe/table.h"
#include "game/world/feedback/screen_marks.h"
#include "game/world/player/player.h"
#include "platform/log.h"

#include <algorithm>
#include <utility>

namespace Game {

namespace {

constexpr PrizeGranter::Burst kMainBurst{.minPixels = 80, .maxPixelsExcluded = 130, .isOutBack = true};
constexpr PrizeGranter::Burst kRemainderBurst{.minPixels = 50, .maxPixelsExcluded = 100, .isOutBack = false};
constexpr PrizeGranter::Burst kStarBurst{.minPixels = 50, .maxPixelsExcluded = 100, .isOutBack = true};

// A random way out in the screen's plane; none from a point too near the middle to have a direction.
Vec3 BurstOffset(PrizeGranter::Burst burst) {
    const Vec2 point = Random::InsideUnitCircle();
    const float length = glm::length(point);
    if (length < 0.00001f)
        return Vec3(0);
    // Dividing by the length keeps only the direction, so the distance is set by the burst alone.
    // The point (0.3, 0.4) has length 0.5 and direction (0.6, 0.8); at 100 pixels the offset is
    // (60, 80).
    const float distance = static_cast<float>(Random::Range(burst.minPixels, burst.maxPixelsExcluded));
    return Vec3(point / length * distance, 0);
}

} // namespace

// Shared by the list and the tween callbacks, so a callback that still holds an icon after it has
// left the list finds isCredited set and pays nothing.
struct PrizeGranter::Icon {
    Ref<Object> object;
    Ref<Currency> currency;
    Ref<Object> target;
    int share = 0;
    std::function<void()> onArrived;
    bool isPromised = true; // Saved at the grant; a star is kept safe by the star manager's own count instead.
    bool isCredited = false;
};

void CurrencyBuyType::Describe(Fields& fields) {
    fields.Required("currency", currency)("targetType", targetType).Required("targetCurrencyBar", targetCurrencyBar);
}

void PrizeGranter::Describe(Fields& fields) {
    fields("currencyBuyTypes", currencyBuyTypes)("camera", camera);
    fields.Status("iconsInFlight", IconsInFlight());
    // Launch uses the icon template without checking it, so a currency that lacks one is reported
    // here.
    for (const CurrencyBuyType& entry : currencyBuyTypes)
        if (entry.currency && !entry.currency->iconTemplate)
            fields.Fail("currencyBuyTypes: the currency \"" + entry.currency->id + "\" has no iconTemplate to fly");
}

// An entry without a currency or a bar counts as absent, so callers may dereference both. Just the
// first entry of a type is looked at: an incomplete one hides a complete one after it.
const CurrencyBuyType* PrizeGranter::Find(OfferValueType type) const {
    const auto found = std::ranges::find(currencyBuyTypes, type, &CurrencyBuyType::targetType);
    return found == currencyBuyTypes.end() || !found->currency || !found->targetCurrencyBar ? nullptr : &*found;
}

Camera* PrizeGranter::ViewCamera() const {
    return camera ? camera.Get() : LandCamera();
}

Vec3 PrizeGranter::ScreenPoint(const Object& onCanvas, Vec3 worldPoint) const {
    const Camera* view = ViewCamera();
    // With no camera the icon starts at the canvas object's own position.
    return view ? PositionOverWorld(onCanvas, *view, worldPoint) : onCanvas.Position();
}

void PrizeGranter::FloatToTargetUI(const Object& spawnTransform, OfferValueType type, int amount) {
    const CurrencyBuyType* entry = Find(type);
    if (!entry || amount < 0)
        return;
    IdleInventory::PromiseCurrency(amount, *entry->currency);
    // The routine outlives this call by several frames, so it gets its own copy of the entry and a
    // Ref that it can test, rather than the pointer and the plain reference held here.
    Start(FlyFromElement(Ref<const Object>(&spawnTransform), *entry, amount));
}

void PrizeGranter::FloatToTargetUI(Vec3 worldPoint, OfferValueType type, int amount, int spawnedMoneyCount) {
    const CurrencyBuyType* entry = Find(type);
    if (!entry || amount <= 0)
        return;
    IdleInventory::PromiseCurrency(amount, *entry->currency);
    // A negative icon count becomes 0, which sends the whole amount as a single icon.
    Start(FlyFromWorld(worldPoint, *entry, amount, std::max(spawnedMoneyCount, 0)));
}

// Not promised: the star manager counts every star on its way and credits those a run left in the air at the next
// land start, so promising it too would pay it twice.
void PrizeGranter::SpawnStar(Vec3 worldPoint, OfferValueType type, int /*amount*/, std::function<void()> onComplete) {
    const CurrencyBuyType* entry = Find(type);
    if (!entry)
        return;
    Object& target = entry->targetCurrencyBar->targetTransform ? *entry->targetCurrencyBar->targetTransform
                                                               : entry->targetCurrencyBar->GetObject();
    Launch(*entry, target, ScreenPoint(target, worldPoint), 1, kStarBurst, std::move(onComplete));
    // Launch has just appended this star, so back() is the right icon. Clearing the flag makes
    // Credit earn the unit directly instead of drawing on a promise that was never made.
    _icons.back()->isPromised = false;
}

// The start is read once, so every main icon leaves from where the element stood when the grant was made; the
// remainder leaves from where it stands by then.
Routine PrizeGranter::FlyFromElement(Ref<const Object> element, CurrencyBuyType entry, int amount) {
    CounterBar& bar = *entry.targetCurrencyBar;
    Object& target = bar.targetTransform ? *bar.targetTransform : bar.GetObject();
    Vec3 start = element ? element->Position() : target.Position();
    for (int index = 0; index < kIconsPerGrant; ++index) {
        // Whole-number division leaves a remainder, and the last icon carries it so that the
        // shares add up to the promise: 47 flies as ten icons of 4 and one of 7, while 5 flies as
        // ten icons of 0 and one of 5.
        Launch(entry, target, start, amount / kIconsPerGrant, kMainBurst);
        co_await NextFrame();
    }
    if (element)
        start = element->Position();
    Launch(entry, target, start, amount % kIconsPerGrant, kRemainderBurst);
}

Routine PrizeGranter::FlyFromWorld(Vec3 worldPoint, CurrencyBuyType entry, int amount, int iconCount) {
    Object& target = entry.targetCurrencyBar->GetObject();
    const Vec3 start = ScreenPoint(target, worldPoint);
    // For 25 with 4 icons the share is 6 and a fifth icon carries the last 1. With no icons asked
    // for, the division is skipped and the remainder below is the full amount.
    const int share = iconCount > 0 ? amount / iconCount : 0;
    for (int index = 0; index < iconCount; ++index) {
        Launch(entry, target, start, share, kMainBurst);
        co_await NextFrame();
    }
    if (const int remainder = iconCount > 0 ? amount % iconCount : amount; remainder > 0)
        Launch(entry, target, start, remainder, kRemainderBurst);
}

void PrizeGranter::Launch(const CurrencyBuyType& entry, Object& target, Vec3 start, int share, Burst burst,
                          std::function<void()> onArrived) {
    // RevealCounters waits for an amount above zero, so a first grant has to switch its bar on
    // here, before any share has been credited.
    if (!entry.targetCurrencyBar->GetObject().IsActiveSelf())
        entry.targetCurrencyBar->GetObject().SetActive(true);
    Object& object = Pool::Spawn(entry.currency->iconTemplate.Source(), start, kNoRotation, &target);
    auto icon = std::make_shared<Icon>(Icon{.object = Ref<Object>(&object),
                                            .currency = entry.currency,
                                            .target = Ref<Object>(&target),
                                            .share = share,
                                            .onArrived = std::move(onArrived)});
    _icons.push_back(icon);
    // A pooled object may have been used before, and a tween left over from that use would fight
    // the new burst.
    Tweens::Kill(object);
    Tweens::Move(object, start + BurstOffset(burst), kBurstSeconds)
        .Ease(burst.isOutBack ? Ease::OutBack : Ease::OutQuad)
        .OnComplete(this, [this, icon] {
            // When the icon or its target is gone after the burst there is nothing left to fly, so
            // the icon lands at once and its share is still paid.
            if (!icon->object || !icon->target || icon->isCredited) {
                Land(icon);
                return;
            }
            // Where the bar is now: it may have moved while the icon burst out.
            Tweens::Move(icon->object, icon->target->Position(), kFlightSeconds).OnComplete(this, [this, icon] {
                Land(icon);
            });
        });
}

// Pass a pointer held outside _icons, as the callbacks do with their captured copy. A reference to
// the list's own element would no longer be valid for the despawn after the erase.
void PrizeGranter::Land(const std::shared_ptr<Icon>& icon) {
    Credit(*icon);
    std::erase(_icons, icon);
    if (icon->object)
        Pool::Despawn(*icon->object);
}

void PrizeGranter::Credit(Icon& icon) {
    if (icon.isCredited)
        return;
    // Set before the callback and the earning, since both run code outside this method; if that
    // code leads back here for the same icon, the second call stops above.
    icon.isCredited = true;
    // The callback is moved out before it runs, so it is called at most once. It runs even for an
    // icon whose currency is gone.
    if (icon.onArrived)
        std::exchange(icon.onArrived, nullptr)();
    if (!icon.currency)
        return;
    if (icon.isPromised)
        IdleInventory::EarnPromisedCurrency(icon.share, *icon.currency);
    else
        IdleInventory::EarnCurrency(icon.share, *icon.currency);
}

TapToClaimPopUp* PrizeGranter::GetTapToClaimPopUp() const {
    const Ref<PopUpCanvas> popUps = PopUpCanvas::Instance();
    return popUps ? dynamic_cast<TapToClaimPopUp*>(popUps->GetPopUp(PopUpTypes::TapToClaimPoUp)) : nullptr;
}

void PrizeGranter::StartMoneybagReward(int rewardAmount) {
    if (TapToClaimPopUp* popUp = GetTapToClaimPopUp())
        popUp->onPopUpClosed.Clear();
    DropMoneybag(rewardAmount);
}

void PrizeGranter::StartRideableDrive(int time, float speedBoost) {
    if (TapToClaimPopUp* popUp = GetTapToClaimPopUp())
        popUp->onPopUpClosed.Clear();
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    if (!land || !land->player)
        return;
    // A land without a rewarded manager just skips the clearing, and the ride still starts;
    // without a land or a player there is no ride.
    if (land->rewardedManager)
        land->rewardedManager->rewardedSpawner.DespawnTargetRewardFamily(RewardedFamily::Rideable);
    land->player->playerRewardedBoostHandler.StartRideable(time, speedBoost);
}

void PrizeGranter::ShowOnTapToClaim(DailyRewardType type, int amount, float speedBoost, const Ref<Picture>& picture) {
    TapToClaimPopUp* popUp = GetTapToClaimPopUp();
    const Ref<PopUpCanvas> popUps = PopUpCanvas::Instance();
    if (!popUp || !popUps) {
        Platform::Log::Warning("no tap-to-claim window to show a {} prize of {}",
                               EnumExtensions::GetEnumMemberValue(type), amount);
        return;
    }
    // Without a picture the window keeps the one it already has.
    if (picture && popUp->targetRewardedSprite)
        popUp->targetRewardedSprite->picture = picture;
    // Each start clears the window's listeners first, so that a second close grants nothing more.
    popUp->onPopUpClosed.Subscribe(this, [this, type, amount, speedBoost] {
        // Every type other than Duck ends up as a money bag.
        if (type == DailyRewardType::Duck)
            StartRideableDrive(amount, speedBoost);
        else
            StartMoneybagReward(amount);
    });
    popUps->OpenPopUp(PopUpTypes::TapToClaimPoUp);
}

void PrizeGranter::CreditOutstanding() {
    MoneyBurst::CreditOutstanding();
    // The routines that are still launching icons end too, and what they had not launched yet is credited with them.
    StopRoutines();
    // The list is emptied before the first credit, so anything that changes _icons during a credit
    // cannot disturb this loop.
    for (const std::shared_ptr<Icon>& icon : std::exchange(_icons, {})) {
        Credit(*icon);
        if (icon->object) {
            // The tween has to end before the object returns to the pool, or it would go on moving
            // an object that may already serve another grant.
            Tweens::Kill(icon->object);
            Pool::Despawn(*icon->object);
        }
    }
    // The currencies cannot be listed without the references, but the icons in the air have been
    // paid by this point.
    if (!IdleInventory::Data().references)
        return;
    // Pays what no icon carried. If a grant of 47 is stopped after three icons of 4, those credit
    // 12 and this loop the other 35. It settles each listed currency's whole promise, whoever made
    // it.
    for (const Ref<Currency>& currency : IdleInventory::References().currencies)
        if (const int promised = IdleInventory::Data().PromisedAmount(*currency); promised > 0)
            IdleInventory::EarnPromisedCurrency(promised, *currency);
}

// Stars that are not picked up by hand fly here from the building that dropped them.
void PrizeGranter::OnEnable() {
    // Each subscription is tied to this object and undone in OnDisable, so a new one made here
    // must be removed there too. With no star manager at this moment, star flights stay unheard
    // until the next enable.
    if (const Ref<StarManager> stars = StarManager::Instance())
        stars->onStarFlightRequested.Subscribe(this, [this](Vec3 from, std::function<void()> onArrived) {
            SpawnStar(from, OfferValueType::Star, 1, std::move(onArrived));
        });
    Table::onSleepingPrizeGranted().Subscribe(this, &PrizeGranter::GrantSleepingPrize);
    IdleInventory::onCurrencyChange().Subscribe(this, [this](Currency&, int) { RevealCounters(); });
}

void PrizeGranter::OnStart() {
    // Currency already held at the start raises no change event of its own here, so the bars are
    // checked once by hand.
    RevealCounters();
}

// Bars are only ever switched on here; one whose currency falls back to 0 stays visible.
void PrizeGranter::RevealCounters() const {
    for (const CurrencyBuyType& entry : currencyBuyTypes)
        if (entry.currency && entry.targetCurrencyBar && !entry.targetCurrencyBar->GetObject().IsActiveSelf() &&
            IdleInventory::GetCurrencyAmountBy(*entry.currency) > 0)
            entry.targetCurrencyBar->GetObject().SetActive(true);
}

void PrizeGranter::OnDisable() {
    // Looked up again because the star manager may have gone before this component is disabled.
    if (const Ref<StarManager> stars = StarManager::Instance())
        stars->onStarFlightRequested.Unsubscribe(this);
    Table::onSleepingPrizeGranted().Unsubscribe(this);
    IdleInventory::onCurrencyChange().Unsubscribe(this);
}

// The money flies from the woken guest; the label over the player counts it a moment later, in real time, so that
// a slowed or paused world does not hold it back.
void PrizeGranter::GrantSleepingPrize(Object& sleeper, int amount) {
    FloatToTargetUI(sleeper.Position(), OfferValueType::Money, amount, Table::kPrizeIcons);
    Tweens::Delay(this, Table::kPrizeMessageDelay, [amount] { onMoneyEarned()(amount); }).Unscaled();
}

void PrizeGranter::OnDestroy() {
    // Crediting needs the inventory, which may be gone first during teardown; the promises made at
    // the grants are then left as they stand. The base class is torn down last, after the icons
    // are settled.
    if (IdleInventory::Instance())
        CreditOutstanding();
    Singleton::OnDestroy();
}

} // namespace Game
