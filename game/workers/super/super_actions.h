// How the super worker picks up and feeds differently from a farmer: it sets off to the troughs as soon as it carries
// two bundles, drops them much faster and without waiting for room, and before it carries anything from the café it
// first empties its back into a trough.
#pragma once

#include "game/workers/farm_actions.h"

namespace Game {

// Picks up as a farmer does, but counts its back as full once it holds more than `kFullLoad` bundles.
class SuperCollectFieldItem : public CollectCollectableAction {
public:
    static constexpr int kFullLoad = 3;

protected:
    bool IsBackFull() const override;
};

// Delivers once it carries more than one bundle, dropping one every `kSuperCooldownSeconds` whether or not the
// trough has room.
class SuperDropFarmItem : public DropFarmItemAction {
public:
    static constexpr float kSuperCooldownSeconds = 0.02f;

    SuperDropFarmItem();

protected:
    bool IsLoaded(const BaseStack& back) const override;
};

// Empties whatever is on its back into the least filled trough; with nothing on its back it is done at once.
class SuperDropWithoutFullCheck : public SuperDropFarmItem {
public:
    ActionState ActionUpdate() override;

protected:
    bool IsLoaded(const BaseStack&) const override { return true; }
};

} // namespace Game
