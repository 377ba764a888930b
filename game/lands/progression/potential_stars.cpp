#include "game/lands/progression/potential_stars.h"

#include "framework/core/saves/extra_data_handler.h"

namespace Game {

void PotentialStarSystem::Initialize(std::function<void(int)> earn) {
    _earn = std::move(earn);
    Load();
}

void PotentialStarSystem::Load() {
    if (const std::optional<int> saved = Shared<ExtraDataHandler>().LoadExtraData<int>(kSaveKey))
        _count = *saved;
}

void PotentialStarSystem::Save() const {
    Shared<ExtraDataHandler>().SaveExtraData(kSaveKey, _count);
}

void PotentialStarSystem::GeneratePotentialStar() {
    ++_count;
    Save();
}

void PotentialStarSystem::OnPotentialStarCollected() {
    --_count;
    Save();
}

// A count driven below zero is credited as it is: the inventory never lets a total fall under zero.
void PotentialStarSystem::CheckoutPotentialStars() {
    const int count = std::exchange(_count, 0);
    if (_earn && count != 0)
        _earn(count);
    Save();
}

} // namespace Game
