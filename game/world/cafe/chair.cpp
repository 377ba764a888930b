/*
 * Keeps one seat's claim flags and its guest, and animates the chair with tweens. Both slides and
 * turns work from the rest pose that RecordRestPose stores, so it must run before any of them.
 */
#include "game/world/cafe/chair.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"
#include "game/customers/table_customer.h"

namespace Game {

void Chair::Describe(Fields& fields) {
    fields.Status("isAvailable", isAvailable)
        .Status("isSeated", isSeated)
        .Status("hasGuest", SittingCustomer() != nullptr);
}

TableCustomer* Chair::SittingCustomer() const {
    return _sittingCustomer.Get();
}

void Chair::SetSittingCustomer(TableCustomer* customer) {
    _sittingCustomer = customer;
}

Object* Chair::Seat() const {
    return GetObject().Children().empty() ? nullptr : &GetObject().Child(0);
}

// Without a child the seat position stays zero, which does no harm because both slides also check
// Seat().
void Chair::RecordRestPose() {
    _originalRotation = GetObject().Rotation();
    if (Object* seat = Seat())
        _originalChildPosition = seat->Position();
}

void Chair::MoveChairForward() {
    if (Object* seat = Seat()) {
        Tweens::Kill(*seat);
        // The target is measured from the rest position, not from where the seat is now, so
        // repeated calls don't push it further out. A seat resting at z = 2 on a chair facing +z
        // goes to 1.6.
        Tweens::Move(*seat, _originalChildPosition - kSlideDistance * GetObject().Forward(), kSlideSeconds)
            .Ease(Ease::InOutSine);
    }
}

void Chair::MoveChairBack() {
    if (Object* seat = Seat()) {
        Tweens::Kill(*seat);
        Tweens::Move(*seat, _originalChildPosition, kSlideSeconds).Ease(Ease::InOutSine);
    }
}

void Chair::TurnAway(float degrees) {
    Tweens::KillId(kTurnBackTag);
    MoveChairForward();
    // The turn is added to the present yaw: 90 with -20 gives 70.
    const float yaw = ToEuler(GetObject().Rotation()).y;
    TurnTo(FromEuler(Vec3(0, yaw + degrees, 0)), kTurnAwayTag);
}

void Chair::TurnBack() {
    MoveChairBack();
    Tweens::KillId(kTurnAwayTag);
    TurnTo(_originalRotation, kTurnBackTag);
}

// Set exactly at the end, whatever the tween's last step left.
void Chair::TurnTo(Quat rotation, std::string_view tag) {
    Tweens::Rotate(GetObject(), rotation, kTurnSeconds).Id(std::string(tag)).OnComplete(this, [this, rotation] {
        GetObject().SetRotation(rotation);
    });
}

} // namespace Game
