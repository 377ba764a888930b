// A zone that is bought once, with money paid in bill by bill. Its owner listens for the purchase and hides it.
#pragma once

#include "game/world/zones/generic_drop_zone.h"

namespace Game {

class MoneyDropZone : public GenericDropZone {
public:
    Event<> onMoneyDropZoneBought;

    void Describe(Fields& fields) override;
    void Initialize() override;

    const Cost& GetCost() const { return _cost; }
    bool IsUnlocked() const override { return _moneyDropZoneData.isBought; }
    void UnlockZone(); // Whatever remains to pay.
    void MarkBought(); // Bought elsewhere: saved as bought and closed to payment, without its own purchase.

    void SaveExtraData() override;
    void LoadExtraData() override;

protected:
    void OnZoneAction(const ZoneAction& action) override;
    virtual void SetCostUI();
    virtual void InvokeMoneyDropZoneBought();

    Cost _cost;

private:
    Routine DropMoney();

    MoneyDropZoneData _moneyDropZoneData;
    RoutineHandle _payIn;
};

} // namespace Game
