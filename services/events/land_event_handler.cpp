#include "services/events/land_event_handler.h"

#include "engine/content/fields.h"

namespace Game::BrindelleEvents {

void LandEventHandler::Describe(Fields& fields) {
    fields("diamondEventSender", diamondEventSender);
}

void LandEventHandler::SetReferences() {
    _playerAreaSender = std::make_unique<PlayerAreaEventSender>();
    _buildingEventSender = std::make_unique<BuildingEventSender>();
    _characterEventSender = std::make_unique<CharacterEventSender>();
    _otherEventSender = std::make_unique<OtherEventSender>();
    playerPositionEventSender = std::make_unique<PlayerPositionEventSender>();
    plommiEventSender = std::make_unique<PlommiEventSender>();
    dailyObjectiveEventSender = std::make_unique<DailyObjectiveEventSender>();
}

void LandEventHandler::InjectMapReferences(AreaSource playerArea) {
    _playerArea = std::move(playerArea);
    for (EventSender* sender : std::initializer_list<EventSender*>{
             _playerAreaSender.get(), _buildingEventSender.get(), _characterEventSender.get(), _otherEventSender.get(),
             plommiEventSender.get(), dailyObjectiveEventSender.get()})
        if (sender)
            sender->Bind(_playerArea);
}

void LandEventHandler::Initialize() {
    diamondEventSender.Initialize(_playerArea);
}

} // namespace Game::BrindelleEvents
