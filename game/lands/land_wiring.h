// The one order in which every land is wired: first the references of every part, then their loading and
// initialisation, then the player's placement. A land's container runs it, and so does the wiring of yards and
// showcases; each adds its own steps beside the steps of this list, by name.
#pragma once

#include "engine/scene/object.h"
#include "game/lands/wiring_sequence.h"
#include "game/prelude.h"

namespace VornikStudio {
class AdController;
class InteractableElementHandler;
class PopUpCanvas;
class Storage;
} // namespace VornikStudio

namespace Game {

class AreaChecker;
class BuildingManager;
class CameraManager;
class DiamondDropZone;
class EconomyManager;
class LandLevelConnector;
class Player;
class ProductStandManager;
class RewardedManager;
class SceneChangerZone;
class StandCustomerSpawner;
class TableManager;
class Tracktor;
class TracktorAvailability;

// The step before which a land puts what must come before all else. Every other place is named by its step's text.
namespace LandSteps {
constexpr std::string_view kFirst = "IndicatorSystem.SetReferences";
} // namespace LandSteps

// What the steps act on. Those left empty are skipped, except the player and the buildings, which every scene has,
// and, in a land, its pop-ups and economy: a land without them fails at their step.
struct LandParts {
    Component* owner = nullptr; // Holds the wiring's subscriptions; its path names it in errors.
    bool isYard = false;        // A scene of content alone, which may do without pop-ups and economy.
    Ref<Player> player;
    Ref<BuildingManager> buildingManager;
    Ref<EconomyManager> economyManager;
    Ref<PopUpCanvas> popUpCanvas;
    Ref<TableManager> tableManager;
    Ref<ProductStandManager> productStandManager;   // The shop of the third land: its shelves,
    Ref<StandCustomerSpawner> standCustomerSpawner; // and its shoppers, who need the shelves.
    Ref<Tracktor> tracktor;                         // A land's rideable tractor,
    Ref<TracktorAvailability> tracktorParking;      // and its parking place, which makes it available.
    Ref<InteractableElementHandler> interactableElementHandler;
    Ref<CameraManager> cameraManager;
    Ref<AreaChecker> areaChecker;
    Ref<LandLevelConnector> landLevelConnector;
    Ref<RewardedManager> rewardedManager; // The world prizes; a yard has none.
    AdController* adController = nullptr;
    const std::vector<Ref<Storage>>* carriedStorages = nullptr; // Brought back after a change of land.
    Ref<SceneChangerZone> sceneChangerZone; // Where the player stands after coming from another land.
    Ref<DiamondDropZone> diamondDropZone;   // Writes its record for the land map once the land is wired.
    bool arrivesAtSavedPlaceWhenPaid = false;
};

WiringSequence LandWiring(const LandParts& parts);

} // namespace Game
