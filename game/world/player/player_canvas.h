// The "+25$" over the player's head: it adds up whatever is earned with less than a second between.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Engine {
class Label;
}

namespace Game {

class PlayerCanvas : public Component {
public:
    void Describe(Fields& fields) override;
    void ShowGainedMoneyText(int money);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void KeepOnScreen();

    Ref<Label> _gainedMoneyText;
    std::int64_t _accumulated = 0;
    float _timer = 0;
};

} // namespace Game
