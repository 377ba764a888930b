/*
 * Manages whether a zone is available and carries that state between the scene, the zone's record
 * in the inventory and the saved extra data. `Initialize` makes the object active or inactive to
 * match, and `MakeAvailable` opens the zone during play by marking, showing and announcing it.
 * Zone actions drive the interaction bar and, once ready, the zone's own reaction.
 */
#include "game/world/zones/generic_drop_zone.h"

#include "framework/idle/economy/idle_inventory.h"
#include "game/world/camera/camera_manager.h"

namespace Game {

void GenericDropZone::Describe(Fields& fields) {
    Zone::Describe(fields);
    fields("zoneData", zoneData)("isAvailable", _isAvailable)("zoneType", _zoneType)("zoneUI", _zoneUI);
    // For content whose zone has no owner to put it away once it is bought.
    fields.Method("HideZone", [this] { HideZone(kContentHideSeconds, {}); });
}

void GenericDropZone::OnCreate() {
    // Checked at creation, so that later code such as `PersistData` can use `zoneData` without
    // testing it.
    if (!zoneData)
        throw ContentError(GetObject().Path() + ": a zone needs its zoneData");
    zoneData->connectedObject = GetObject();
    Zone::OnCreate();
}

void GenericDropZone::OnStart() {
    Zone::OnStart();
    Initialize();
}

void GenericDropZone::OnEnable() {
    // Subscribed only while enabled, so a zone that is switched off does not react to actions.
    _actionSubscription = onZoneAction.Subscribe(this, &GenericDropZone::OnZoneAction);
}

void GenericDropZone::OnDisable() {
    onZoneAction.Unsubscribe(_actionSubscription);
}

void GenericDropZone::Initialize() {
    // The dependents are initialised before an unavailable zone is switched off.
    InitializeDependents(GetObject());
    GetObject().SetActive(_isAvailable);
}

void GenericDropZone::OnZoneAction(const ZoneAction& action) {
    _zoneUI.ChangeInteractionBar(action.progress);
    if (action.zoneState == ZoneState::ReadyForAction)
        onZoneActionReady();
}

ZonePersistData& GenericDropZone::PersistData() const {
    const std::shared_ptr<ZonePersistData>* record = IdleInventory::Zones().Find(ZoneID());
    if (!record)
        throw ContentError(zoneData->Path() + ": is not among the zones of IdleReferences");
    // The first dereference reaches the shared pointer, the second the record itself, so callers
    // change the inventory's own record and not a copy.
    return **record;
}

void GenericDropZone::MakeAvailable(bool isCameraShowTarget, bool isSphereCasting) {
    GetObject().SetLocalScale(kAppearingScale);
    Announce(isCameraShowTarget);
    CheckSphereCast(isSphereCasting);
}

void GenericDropZone::Announce(bool isCameraShowTarget) {
    // Marked first, so that listeners to `onZoneMadeAvailable` already find the zone available.
    MarkAvailable();
    ShowZone();
    onZoneMadeAvailable();
    if (isCameraShowTarget)
        CameraManager::Instance()->ShowMission(&GetObject(), kCameraShowSeconds);
}

void GenericDropZone::MarkAvailable() {
    // Both copies change together. Neither line writes the extra data; that takes one of the save
    // methods.
    _isAvailable = true;
    PersistData().isAvailable = true;
}

void GenericDropZone::SaveExtraData() {
    Shared<ExtraDataHandler>().SaveExtraData(ZoneID(), _isAvailable);
}

void GenericDropZone::SaveZoneRecord(MoneyDropZoneData& record, int paidAmount) const {
    // Overwrites these two fields of the caller's record and stores the others as they came. It
    // shares the `ZoneID()` key with the plain flag of `SaveExtraData`, so a zone should keep to
    // one form.
    record.paidAmount = paidAmount;
    record.isAvailable = _isAvailable;
    Shared<ExtraDataHandler>().SaveExtraData(ZoneID(), record);
}

std::optional<MoneyDropZoneData> GenericDropZone::LoadZoneRecord() const {
    return Shared<ExtraDataHandler>().LoadExtraData<MoneyDropZoneData>(ZoneID());
}

void GenericDropZone::LoadExtraData() {
    // With nothing stored, the current value stays. Only the field changes here; the object
    // follows when `Initialize` runs.
    _isAvailable = Shared<ExtraDataHandler>().LoadExtraData<bool>(ZoneID()).value_or(_isAvailable);
}

} // namespace Game
