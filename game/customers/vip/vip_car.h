// The car that brings a land's rich VIP: it drives in from the road to its parking bay with the VIP in the front seat,
// waits there while the VIP gets out, and drives off down the road a while later. Its three points are in its own
// space. The car's model is authored nose toward its -z, so that it drives nose first along its path.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

#include <functional>

namespace Game {

class VipCar : public Component {
public:
    static constexpr float kDriveSeconds = 4.25f;
    static constexpr float kWaitBeforeLeaving = 15;

    static Ref<VipCar> instance; // The loaded land's.

    Ref<Object> frontSeat;
    Ref<Object> modelTransform;
    Vec3 entrancePoint{0};
    Vec3 parkingPoint{0};
    Vec3 exitPoint{0};
    Ref<Object> landingPoint; // Where the VIP lands as it gets out, and which way it then faces.

    void Describe(Fields& fields) override;

    // From the road to the bay at once, then `onReachedEntrance`.
    void GoToEntranceDoor(std::function<void()> onReachedEntrance);
    // From the bay down the road after the wait, then `onReachedExit`.
    void GoToExitDoor(std::function<void()> onReachedExit = {});
    // Hides the car and drives it in, with nobody waiting for it.
    void StartCar();

    Vec3 WorldPoint(Vec3 local) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine Drive(Vec3 from, Vec3 to, std::function<void()> onArrived, bool isDelayed);

    float passedTime = 0;
    float progress = 0;
};

} // namespace Game
