// The parts of a design event's name besides its area and id: what kind of thing it is about, how it was paid for
// and how it ended. Analytics spell each by its description, the outcome by its own name in lower case.
#pragma once

#include "framework/core/remote/cost_type.h"
#include "framework/core/utilities/enum_extensions.h"

#include <algorithm>
#include <cctype>

namespace VornikStudio {

// The numbers are kept as the analytics dashboards know them; the gaps are kinds that nothing sends.
enum class EventCategory {
    Offer = 3,
    Unlock = 7,
    Upgrade = 8,
    Hire = 9,
    Zone = 10,
    Button = 11,
    Other = 12,
    DailyQuest = 13,
    DailyReward = 14,
    TimeOffer = 15,
    PopUp = 16,
    Level = 18,
    Pass = 19
};
ENGINE_ENUM_NAMES(EventCategory, Offer, Unlock, Upgrade, Hire, Zone, Button, Other, DailyQuest, DailyReward, TimeOffer,
                  PopUp, Level, Pass)
VORNIK_ENUM_DESCRIPTIONS(EventCategory, {Offer, "offer"}, {Unlock, "unlock"}, {Upgrade, "upgrade"}, {Hire, "hire"},
                         {Zone, "zone"}, {Button, "button"}, {Other, "other"}, {DailyQuest, "daily_quest"},
                         {DailyReward, "daily_reward"}, {TimeOffer, "time_offer"}, {PopUp, "pop_up"}, {Level, "level"},
                         {Pass, "pass"})

enum class EventOutcome { Show, Pass, Skip, Buy, ReBuy, Click, No_Level, Fail, Complete };
ENGINE_ENUM_NAMES(EventOutcome, Show, Pass, Skip, Buy, ReBuy, Click, No_Level, Fail, Complete)

// Names go to analytics in lower case.
inline std::string LowerCase(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

} // namespace VornikStudio
