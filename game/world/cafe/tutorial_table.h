// The first table of a land, which the serving lesson drives: it eats faster while the lesson runs and lets the
// lesson end the meal.
#pragma once

#include "game/world/cafe/table.h"

namespace Game {

class TutorialTable : public Table {
public:
    static constexpr float kTutorialEatSeconds = 0.8f;

    bool isOnTutorial = false;

    void Describe(Fields& fields) override;

protected:
    Routine Eat() override;
    Routine ConcludeEating(int count) override;
    Routine TutorialCompletion(int count);
};

} // namespace Game
