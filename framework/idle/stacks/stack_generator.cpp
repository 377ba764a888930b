/*
 * Turns a designer's settings into the stack class that carries them out. GenerateStack looks at
 * the character type first and then at the place, and the new stack is built from this description
 * and the handler that asked for it.
 */
#include "framework/idle/stacks/stack_generator.h"

#include "engine/content/fields.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/stacks/carrying_stacks.h"
#include "framework/idle/stacks/swallowing_stacks.h"
#include "framework/idle/stacks/worker_stack_handler.h"

namespace VornikStudio {
namespace {

WorkerStackHandler& AsWorker(StackHandler& handler) {
    // A player's handler passes as well, since it derives from the worker's; any other kind stops
    // with the path of its object.
    auto* worker = dynamic_cast<WorkerStackHandler*>(&handler);
    if (!worker)
        throw std::logic_error(handler.GetObject().Path() + ": a worker's stack needs a WorkerStackHandler");
    return *worker;
}

} // namespace

void StackGenerator::Describe(Fields& fields) {
    fields.Required("stackPlaces", stackPlaces).Required("stackTransform", stackTransform);
    fields("characterType", characterType)("stackType", stackType)("isPlayingHaptic", isPlayingHaptic);
    fields("collectableItems", collectableItems);
}

std::unique_ptr<BaseStack> StackGenerator::GenerateStack(StackHandler& handler) const {
    // Comes before the switch, so a customer gets a CarStack whatever place is set.
    if (characterType == CharacterType::Customer)
        return std::make_unique<CarStack>(*this, handler);

    switch (stackPlaces) {
    case StackPlaces::Hand: return std::make_unique<FrontStack>(*this, handler);
    case StackPlaces::Garbage: return std::make_unique<GarbageStack>(*this, handler);
    case StackPlaces::WorkerHand: return std::make_unique<WorkerFrontStack>(*this, AsWorker(handler));
    case StackPlaces::WorkerBack: return std::make_unique<WorkerBackStack>(*this, AsWorker(handler));
    case StackPlaces::Money: return std::make_unique<MoneyStack>(*this, handler);
    case StackPlaces::Diamond: return std::make_unique<DiamondStack>(*this, handler);
    // Back shares the return below, which also covers a value outside the enum.
    case StackPlaces::Back: break;
    }
    return std::make_unique<BackStack>(*this, handler);
}

} // namespace VornikStudio
