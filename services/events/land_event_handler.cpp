/*
 * Owns the event senders and connects them to what the framework announces, so buildings,
 * upgrades, hires and pop-ups are reported without gameplay code calling in. `SetReferences` makes
 * the senders and subscribes. For each land, `InjectMapReferences` then gives them the player's
 * area source and `Initialize` passes the same source to the diamond sender. The callbacks
 * translate framework enums to analytics enums by name where the types differ.
 */
#include "services/events/land_event_handler.h"

#include "engine/content/fields.h"
#include "framework/core/shell/app_version_checker.h"
#include "framework/core/shell/shell_analytics.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/upgrades/upgrade_links.h"

namespace Game::BrindelleEvents {

void LandEventHandler::Describe(Fields& fields) {
    fields("diamondEventSender", diamondEventSender);
}

// The senders are made before any subscription because the callbacks dereference them unchecked.
// New senders are unbound and report the farm until `InjectMapReferences` runs, so calling this
// again also calls for a new binding.
void LandEventHandler::SetReferences() {
    _playerAreaSender = std::make_unique<PlayerAreaEventSender>();
    _buildingEventSender = std::make_unique<BuildingEventSender>();
    _characterEventSender = std::make_unique<CharacterEventSender>();
    _otherEventSender = std::make_unique<OtherEventSender>();
    playerPositionEventSender = std::make_unique<PlayerPositionEventSender>();
    plommiEventSender = std::make_unique<PlommiEventSender>();
    dailyObjectiveEventSender = std::make_unique<DailyObjectiveEventSender>();
    ListenToUpgradeList();
    ListenToShell();
    // Dropping the old subscription first keeps a repeated call from reporting one opening twice.
    // The two listen methods do the same.
    Building::onOpeningEvent().Unsubscribe(this);
    Building::onOpeningEvent().Subscribe(this, [this](Building& building, CostType costType) {
        _buildingEventSender->SendBuildingOpeningEvent(building, costType);
    });
}

void LandEventHandler::ListenToUpgradeList() {
    UpgradeLinks& links = Shared<UpgradeLinks>();
    links.onCharacterUpgrade.Unsubscribe(this);
    links.onFeatureUpgrade.Unsubscribe(this);
    links.onCharacterHire.Unsubscribe(this);
    links.onPopUpReport.Unsubscribe(this);
    // The list counts levels from 1, after the purchase; the senders add the 1 themselves.
    links.onCharacterUpgrade.Subscribe(
        this, [this](const std::string& id, CharacterUpgradeType type, int level, CostType costType) {
            _characterEventSender->SendCharacterUpgradeEvent(id, type, level, costType);
        });
    links.onFeatureUpgrade.Subscribe(
        this, [this](const std::string& id, FeatureUpgradeType type, int level, CostType costType) {
            _characterEventSender->SendFeatureUpgradeEvent(id, type, level, costType);
        });
    links.onCharacterHire.Subscribe(this, [this](const std::string& id, int hired, CostType costType) {
        _characterEventSender->SendCharacterHireEvent(id, hired, costType);
    });
    links.onPopUpReport.Subscribe(
        this, [this](const std::string& id, UpgradeReportCategory category, OfferOutcome outcome) {
            // The two enums are matched by spelling, not by number. Each framework category and
            // outcome that arrives here needs an analytics value of the same name, or `value()`
            // throws; keep this in mind when renaming or adding one.
            _otherEventSender->SendUpgradePopupEvent(id, ParseEnum<EventCategory>(NameOf(category)).value(),
                                                     ParseEnum<EventOutcome>(NameOf(outcome)).value());
        });
}

// The update prompt reports through the shell; the settings panel's contact report goes nowhere, as the analytics
// manager's plain events do.
void LandEventHandler::ListenToShell() {
    ShellAnalytics::onEvent().Unsubscribe(this);
    // Shell events with another id are dropped here, and their outcome is never parsed.
    ShellAnalytics::onEvent().Subscribe(this, [this](const std::string& id, OfferOutcome outcome) {
        if (id == AppVersionChecker::kEventId)
            _otherEventSender->SendApplicationNeedUpdateEvent(ParseEnum<EventOutcome>(NameOf(outcome)).value());
    });
}

// Each sender gets its own copy of the source, so a new land has to bind them all again. The
// position sender is left out because it is not an `EventSender`, and the diamond sender because
// `Initialize` binds it. The null check lets this run before `SetReferences`.
void LandEventHandler::InjectMapReferences(AreaSource playerArea) {
    _playerArea = std::move(playerArea);
    for (EventSender* sender : std::initializer_list<EventSender*>{
             _playerAreaSender.get(), _buildingEventSender.get(), _characterEventSender.get(), _otherEventSender.get(),
             plommiEventSender.get(), dailyObjectiveEventSender.get()})
        if (sender)
            sender->Bind(_playerArea);
}

// Must follow `InjectMapReferences`, since it passes on the area source stored there; run earlier,
// it would bind the previous land's source or an empty one.
void LandEventHandler::Initialize() {
    diamondEventSender.Initialize(_playerArea);
}

} // namespace Game::BrindelleEvents
