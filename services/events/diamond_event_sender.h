// Milestones of diamonds collected over the install's life, and of diamonds spent on a land-map entry.
// The thresholds are designer data; each is sent once, when its count is reached.
#pragma once

#include "services/events/event_sender.h"

#include <vector>

namespace VornikStudio {
class Currency;
}

namespace Game::BrindelleEvents {

class DiamondEventSender : public EventSender, public Tracked {
public:
    static constexpr std::string_view kLifeTimeKey = "life_time_collected_diamond";
    static constexpr int kSecondLandDiamonds = 15; // What a player who has opened the second land must have had.

    std::vector<int> diamondThresholds;
    std::vector<int> buttonDiamondThresholds;

    void Describe(Fields& fields);

    // At every land's wiring: reloads the count, and listens to the economy the first time.
    void Initialize(AreaSource area);
    void CheckDiamondAmount(const Currency& currency, int change);
    void CheckButtonSpending(int spentOnEntry) const;
    void SendSpendDiamondButtonEvent(EventOutcome outcome) const;

    int LifeTimeCollectedDiamond() const { return _lifeTimeCollectedDiamond; }

private:
    void LoadCount();

    int _lifeTimeCollectedDiamond = 0;
    bool _isSubscribed = false;
};

} // namespace Game::BrindelleEvents
