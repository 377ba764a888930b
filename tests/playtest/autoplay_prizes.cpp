// The autoplayer and the world's prizes: as a player does, it steps onto a live prize that turns up near where it is
// at work, rather than crossing the land for one, and in the prize window takes it with the free try or an ad (the
// offline stand-in grants as an ad does), never with tickets.
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "game/features/prizes/reward_object.h"
#include "game/features/prizes/reward_pop_up.h"
#include "tests/playtest/autoplay_jobs.h"

namespace Playtest::Jobs {

namespace {

constexpr float kPrizeReach = 0.6f;
constexpr float kNearbyMetres = 4;          // Farther than this, a prize is left for the player to notice another time.
constexpr double kPrizePatienceSeconds = 4; // The zone fills in about a second, then the window opens.

} // namespace

void AddPrizeJobs(std::vector<Job>& jobs, const Engine::Object& player) {
    for (Game::RewardObject* prize : Engine::FindAll<Game::RewardObject>()) {
        if (!prize->IsPrizeActive() || !prize->Zone().GetObject().IsActive() ||
            glm::distance(prize->Root().Position(), player.Position()) > kNearbyMetres)
            continue;
        const Engine::Ref<Game::RewardObject> live(prize);
        jobs.push_back({.what = "take the prize " + prize->Root().Path(),
                        .place = Engine::Ref<Engine::Object>(prize->Root()),
                        .point = prize->Root().Position(),
                        .reach = kPrizeReach,
                        .worth = Worth::kPrize,
                        .isDone = [live] { return !live || !live->IsPrizeActive(); },
                        .progress = [] { return 0L; },
                        .patienceSeconds = kPrizePatienceSeconds});
    }
}

const Engine::Object* PrizeOfferButton(const VornikStudio::BasePopUp& popUp) {
    if (!dynamic_cast<const Game::RewardPopUp*>(&popUp))
        return nullptr;
    for (const Engine::Button* button : popUp.GetObject().GetAllInChildren<Engine::Button>()) {
        const std::string& name = button->GetObject().Name();
        if ((name == "Trial" || name == "WatchAd") && button->GetObject().IsActive())
            return &button->GetObject();
    }
    return nullptr;
}

} // namespace Playtest::Jobs
