// The kinds of hint bubble that a land can show. Each land's indicator system holds one template per kind it uses.
#pragma once

#include "engine/base/enum_names.h"

namespace Game {

enum class IndicatorType {
    Chocolate,
    Milkshake,
    ChocolateForMilkshake,
    LockedDriveThru,
    LockedMilkshakeMachine,
    LockedTable,
    OutOfMilk,
    OutOfMilk2,
    Milk,
    Crunda,
    LockedLevel,
    BiggerLockInfoLine,
};
ENGINE_ENUM_NAMES(IndicatorType, Chocolate, Milkshake, ChocolateForMilkshake, LockedDriveThru, LockedMilkshakeMachine,
                  LockedTable, OutOfMilk, OutOfMilk2, Milk, Crunda, LockedLevel, BiggerLockInfoLine)

} // namespace Game
