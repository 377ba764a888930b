// Where a granted currency prize becomes visible: small icons burst out from where the prize was shown, fly to the
// currency's HUD bar and credit their shares as they land, so that the bar counts up with them. A grant is saved the
// moment it is made (as promised currency), so that a run that ends with icons still in the air loses none of it; a
// land change or the end of the HUD credits whatever is still flying.
#pragma once

#include "engine/math/vectors.h"
#include "framework/core/remote/reward_records.h"
#include "framework/core/singleton.h"
#include "game/prelude.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Camera;
class Picture;
} // namespace Engine

namespace VornikStudio {
class CounterBar;
class Currency;
} // namespace VornikStudio

namespace Game {

class TapToClaimPopUp;

// One kind of prize that can fly: what it credits and the bar it flies to.
struct CurrencyBuyType {
    Ref<Currency> currency; // Its icon template is what flies.
    OfferValueType targetType = OfferValueType::Money;
    Ref<CounterBar> targetCurrencyBar;

    void Describe(Fields& fields);
};

class PrizeGranter : public Singleton<PrizeGranter> {
public:
    static constexpr int kIconsPerGrant = 10;
    static constexpr float kBurstSeconds = 0.6f;
    static constexpr float kFlightSeconds = 1.0f;

    // How far an icon springs out before it flies, in pixels.
    struct Burst {
        int minPixels = 0;
        int maxPixelsExcluded = 0;
        bool isOutBack = false;
    };

    std::vector<CurrencyBuyType> currencyBuyTypes; // The first entry of a kind serves it.
    Ref<Camera> camera;                            // The land's; the land camera when not set.

    void Describe(Fields& fields) override;

    // From a screen element (a reward card, a prize cell): ten icons of a tenth each, one a frame, then one more with
    // the remainder, even when that is 0.
    void FloatToTargetUI(const Object& spawnTransform, OfferValueType type, int amount);
    // From a point in the world, seen through the land camera at the call, with `spawnedMoneyCount` icons and one
    // more for the remainder when there is one.
    void FloatToTargetUI(Vec3 worldPoint, OfferValueType type, int amount, int spawnedMoneyCount);
    // One icon from a point in the world; on arrival `onComplete` runs and one unit is credited, whatever `amount`.
    void SpawnStar(Vec3 worldPoint, OfferValueType type, int amount, std::function<void()> onComplete = {});

    // The two prizes that are not currency, each granted as the tap-to-claim window closes: a money bag dropped in
    // front of the player, and a duck ride (after the world's duck prizes have gone away). Both first clear the
    // window's close listeners, so that a second close grants nothing.
    void StartMoneybagReward(int rewardAmount);
    void StartRideableDrive(int time, float speedBoost);
    // A money bag (its money) or a duck ride (its seconds) won in a window: its picture is shown on the tap-to-claim
    // window, and the bag drops or the ride starts when that window closes, once.
    void ShowOnTapToClaim(DailyRewardType type, int amount, float speedBoost, const Ref<Picture>& picture);
    // The land's tap-to-claim window, where the callers put their prize's picture.
    TapToClaimPopUp* GetTapToClaimPopUp() const;

    // Credits every icon still in the air and takes it off the screen, and the bills of money prizes still flying
    // to the player: before a land is left, and when the HUD ends.
    void CreditOutstanding();
    int IconsInFlight() const { return static_cast<int>(_icons.size()); }

private:
    struct Icon;

    const CurrencyBuyType* Find(OfferValueType type) const;
    Camera* ViewCamera() const;
    Vec3 ScreenPoint(const Object& onCanvas, Vec3 worldPoint) const;
    Routine FlyFromElement(Ref<const Object> element, CurrencyBuyType entry, int amount);
    Routine FlyFromWorld(Vec3 worldPoint, CurrencyBuyType entry, int amount, int iconCount);
    void Launch(const CurrencyBuyType& entry, Object& target, Vec3 start, int share, Burst burst,
                std::function<void()> onArrived = {});
    void Land(const std::shared_ptr<Icon>& icon);
    void Credit(Icon& icon);

    void GrantSleepingPrize(Object& sleeper, int amount);
    // A counter hidden while its currency could not move shows once some is held or a grant flies to it.
    void RevealCounters() const;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::vector<std::shared_ptr<Icon>> _icons;
};

} // namespace Game
