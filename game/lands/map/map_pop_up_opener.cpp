/*
 * Runs the button that opens the land map. The button becomes available through a saved flag,
 * through progress past the first land, or by a call to MakeAvailable, and the flag is stored
 * again with the extra data. Showing and clicking it are reported as map events when senders
 * exist.
 */
#include "game/lands/map/map_pop_up_opener.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls/button.h"
#include "game/lands/map/map_selection_panel.h"
#include "game/lands/preland_system_container.h"
#include "game/lands/progression/map_progression_recorder.h"
#include "services/events/land_event_handler.h"

namespace Game {

namespace {

void SendMapEvent(EventOutcome outcome) {
    const Ref<BrindelleEvents::LandEventHandler> handler = BrindelleEvents::LandEventHandler::Instance();
    if (handler && handler->HasSenders())
        handler->GetOtherEventSender().SendMapEvent(MapPopUpOpener::kEventKey, outcome);
}

} // namespace

void MapPopUpOpener::Describe(Fields& fields) {
    fields("isAvailable", isAvailable)("eventID", eventID).Required("openerButton", openerButton);
    fields.Method("MakeAvailable", [this] { MakeAvailable(); });
}

void MapPopUpOpener::OnCreate() {
    openerButton->onClick.Subscribe(this, [this] { OpenMap(); });
}

// The saved flag is read in the land's wiring, after creation: only now is it known.
void MapPopUpOpener::OnStart() {
    CheckAvailability();
    if (isAvailable) {
        openerButton->GetObject().SetActive(true);
        SendShowEvent();
    } else {
        openerButton->GetObject().SetActive(false);
    }
}

void MapPopUpOpener::CheckAvailability() {
    if (isAvailable)
        return;
    const Ref<PrelandSystemContainer> preland = PrelandSystemContainer::Instance();
    const MapProgressionRecorder* recorder = preland ? preland->mapProgressionRecorder.Get() : nullptr;
    if (!recorder)
        return;
    const ProgressedMap* furthest = recorder->GetCurrentMap();
    // A furthest map of MelvraLand or Null leaves the button hidden; any other value makes it
    // available.
    if (furthest && furthest->progressedMap != GameScenes::MelvraLand && furthest->progressedMap != GameScenes::Null)
        MakeAvailable();
}

void MapPopUpOpener::MakeAvailable() {
    // The exchange returns the old flag, so a repeated call ends here without replaying the
    // animation.
    if (std::exchange(isAvailable, true))
        return;
    Object& shown = openerButton->GetObject();
    shown.SetActive(true);
    Tweens::Scale(&shown, 1, kShowSeconds).From(0);
    SendShowEvent();
}

void MapPopUpOpener::OpenMap() {
    if (const Ref<PanelManager> panels = PanelManager::Instance())
        panels->mapSelectionPanel->OpenPopUp();
    SendClickEvent();
}

void MapPopUpOpener::SendShowEvent() const {
    SendMapEvent(EventOutcome::Show);
}

void MapPopUpOpener::SendClickEvent() {
    SendMapEvent(EventOutcome::No_Level);
    // The first outcome goes out on every click, this one only on the first in this component's
    // life: three clicks send No_Level three times and Click once.
    if (!std::exchange(_isClickEventSent, true))
        SendMapEvent(EventOutcome::Click);
}

void MapPopUpOpener::SaveExtraData() {
    // The flag is keyed by `eventID`, so openers with the same ID would share one stored value.
    Shared<ExtraDataHandler>().SaveExtraData(eventID, isAvailable);
}

void MapPopUpOpener::LoadExtraData() {
    // With nothing stored the described value stays, while a stored false overrides a described
    // true.
    if (const std::optional<bool> stored = Shared<ExtraDataHandler>().LoadExtraData<bool>(eventID))
        isAvailable = *stored;
}

} // namespace Game
