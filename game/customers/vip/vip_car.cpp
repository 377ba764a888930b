/*
 * Drives the car's model between three authored points with one shared routine, which places it,
 * turns it, tweens it and then calls back.
 */
#include "game/customers/vip/vip_car.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"

namespace Game {

Ref<VipCar> VipCar::instance;

void VipCar::Describe(Fields& fields) {
    fields.Required("frontSeat", frontSeat).Required("modelTransform", modelTransform);
    fields("entrancePoint", entrancePoint)("parkingPoint", parkingPoint)("exitPoint", exitPoint);
    fields.Required("landingPoint", landingPoint);
}

void VipCar::OnCreate() {
    instance = this;
    modelTransform->SetPosition(WorldPoint(entrancePoint));
}

// Clears the shared reference only if it is still this car's, so a car created later keeps its
// place.
void VipCar::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

Vec3 VipCar::WorldPoint(Vec3 local) const {
    return GetObject().ToWorld(local);
}

void VipCar::GoToEntranceDoor(std::function<void()> onReachedEntrance) {
    Start(Drive(WorldPoint(entrancePoint), WorldPoint(parkingPoint), std::move(onReachedEntrance), false));
}

void VipCar::GoToExitDoor(std::function<void()> onReachedExit) {
    Start(Drive(WorldPoint(parkingPoint), WorldPoint(exitPoint), std::move(onReachedExit), true));
}

void VipCar::StartCar() {
    modelTransform->SetActive(false);
    Start(Drive(WorldPoint(entrancePoint), WorldPoint(parkingPoint), {}, false));
}

// The arguments are taken by value because the routine outlives its caller's frame across each
// co_await.
Routine VipCar::Drive(Vec3 from, Vec3 to, std::function<void()> onArrived, bool isDelayed) {
    if (isDelayed)
        co_await Seconds(kWaitBeforeLeaving);
    Object& model = *modelTransform;
    Tweens::Kill(model);
    model.SetPosition(from);
    // The model's nose is at -z, so it is faced backwards along the path: from z = 10 to z = 0 the
    // facing is +z and the nose leads toward 0. Points less than a millimetre apart keep the old
    // rotation, since normalizing a zero vector gives no direction.
    const Vec3 rearFirst = from - to;
    if (glm::dot(rearFirst, rearFirst) > 1e-6f)
        model.SetRotation(Facing(glm::normalize(rearFirst)));
    passedTime = progress = 0;
    model.SetActive(true);
    co_await Tweens::Move(model, to, kDriveSeconds).Ease(Ease::InOutQuad);
    if (onArrived)
        onArrived();
}

} // namespace Game
