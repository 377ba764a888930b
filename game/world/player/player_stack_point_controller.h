// Moves the anchors of the player's front and back stacks to where the present look or the duck wants them.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Game {

class Player;

enum class StackPointType { Default, Grottle, Duck };
ENGINE_ENUM_NAMES(StackPointType, Default, Grottle, Duck)

class PlayerStackPointController {
public:
    Ref<Object> backStackPoint;
    Ref<Object> frontStackPoint;
    Ref<Object> cleanerHoldingPoint;

    void Describe(Fields& fields);
    void Initialize(Player& player);

    void ChangeCurrentStackPoint(StackPointType type);
    void SetCurrentStackPoint(int cosmeticTheme); // During a ride, takes effect when the ride ends.
    void ReturnToCurrentStackPoint();

private:
    struct StackPointContainer {
        Ref<Object> backStack;
        Ref<Object> frontStack;
        StackPointType stackPointType = StackPointType::Default;

        void Describe(Fields& fields);
    };

    std::vector<StackPointContainer> _stackPointContainers;
    Ref<Player> _player;
    int _cosmeticTheme = 0;
};

} // namespace Game
