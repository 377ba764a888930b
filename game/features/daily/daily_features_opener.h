// Offers the first land's daily reward and daily quests at the moments of the onboarding that introduce them: the
// quest button with the first table to buy, the reward's floor zone once that table is bought, and the reward's HUD
// button once the player has stood on the zone. Both buttons' availability is shared by every land, so the later
// lands need none of this.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace VornikStudio {
class Building;
}

namespace Game {

class DailyQuestButton;
class DailyRewardButton;
class DailyRewardZone;

class DailyFeaturesOpener : public Component {
public:
    void Describe(Fields& fields) override;

    // After the land's buildings and the daily quests are wired.
    void Initialize();

private:
    void OfferQuests();
    void OfferRewardZone();
    void OfferRewardButton();

    Ref<Building> _firstTable;
    Ref<DailyQuestButton> _dailyQuestButton;
    Ref<DailyRewardZone> _dailyRewardZone;
    Ref<DailyRewardButton> _dailyRewardButton;
};

} // namespace Game
