// The owner of the game's event senders, reached as `LandEventHandler::Instance()`. It lives in the persistent
// start-up scene: the senders are made once a run and bound to each land's player as that land is wired.
#pragma once

#include "framework/core/singleton.h"
#include "services/events/building_event_sender.h"
#include "services/events/character_event_sender.h"
#include "services/events/daily_objective_event_sender.h"
#include "services/events/diamond_event_sender.h"
#include "services/events/other_event_sender.h"
#include "services/events/player_area_event_sender.h"
#include "services/events/plommi_event_sender.h"

namespace Game::BrindelleEvents {

class LandEventHandler : public Singleton<LandEventHandler> {
public:
    std::unique_ptr<PlayerPositionEventSender> playerPositionEventSender;
    std::unique_ptr<PlommiEventSender> plommiEventSender;
    std::unique_ptr<DailyObjectiveEventSender> dailyObjectiveEventSender;
    DiamondEventSender diamondEventSender; // Its thresholds are designer data.

    void Describe(Fields& fields) override;

    // Once a run, by the start-up container. The handler reports by itself what the framework announces: buildings
    // opened and the upgrade list's purchases and pop-up.
    void SetReferences();
    // By each land's container as it wires the land, and then `Initialize`. The land's player sends its area
    // changes to `PlayerAreaSender().SendYourLastLocation`.
    void InjectMapReferences(AreaSource playerArea);
    void Initialize();

    // Empty until `SetReferences`.
    PlayerAreaEventSender& PlayerAreaSender() const { return *_playerAreaSender; }
    BuildingEventSender& GetBuildingEventSender() const { return *_buildingEventSender; }
    CharacterEventSender& GetCharacterEventSender() const { return *_characterEventSender; }
    OtherEventSender& GetOtherEventSender() const { return *_otherEventSender; }
    bool HasSenders() const { return _otherEventSender != nullptr; }

private:
    void ListenToUpgradeList();
    void ListenToShell();

    AreaSource _playerArea;
    std::unique_ptr<PlayerAreaEventSender> _playerAreaSender;
    std::unique_ptr<BuildingEventSender> _buildingEventSender;
    std::unique_ptr<CharacterEventSender> _characterEventSender;
    std::unique_ptr<OtherEventSender> _otherEventSender;
};

} // namespace Game::BrindelleEvents
