// The second land's pack machine: an operator feeds it one plommi per action, each hops into the next free place of
// the box standing in the machine, and a full box jumps onto the output pile as one pack for the drive-through. The
// empty box of the pattern stays in the machine; every pack is a fresh one set where it stands.
#pragma once

#include "game/world/buildings/operated_machine.h"

#include <array>

namespace Game {

class CollectablePlommiPack;

class PlommiPackMachine : public OperatedMachine {
public:
    static constexpr int kPlaceCount = 3;

    void Describe(Fields& fields) override;

    int CurrentPlommiCount() const { return ItemsInProduct(); }

protected:
    void RecordPlaceholder() override;
    // The game's setting, at least one.
    int ProductSize() const override;
    // To the first free place of the pack.
    Tween FlyIn(ResourceItem& plommi, float seconds) override;
    ResourceItem* NewProduct(ResourceItem& plommi) override;
    Routine ShowFill() override;

private:
    // The first free place; with all taken, the middle one.
    Vec3 GetEmptyPlommiModelPosition() const;
    static std::array<Ref<Object>, kPlaceCount> Models(const CollectablePlommiPack& pack);

    Ref<CollectablePlommiPack> _placeHolderPlommiPack;
    std::string _plommiSound = "drop"; // As each plommi drops into its place.
    float _plommiVolume = 0.6f;

    // Where the pattern's three places are, and which hold a plommi.
    std::array<Vec3, kPlaceCount> _initialPlacePositions{};
    std::array<bool, kPlaceCount> _isOccupiedArray{};
};

} // namespace Game
