/*
 * Makes a call to the machine's own state setup fail loudly.
 */
#include "game/customers/customer_state_machine.h"

#include <stdexcept>

namespace Game {

void CustomerStateMachine::InitializeStates() {
    throw std::logic_error("a customer registers its own states; the machine has none of its own to add");
}

} // namespace Game
