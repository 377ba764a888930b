// One seat of a café table. The table hands it out, the guest who claimed it walks to it and sits, and at the end of
// the meal the table frees it. Its first child is the seat model, which slides out as a guest sits down.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Game {

class TableCustomer;

class Chair : public Component {
public:
    static constexpr float kSlideDistance = 0.4f; // Metres, against the chair's facing.
    static constexpr float kSlideSeconds = 0.3f;

    Event<Chair&> onCustomerSit; // Raised by the guest as it sits.

    bool isAvailable = true; // May be handed to a guest.
    bool isSeated = false;   // A guest sits on it.

    void Describe(Fields& fields) override;

    // The table records the rest pose as it is enabled.
    void RecordRestPose();
    Quat OriginalRotation() const { return _originalRotation; }

    TableCustomer* SittingCustomer() const;
    void SetSittingCustomer(TableCustomer* customer);

    void MoveChairForward();
    void MoveChairBack();

private:
    Object* Seat() const;

    Quat _originalRotation = kNoRotation;
    Vec3 _originalChildPosition{0};
    Ref<TableCustomer> _sittingCustomer;
};

} // namespace Game
