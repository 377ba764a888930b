/*
 * Takes a player who has filled the zone to `targetScene` and reports both the offer and the
 * departure. An update must pass the checks on state, character and remote configuration before
 * the map controller is asked, and only a change it accepts is reported. The lock variant sets its
 * obstacle by the zone's availability, at the start and once more when the zone opens.
 */
#include "game/world/zones/scene_changer_zone.h"

#include "engine/content/fields.h"
#include "framework/core/remote/remote_config_data.h"
#include "game/lands/map_controller.h"
#include "game/lands/preland_system_container.h"
#include "game/lands/progression/map_progression_recorder.h"
#include "game/world/player/player.h"
#include "game/world/zones/episode_lock.h"
#include "services/events/land_event_handler.h"

namespace Game {

namespace {

// Null while there is no handler or it has no sender, and the callers then send nothing. The
// pointer belongs to the handler, so it is fetched anew for each report and not kept.
const BrindelleEvents::PlommiEventSender* Events() {
    const Ref<BrindelleEvents::LandEventHandler> handler = BrindelleEvents::LandEventHandler::Instance();
    return handler ? handler->plommiEventSender.get() : nullptr;
}

} // namespace

void SceneChangerZone::Describe(Fields& fields) {
    GenericDropZone::Describe(fields);
    fields("eventID", eventID)("targetScene", targetScene);
    fields("lockedSpawnPosition", lockedSpawnPosition)("unlockedSpawnPosition", unlockedSpawnPosition);
}

void SceneChangerZone::OnStart() {
    GenericDropZone::OnStart();
    // A zone that starts out available is reported here; one that opens later is reported by
    // `MakeAvailable`, which tests the flag before calling the base.
    if (_isAvailable)
        SendButtonShowEvent();
}

void SceneChangerZone::MakeAvailable(bool isCameraShowTarget, bool /*isSphereCasting*/) {
    if (!_isAvailable)
        SendButtonShowEvent();
    // The caller's choice about sphere casting is ignored: the base is told true in either case.
    GenericDropZone::MakeAvailable(isCameraShowTarget, true);
}

// The third land may be held back by remote configuration; until then the second land keeps its players.
bool SceneChangerZone::MayLeave() const {
    // Only PlommiLand looks at the flag, and it does so whatever `targetScene` is; from the other
    // lands the player may leave at once.
    return CurrentLand() != GameScenes::PlommiLand || RemoteConfigData::Configs().isCrundalandActive;
}

void SceneChangerZone::OnZoneUpdate(const ZoneAction& action) {
    _zoneUI.ChangeInteractionBar(action.progress);
    if (action.zoneState != ZoneState::ReadyForAction || !action.character ||
        !action.character->GetObject().Get<Player>() || !MayLeave())
        return;
    if (const Ref<MapController> map = MapController::Instance(); map && map->ChangeToTargetScene(targetScene))
        SendButtonNoLevelEvent();
}

bool SceneChangerZone::IsOpenedMap() const {
    const Ref<PrelandSystemContainer> preland = PrelandSystemContainer::Instance();
    // With no container or recorder the land counts as unpaid, so the arriving player gets
    // `lockedSpawnPosition`.
    return preland && preland->mapProgressionRecorder && preland->mapProgressionRecorder->IsMapPaid(CurrentLand());
}

Vec3 SceneChangerZone::GetSpawnPosition() const {
    const Object& zone = GetObject();
    // The offset is turned before the position is added. For a zone at (10, 0, 0) turned half
    // round about y, an offset of (0, 0, 2) gives (10, 0, -2).
    return zone.Position() + zone.Rotation() * (IsOpenedMap() ? unlockedSpawnPosition : lockedSpawnPosition);
}

std::string_view SceneChangerZone::LandWord(GameScenes land) {
    switch (land) {
    case GameScenes::MelvraLand: return "melvra";
    case GameScenes::PlommiLand: return "plommi";
    default: return "crunda";
    }
}

void SceneChangerZone::SendButtonShowEvent() const {
    if (const BrindelleEvents::PlommiEventSender* events = Events())
        events->SendSceneChangeEvent(eventID, EventOutcome::Show);
}

void SceneChangerZone::SendButtonNoLevelEvent() const {
    const BrindelleEvents::PlommiEventSender* events = Events();
    if (!events)
        return;
    events->SendSceneChangeEvent(eventID, EventOutcome::No_Level);
    // Names the land being travelled to, not the one being left.
    const std::string_view land = LandWord(targetScene);
    events->SendSceneChangeNoLevelEvent(land, EventCategory::Zone);
    events->SendSceneChangeNoLevelEvent(land, EventCategory::Other);
}

void EpisodeLockChangerZone::Describe(Fields& fields) {
    SceneChangerZone::Describe(fields);
    fields.Required("episodeLock", episodeLock);
}

void EpisodeLockChangerZone::OnStart() {
    SceneChangerZone::OnStart();
    if (_isAvailable) {
        episodeLock->CloseObstacle();
        return;
    }
    episodeLock->OpenObstacle();
    // Serves one opening: the first notice ends the subscription before it marks the zone
    // available and closes the obstacle.
    onZoneMadeAvailable.Subscribe(this, [this] {
        onZoneMadeAvailable.Unsubscribe(this);
        _isAvailable = true;
        episodeLock->CloseObstacle();
    });
}

} // namespace Game
