// The list of what opens next, on the building or zone whose purchase opens it. The entries are marked available when
// the owner's opening starts, so that a save holds them, and are shown one by one when it ends.
#pragma once

#include "engine/scene/component.h"
#include "framework/idle/buildings/unlockable.h"
#include "game/prelude.h"

namespace VornikStudio {
class Building;
}

namespace Game {

class GenericDropZone;

struct AvailabilityEntry {
    bool isActivatedOnDiamondSystem = false;
    bool isActivatedOnStarSystem = false;
    bool isShowingWithCamera = false;
    float startDelay = 0;      // Seconds that the camera first stays on the player.
    float showDuration = 0.6f; // Seconds that it stays on the entry.
    bool isZooming = false;

    void Describe(Fields& fields);
    bool Applies() const; // In this install's progression mode.
};

struct BuildingRemoteContainer : AvailabilityEntry {
    Ref<Building> building;

    void Describe(Fields& fields);
    bool IsPending() const;
    void Mark() const;
    void Show() const;
    Object& CameraTarget() const;
};

struct ZoneRemoteContainer : AvailabilityEntry {
    Ref<GenericDropZone> zone;

    void Describe(Fields& fields);
    bool Applies() const; // Not to a zone that is bought, or gone.
    bool IsPending() const;
    void Mark() const;
    void Show() const;
    Object& CameraTarget() const;
};

class AvailabilitySetter : public Component, public IInitializedByParent {
public:
    Event<> onBuildingAvailabilitySet; // Just before the entries are shown.

    void Describe(Fields& fields) override;
    void Initialize() override;

    void MarkAvailable();
    void SetAvailability();

private:
    void CatchUp();
    void ForEachEntry(const auto& action) const;

    std::vector<BuildingRemoteContainer> _buildingRemoteContainers;
    std::vector<ZoneRemoteContainer> _zoneRemoteContainers;
    Ref<IUnlockable> _owner;
};

} // namespace Game
