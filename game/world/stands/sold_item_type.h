// The products that stands sell; customers show the kind in their order bubbles.
#pragma once

#include "engine/base/enum_names.h"

namespace Game {

enum class SoldItemType {
    Melvra,
    Milkshake,
    Plommi,
    Plommipack,
    Crunda,
    Cupcake,
    CrundaShake,
    CrundaIceCream,
    CheeseCake
};
ENGINE_ENUM_NAMES(SoldItemType, Melvra, Milkshake, Plommi, Plommipack, Crunda, Cupcake, CrundaShake, CrundaIceCream,
                  CheeseCake)

} // namespace Game
