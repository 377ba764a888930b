// What the player needs of the tools that hang below it. It finds and wires them by these interfaces.
#pragma once

#include "framework/idle/characters/character_model_handler.h"
#include "game/prelude.h"

namespace Game {

class Player;

class IPlayerFieldCutter {
public:
    // Cutters raise this when the player starts or stops cutting a field; the camera moves in and out with it.
    static Event<bool>& onActivenessChanged();

    virtual ~IPlayerFieldCutter() = default;

    virtual void SetReferences(Player& player) = 0;
    virtual void Initialize() = 0;
    virtual bool IsCutting() const = 0;
    virtual CutterTypes CurrentCutterType() const = 0;
    virtual void SetCutterPlace(CutterTypes type) = 0;
    virtual void SetActivity(bool active) = 0;
};

class IPlayerVacuum {
public:
    virtual ~IPlayerVacuum() = default;

    virtual void Initialize() = 0;
};

} // namespace Game
