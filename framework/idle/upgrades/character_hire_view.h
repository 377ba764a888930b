// The row that hires one more character of a kind, and shows how many of all there are to hire are hired. A hire row
// is never locked while remote values keep worker hires open.
#pragma once

#include "framework/idle/economy/records.h"
#include "framework/idle/upgrades/ui_idle_view.h"

namespace VornikStudio {

class CharacterHireView : public UIIdleView<CharacterItem, IdleViewItem<CharacterItem>> {
public:
    static Event<>& onIdleViewBuySuccess();

    bool CanBeLocked() const override { return false; }

protected:
    void OnCreate() override;
    void LoadData() override;
    bool CanBuyNow() override;
    Event<>& BuySuccess() const override { return onIdleViewBuySuccess(); }

    void OnBuyCompleted(bool success) override;
    void OnTicketCompleted(bool success) override;
    void OnRewardCompleted(bool success) override;
    void SendEvent(bool success, CostType costType) override;

private:
    // Of the next hire. The first is lowered by what the waiting worker's hire zone already holds.
    int HirePrice() const;

    std::shared_ptr<CharacterPersistData> _data;
};

} // namespace VornikStudio
