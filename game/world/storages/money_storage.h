// Where earned money lies as bills until the player walks by. Bills lie on a designer grid; once every place is
// taken, a further bill lands on a place and adds its value to the bill there, so a pile never shows more bills
// than places and loses no money. The player's money stack calls `TakeMoney`, and the bills fly to it over a few
// frames, each credited as it leaves.
#pragma once

#include "framework/idle/storages/special_piles.h"
#include "framework/idle/storages/storage.h"
#include "game/prelude.h"
#include "game/world/storages/grid_place.h"

namespace Game {

class MoneyStorage : public OutputStorage, public IMoneyPile {
public:
    static constexpr int kBillsPerFrame = 6;

    void Describe(Fields& fields) override;

    using OutputStorage::AddItem;
    Routine AddItem(Ref<ResourceItem> bill, float duration, ProduceMethod produceMethod) override;
    void TakeMoney(Object& newParent, float jumpPower, float duration) override;
    bool IsCollecting() const { return _isMoneyCollectRoutineRunning; }
    int TotalValue() const;

protected:
    void ReArrangeSlots() override;
    virtual Routine StartCollecting(Ref<Object> newParent, float jumpPower, float duration);
    int PlaceCount() const { return GridPlaceCount(_gridPlaces); }
    Vec3 PlaceOf(int index) const { return GridPlaceOf(_gridPlaces, index); }

private:
    void SendBill(ResourceItem& bill, Object& newParent, float jumpPower, float duration);

    std::vector<GridPlace> _gridPlaces;
    bool _isMoneyCollectRoutineRunning = false;
};

} // namespace Game
