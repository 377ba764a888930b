// Reward pickups that a land may show in the world on timers: a consumable offer appears at a random spawn point after
// its delay, stays for its time and comes back after its repeat delay for as long as the scene lives; a non-consumable
// one is simply shown. The first appearance of each kind is shown with a short camera move, remembered in a small save
// record so that it is never shown twice. Nothing runs until `OnOnboardingDone`, which a scene wires to the end of its
// onboarding; without that call the consumable offers stay hidden.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class VirtualCamera;
}

namespace Game {

enum class RewardOfferType { Hoverboard, MoneyBag, Cashier };
ENGINE_ENUM_NAMES(RewardOfferType, Hoverboard, MoneyBag, Cashier)

struct RewardOffer {
    bool isNoneConsumable = false;
    float spawnDuration = 0;  // Seconds before a consumable offer first shows.
    float hideDuration = 60;  // Seconds an appearance lasts.
    float repeatDuration = 0; // Seconds between two appearances.
    Ref<Object> gameObject;
    bool IsRewardPopupShown = false; // While its window is up, the offer is neither shown nor hidden.

    void Describe(Fields& fields);
    void SetDurations(float fireTime, float repeatTime);
    void OnPopupDidShow() { IsRewardPopupShown = true; }
    void OnPopupDidHide() { IsRewardPopupShown = false; }
    void Show(bool active);
};

struct RewardOfferData {
    bool didCamTransitionShown = false;

    void Describe(Fields& fields);
};

class RewardOfferManager : public Component {
public:
    static constexpr std::string_view kSaveKey = "RewardTutorials";
    static constexpr float kCameraSeconds = 2;

    void Describe(Fields& fields) override;
    void OnOnboardingDone();

    RewardOffer* Offer(RewardOfferType type);
    const OrderedMap<RewardOfferType, RewardOfferData>& PersistData() const { return _persistData; }
    Object* CurrentSpawnPoint() const { return _currentSpawnPoint.Get(); }

private:
    void OnStart() override;
    Routine Cycle(RewardOfferType type, float delay);
    void ShowFirstTime(RewardOfferType type, RewardOffer& offer);
    void Load();
    void Save() const;

    Ref<VirtualCamera> _virtualCam;
    std::vector<Ref<Object>> _spawnPoints;
    OrderedMap<RewardOfferType, RewardOffer> _rewardOffers;
    Ref<Object> _currentSpawnPoint;
    OrderedMap<RewardOfferType, RewardOfferData> _persistData;
};

} // namespace Game
