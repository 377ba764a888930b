/*
 * Makes a list of buildings and zones available once their owner has been bought and opened.
 * `Initialize` ties the setter to the owner's two opening events: the start marks the entries, the
 * finish presents them, with or without a camera move. A separate catch-up shows pending entries
 * when the owner is already unlocked. The entry types share method names but no virtual methods,
 * so the templates below work on the concrete types.
 */
#include "game/world/zones/availability_setter.h"

#include "framework/idle/buildings/building.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/zones/generic_drop_zone.h"
#include "game/world/zones/progression_mode.h"

namespace Game {
namespace {

// `ZoomIn` adds its size request under this id and `ZoomBack` removes it by the same id, so the
// two must agree.
constexpr const char* kZoomId = "availibility_setter";
constexpr float kZoomSize = 9.5f;
constexpr int kZoomPriority = 4;

void ZoomIn() {
    CameraManager::Instance()->SetCameraOrthographicState(OrthographicSizeTarget::Target);
    CameraManager::Instance()->AddOrhtographicSize(kZoomId, kZoomSize, kZoomPriority);
}

// In this order: the camera refuses its default mode while a request stands.
void ZoomBack() {
    CameraManager::Instance()->RemoveOrthographicSize(kZoomId);
    CameraManager::Instance()->SetCameraOrthographicState(OrthographicSizeTarget::Default);
}

// Shows an entry at once, or marks it and leaves the showing to a callback of the camera.
template <class Entry>
void Present(const Entry& entry) {
    if (!entry.isShowingWithCamera)
        return entry.Show();

    entry.Mark();
    CameraManager& camera = *CameraManager::Instance();
    // With a delay of 1 and a duration of 0.6, the camera is asked for 1 second on its default
    // target and then for 0.6 on the entry.
    if (entry.startDelay > 0)
        camera.ShowObject(camera.defaultTarget.Get(), entry.startDelay);
    using Callback = CameraManager::Callback;
    // The callback holds its own copy of the entry, as it may run after this call has returned. It
    // asks `Applies` again because a zone may have been bought in the meantime.
    camera.ShowObject(&entry.CameraTarget(), entry.showDuration, entry.isZooming ? ZoomBack : Callback(),
                      entry.isZooming ? ZoomIn : Callback(), 0, [entry] {
                          if (entry.Applies())
                              entry.Show();
                      });
}

} // namespace

// Entries

void AvailabilityEntry::Describe(Fields& fields) {
    fields("isActivatedOnDiamondSystem", isActivatedOnDiamondSystem);
    fields("isActivatedOnStarSystem", isActivatedOnStarSystem);
    fields("isShowingWithCamera", isShowingWithCamera)("startDelay", startDelay)("showDuration", showDuration);
    fields("isZooming", isZooming);
}

bool AvailabilityEntry::Applies() const {
    // Only the flag of the active system counts: an entry with both flags applies in either mode,
    // one with neither never does.
    return Shared<ProgressionMode>().isStarSystemActive ? isActivatedOnStarSystem : isActivatedOnDiamondSystem;
}

void BuildingRemoteContainer::Describe(Fields& fields) {
    AvailabilityEntry::Describe(fields);
    fields.Required("building", building);
}

bool BuildingRemoteContainer::IsPending() const {
    return !building->IsAvailable();
}

void BuildingRemoteContainer::Mark() const {
    building->MarkAvailable();
}

void BuildingRemoteContainer::Show() const {
    building->MakeAvailable(false);
}

Object& BuildingRemoteContainer::CameraTarget() const {
    return building->dropZone->GetObject();
}

void ZoneRemoteContainer::Describe(Fields& fields) {
    AvailabilityEntry::Describe(fields);
    fields.Required("zone", zone);
}

bool ZoneRemoteContainer::Applies() const {
    // Hides the base method rather than overriding it, so it must be called on the concrete type.
    // The null test has to stand before `IsUnlocked`.
    return AvailabilityEntry::Applies() && zone && !zone->IsUnlocked();
}

bool ZoneRemoteContainer::IsPending() const {
    return !zone->IsAvailable();
}

void ZoneRemoteContainer::Mark() const {
    zone->MarkAvailable();
}

void ZoneRemoteContainer::Show() const {
    // The zone's own camera move stays off, since `Present` already directs the camera; the second
    // argument asks for the sphere cast check.
    zone->MakeAvailable(false, true);
}

Object& ZoneRemoteContainer::CameraTarget() const {
    return zone->GetObject();
}

// The setter

void AvailabilitySetter::Describe(Fields& fields) {
    fields("buildingRemoteContainers", _buildingRemoteContainers)("zoneRemoteContainers", _zoneRemoteContainers);
    fields("onBuildingAvailabilitySet", onBuildingAvailabilitySet);
}

// Buildings come before zones, each in list order, which is also the order in which they are
// presented.
void AvailabilitySetter::ForEachEntry(const auto& action) const {
    for (const BuildingRemoteContainer& entry : _buildingRemoteContainers)
        if (entry.Applies())
            action(entry);
    for (const ZoneRemoteContainer& entry : _zoneRemoteContainers)
        if (entry.Applies())
            action(entry);
}

void AvailabilitySetter::Initialize() {
    // Once the whole land is wired, so that nothing loaded later undoes it.
    World::Current().Post(this, [this] { CatchUp(); });
    // The catch-up is posted ahead of this test, so a repeated call posts it again, while the
    // subscriptions are made only once.
    if (_owner) // A zone below a building is initialised by both.
        return;
    _owner = GetObject().Require<IUnlockable>();
    _owner->onOpeningAnimationStarted.Subscribe(this, &AvailabilitySetter::MarkAvailable);
    _owner->onOpeningAnimationFinished.Subscribe(this, &AvailabilitySetter::SetAvailability);
}

// A purchase is saved before its opening starts. A game that ended in between would otherwise never offer what follows.
void AvailabilitySetter::CatchUp() {
    if (!_owner->IsUnlocked())
        return;
    // These entries appear without the camera, whatever their settings say.
    ForEachEntry([](const auto& entry) {
        if (entry.IsPending())
            entry.Show();
    });
}

void AvailabilitySetter::MarkAvailable() {
    ForEachEntry([](const auto& entry) { entry.Mark(); });
}

void AvailabilitySetter::SetAvailability() {
    // Dropped first, so that another finish event does not present the entries again.
    _owner->onOpeningAnimationFinished.Unsubscribe(this);
    onBuildingAvailabilitySet();
    ForEachEntry([](const auto& entry) { Present(entry); });
}

} // namespace Game
