#include "game/lands/progression/potential_diamonds.h"

#include "framework/core/saves/extra_data_handler.h"

namespace Game {

void PotentialDiamondSystem::Initialize(std::function<void(int)> earn) {
    _earn = std::move(earn);
    Load();
    CheckoutPotentialDiamonds();
}

void PotentialDiamondSystem::Load() {
    if (const std::optional<int> saved = Shared<ExtraDataHandler>().LoadExtraData<int>(kSaveKey))
        _count = *saved;
}

void PotentialDiamondSystem::Save() const {
    Shared<ExtraDataHandler>().SaveExtraData(kSaveKey, _count);
}

void PotentialDiamondSystem::GeneratePotentialDiamond() {
    ++_count;
    Save();
}

void PotentialDiamondSystem::OnPotentialDiamondCollected() {
    --_count;
    Save();
}

// Only a positive count is worth crediting; one below zero (a diamond credited twice over) is forgotten.
void PotentialDiamondSystem::CheckoutPotentialDiamonds() {
    const int count = std::exchange(_count, 0);
    if (_earn && count > 0)
        _earn(count);
    Save();
}

} // namespace Game
