// Wires a scene that is made of content alone, in the order every land follows (`land_wiring.h`), after loading the
// economy and the saved extra data that a land finds loaded by the start-up. It stands in for a land's container in
// yards and showcases, so that they need no code of their own.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace VornikStudio {
class PopUpCanvas;
class RemoteDefaults;
} // namespace VornikStudio

namespace Game {

class EconomyManager;
class Player;
class ProductStandManager;
class StandCustomerSpawner;
class TableManager;
class Tracktor;

class SceneWiring : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Ref<Player> _player;
    Ref<PopUpCanvas> _popUpCanvas;                   // Optional.
    Ref<EconomyManager> _economyManager;             // Optional: a scene that sells prices its sales by it.
    Ref<TableManager> _tableManager;                 // Optional.
    Ref<ProductStandManager> _productStandManager;   // Optional,
    Ref<StandCustomerSpawner> _standCustomerSpawner; // and so is the shop's spawner beside it.
    Ref<RemoteDefaults> _remoteDefaults; // Optional: played on when no start-up chain has set the remote values.
    Ref<Tracktor> _tracktor;             // Optional.
};

} // namespace Game
