// Reports, once per install, the levels that the player and the land's feature start with, so that analytics see
// every upgrade line begin at "_1" even though nobody bought that level.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class InitialEventSender : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    std::string _saveKey; // True in the save store once sent.
};

} // namespace Game
