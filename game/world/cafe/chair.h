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
    static constexpr float kTurnSeconds = 0.3f;
    // Tags of the turns, shared by every chair: a turn of one kind stops the other kind everywhere.
    static constexpr std::string_view kTurnBackTag = "chair_turn_back";
    static constexpr std::string_view kTurnAwayTag = "chair_turn_away";

    Event<Chair&> onCustomerSit; // Raised by the guest as it sits.

    bool isAvailable = true; // May be handed to a guest.
    bool isSeated = false;   // A guest sits on it.

    void Describe(Fields& fields) override;

    // The table records the rest pose as it is enabled.
    void RecordRestPose();

    TableCustomer* SittingCustomer() const;
    void SetSittingCustomer(TableCustomer* customer);

    void MoveChairForward();
    void MoveChairBack();
    // After a meal the chair slides out and turns `degrees` about the vertical; once the table is clean it turns back
    // to its rest pose and slides in.
    void TurnAway(float degrees);
    void TurnBack();

private:
    Object* Seat() const;
    void TurnTo(Quat rotation, std::string_view tag);

    Quat _originalRotation = kNoRotation;
    Vec3 _originalChildPosition{0};
    Ref<TableCustomer> _sittingCustomer;
};

} // namespace Game
