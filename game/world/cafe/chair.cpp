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

void Chair::RecordRestPose() {
    _originalRotation = GetObject().Rotation();
    if (Object* seat = Seat())
        _originalChildPosition = seat->Position();
}

void Chair::MoveChairForward() {
    if (Object* seat = Seat()) {
        Tweens::Kill(*seat);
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

} // namespace Game
