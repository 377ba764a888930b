/*
 * Swaps in its own eating time and ending for the meal while isOnTutorial is set.
 */
#include "game/world/cafe/tutorial_table.h"

#include "engine/content/fields.h"

namespace Game {

void TutorialTable::Describe(Fields& fields) {
    Table::Describe(fields);
    fields("isOnTutorial", isOnTutorial);
}

Routine TutorialTable::Eat() {
    SetEatingState(true);
    co_await Seconds(kAnimationSeconds);
    int count = 0;
    co_await EatProducts(isOnTutorial ? kTutorialEatSeconds : EatingPeriod(), count);
    // The flag is read again after eating, so a tutorial that ends during the meal gets the normal
    // ending.
    if (isOnTutorial)
        co_await TutorialCompletion(count);
    else
        co_await Table::ConcludeEating(count);
}

Routine TutorialTable::ConcludeEating(int count) {
    if (!isOnTutorial)
        co_await Table::ConcludeEating(count);
}

Routine TutorialTable::TutorialCompletion(int count) {
    SetEatingState(false);
    // Garbage appears before the guests get up, not after as in the default ending.
    LeaveDirty(count);
    co_await Seconds(kAnimationSeconds);
    EndMeal();
}

} // namespace Game
