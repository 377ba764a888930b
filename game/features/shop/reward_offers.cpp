/*
 * Runs world pickups on timers. At start the save record is read and the consumable offers are
 * hidden; the end of onboarding then shows the lasting ones and starts one endless routine for
 * each consumable kind. Those routines share the current spawn point, so a kind also avoids the
 * place another kind took last. Both sorts pass through the same first-time check, which plays the
 * camera move and writes the record.
 */
#include "game/features/shop/reward_offers.h"

#include "engine/content/fields.h"
#include "engine/rendering/virtual_camera.h"
#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "framework/core/managers/game_manager.h"
#include "framework/core/saves/idle_files.h"
#include "framework/core/saves/saves.h"
#include "framework/core/utilities/enum_extensions.h"

namespace Game {

void RewardOffer::Describe(Fields& fields) {
    fields("isNoneConsumable", isNoneConsumable)("spawnDuration", spawnDuration)("hideDuration", hideDuration);
    fields("repeatDuration", repeatDuration).Required("gameObject", gameObject);
    fields.Status("IsRewardPopupShown", IsRewardPopupShown);
}

// A running cycle reads the new repeat time after its next hide. The first delay is read when
// onboarding ends, so changing it later has no effect on a cycle already started.
void RewardOffer::SetDurations(float fireTime, float repeatTime) {
    spawnDuration = fireTime;
    repeatDuration = repeatTime;
}

void RewardOffer::Show(bool active) {
    // A call made while the window is up is dropped, not kept for later.
    if (!IsRewardPopupShown && gameObject)
        gameObject->SetActive(active);
}

void RewardOfferData::Describe(Fields& fields) {
    fields("didCamTransitionShown", didCamTransitionShown);
}

void RewardOfferManager::Describe(Fields& fields) {
    fields("virtualCam", _virtualCam)("spawnPoints", _spawnPoints).Required("rewardOffers", _rewardOffers);
    fields.Status("persistData", _persistData);
    fields.Method("OnOnboardingDone", [this] { OnOnboardingDone(); });
}

RewardOffer* RewardOfferManager::Offer(RewardOfferType type) {
    return _rewardOffers.Find(type);
}

void RewardOfferManager::OnStart() {
    Load();
    for (auto& [type, offer] : _rewardOffers)
        if (!offer.isNoneConsumable)
            offer.Show(false);
}

void RewardOfferManager::Load() {
    _persistData = {};
    // With no record to read, each kind gets an entry with its camera move still to come.
    if (!Saves::TryLoad(kSaveKey, _persistData, IdleFiles::GetFilePathBy(IdleFiles::Type::Offers)))
        for (const RewardOfferType type : TypeExtensions::Values<RewardOfferType>())
            _persistData[type] = {};
}

void RewardOfferManager::Save() const {
    Saves::Save(kSaveKey, _persistData, IdleFiles::GetFilePathBy(IdleFiles::Type::Offers));
}

void RewardOfferManager::OnOnboardingDone() {
    for (auto& [type, offer] : _rewardOffers) {
        if (!offer.isNoneConsumable)
            continue;
        offer.Show(true);
        ShowFirstTime(type, offer);
    }
    for (auto& [type, offer] : _rewardOffers)
        if (!offer.isNoneConsumable)
            Start(Cycle(type, offer.spawnDuration));
}

void RewardOfferManager::ShowFirstTime(RewardOfferType type, RewardOffer& offer) {
    RewardOfferData& data = _persistData[type];
    if (data.didCamTransitionShown)
        return;
    // Marked and saved before the camera starts, so that quitting during the move does not bring
    // it back.
    data.didCamTransitionShown = true;
    Save();
    if (const Ref<GameManager> game = GameManager::Instance(); game && _virtualCam)
        Start(game->ChangeCamera(_virtualCam, offer.gameObject, offer.gameObject, kCameraSeconds));
}

// Each appearance lands on another point than the last, where there is another to take.
Routine RewardOfferManager::Cycle(RewardOfferType type, float delay) {
    for (;;) {
        co_await Seconds(delay);
        // Looked up again on each pass; the routine ends if the kind is no longer in the map.
        RewardOffer* offer = Offer(type);
        if (!offer)
            co_return;
        if (!_spawnPoints.empty()) {
            std::vector<Ref<Object>> choices;
            // With points A, B and C and B current, the choice is between A and C. A lone point
            // stays in the list even when current, since `at` would throw on an empty one.
            for (const Ref<Object>& point : _spawnPoints)
                if (_spawnPoints.size() == 1 || point != _currentSpawnPoint)
                    choices.push_back(point);
            _currentSpawnPoint = choices.at(Random::Range(0, static_cast<int>(choices.size())));
            if (offer->gameObject && _currentSpawnPoint) {
                const Vec3 at = _currentSpawnPoint->Position();
                offer->gameObject->SetPosition({at.x, offer->gameObject->Position().y, at.z});
            }
        }
        offer->Show(true);
        ShowFirstTime(type, *offer);
        co_await Seconds(offer->hideDuration);
        offer->Show(false);
        // With 30 s to spawn, 60 s shown and 120 s to repeat, the offer shows at 30, hides at 90
        // and shows again at 210.
        delay = offer->repeatDuration;
    }
}

} // namespace Game
