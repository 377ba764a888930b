// A heap of loose bills that a yard starts with, for its first purchase. It counts the bills picked up and keeps the
// count in the extra-save dictionary, so that after a restart only the bills still lying there come back.
#pragma once

#include "framework/core/saves/extra_data_handler.h"
#include "game/prelude.h"

namespace VornikStudio {
class ResourceItem;
}

namespace Game {

class StarterMoney : public Component, public ISavableExtraData {
public:
    void Describe(Fields& fields) override;
    void SaveExtraData() override;
    void LoadExtraData() override;

private:
    void OnCreate() override;
    void CollectBills();
    void HideTakenBills();

    std::string _saveKey;
    std::vector<Ref<ResourceItem>> _bills; // Bottom first.
    int _pickedUpCount = 0;
};

} // namespace Game
