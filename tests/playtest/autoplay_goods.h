// The player's hands, and the jobs of goods: money to collect, goods to pick up, fetch and deliver between piles, and
// fields to mow and trees to knock for more. A pile counts only while the player can trade with it by touch.
#pragma once

#include "tests/playtest/autoplay_jobs.h"

namespace VornikStudio {
class BaseStack;
class Currency;
class PlayerStackHandler;
} // namespace VornikStudio

namespace Playtest::Jobs {

// What the player carries and can still take, read from its stacks. Money and tokens go into the pocket, which is
// never full; goods go into the stacks of the arms and the back.
class Hands {
public:
    explicit Hands(const Engine::Object& player);

    std::vector<VornikStudio::BaseStack*> Goods() const;
    // Whether the hand that wipes tables and swings the bat holds nothing; the back and the garbage stop neither.
    bool IsHandFree() const;
    // The back's stack, where what the bat knocks down goes, if the player has one.
    VornikStudio::BaseStack* Back() const;
    bool Pockets(const Engine::Ref<VornikStudio::Currency>& currency) const;
    // The stack that would take `currency` now. A stack holds one kind at a time, and the arms carry either products or
    // garbage, never both: what is held there is delivered before another kind is fetched. The back is apart.
    VornikStudio::BaseStack* StackToFill(const Engine::Ref<VornikStudio::Currency>& currency) const;

private:
    VornikStudio::BaseStack* StackFor(const Engine::Ref<VornikStudio::Currency>& currency) const;

    VornikStudio::PlayerStackHandler* _handler;
};

void AddGoodsJobs(std::vector<Job>& jobs, const Engine::Object& player, const Hands& hands);

} // namespace Playtest::Jobs
