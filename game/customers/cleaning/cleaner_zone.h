// The floor zone where the player takes the vacuum. While the land is fully dusty, standing still in it with empty
// hands hands the vacuum over; otherwise it offers the cleaning robot. A vacuum stands on it, hidden while the vacuum
// or the robot is at work. `TutorialCleanerZone` always hands the vacuum over and tells its tutorial when it did.
#pragma once

#include "game/world/zones/generic_drop_zone.h"

namespace VornikStudio {
class Building;
}

namespace Game {

class DustCleaner;
class DustProducer;
class ICleaningRobot;

class CleanerZone : public GenericDropZone {
public:
    static constexpr float kModelTweenSeconds = 0.5f;
    static constexpr float kRobotOfferOverlay = 0.7f;

    // A zone on a land that is not dusty is asked for the robot: the prizes open its offer.
    static Event<CleanerZone&>& onRobotOfferRequested();

    void Describe(Fields& fields) override;
    void MakeAvailable(bool isCameraShowTarget, bool isSphereCasting) override;

    void SetCleanerActive();
    void OnDustingCompleted();
    void OnDustingCompletedInstantly();
    void OnCleanerActivated();
    void OnCleaningCompleted();
    void OnMapDestroyed();

    bool IsFieldCleanable() const { return _isFieldCleanable; }
    DustProducer* GetDustProducer() const { return _dustProducer.Get(); }

protected:
    void OnStart() override;
    void OnZoneUpdate(const ZoneAction& action) override;
    void OnZoneAction(const ZoneAction& action) override;
    bool IsPlayerRiding() const;

    Ref<Object> _cleanerTargetTransform;
    Ref<Object> _cleaningIndicator;
    Ref<DustProducer> _dustProducer;
    Ref<DustCleaner> _dustCleaner;
    Ref<ICleaningRobot> _autoCleaner;
    bool _isFieldCleanable = false;
};

class TutorialCleanerZone : public CleanerZone {
public:
    Event<> onCleanerActivated; // The vacuum is on.

    void Initialize() override;
    void SaveExtraData() override {}
    void LoadExtraData() override {}

protected:
    void OnZoneUpdate(const ZoneAction& action) override;
};

// Opens a land's cleaner zones once a building of the land is open, so that dust comes only when there is a café
// worth keeping clean. A land that is loaded with the building open finds its zones as they were saved.
class CleanerZoneOpener : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void Open();

    Ref<Building> _building;
    std::vector<Ref<CleanerZone>> _zones;
    bool _isShowingWithCamera = true;
};

} // namespace Game
