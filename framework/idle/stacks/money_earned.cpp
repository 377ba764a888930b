/*
 * Gives out one event, told apart from its like by a local type.
 */
#include "framework/idle/stacks/money_earned.h"

#include "engine/scene/world.h"

namespace VornikStudio {

Event<int>& onMoneyEarned() {
    struct MoneyEarned : Event<int> {};
    return Shared<MoneyEarned>();
}

} // namespace VornikStudio
