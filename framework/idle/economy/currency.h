// One currency, or one kind of carried object. It keys the inventory's totals and what piles and stacks accept.
#pragma once

#include "framework/idle/economy/idle_item.h"

namespace VornikStudio {

class Currency : public IdleItem {
public:
    Template<> iconTemplate; // The small icon that flies to the HUD when the currency is granted.

    void Describe(Fields& fields) override;
};

} // namespace VornikStudio
