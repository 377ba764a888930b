// Tells the player that progress is not being saved: shown once a land's wiring has failed and saving has stopped.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class NotSavingNotice : public Component {
public:
    Ref<Object> notice;

    void Describe(Fields& fields) override;
    void Show();
};

} // namespace Game
