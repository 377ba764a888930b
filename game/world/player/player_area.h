// Which side of a land the player is on. It decides the player's clothes and heads the names of analytics events.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Game {

class Player;

enum class CurrentArea { Cafe, Farm, PlommiCafe, PlommiFarm, CrundaCafe, CrundaFarm };
ENGINE_ENUM_NAMES(CurrentArea, Cafe, Farm, PlommiCafe, PlommiFarm, CrundaCafe, CrundaFarm)

std::string_view TextOf(CurrentArea area); // "cafe", "p_farm", ...
bool IsCafe(CurrentArea area);

class PlayerAreaHandler {
public:
    CurrentArea currentArea = CurrentArea::Farm;
    Event<CurrentArea> onAreaChange;

    void SetArea(CurrentArea area); // Raises the event if it is another one.
};

// Gives the player the area of the nearest of its points. Its trigger lies over the border between them.
class AreaChecker : public Component {
public:
    void Describe(Fields& fields) override;

    void CheckCloseness();
    void CheckCloseness(Player& player);

private:
    struct AreaDistance {
        CurrentArea area = CurrentArea::Cafe;
        Vec3 areaPoint{0}; // In the world.

        void Describe(Fields& fields);
    };

    void OnStart() override;
    void OnTriggerStay(Collider& other) override;

    std::vector<AreaDistance> _areas;
    Ref<Player> _player;
};

} // namespace Game
