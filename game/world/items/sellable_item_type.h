// The kinds of thing that earn money, and the keys under which settings and remote configuration price them.
#pragma once

#include "framework/core/utilities/enum_extensions.h"
#include "game/prelude.h"

namespace Game {

// A golden product is a kind of its own, not a flag on the plain one. No fixed step leads from one
// to the other: GoldenMelvra comes 4 after Melvra, but GoldenPlommi 7 after Plommi. Tips and
// RecycledGarbage have no golden kind.
enum class SellableItemType {
    Plommi,
    Melvra,
    Milkshake,
    Plommipack,
    Tips,
    GoldenMelvra,
    GoldenMilkshake,
    GoldenPlommi,
    GoldenPlommipack,
    RecycledGarbage,
    Crunda,
    Cupcake,
    CrundaShake,
    CrundaIceCream,
    CheeseCake,
    GoldenCrunda,
    GoldenCupcake,
    GoldenCrundaShake,
    GoldenCrundaIceCream,
    GoldenCheeseCake
};
// A new kind goes into both lists below as well as the enum. Look the golden keys up rather than
// building them from the plain ones: "golden_" before "crunda_shake" would give
// "golden_crunda_shake", while the key is "golden_crundashake".
ENGINE_ENUM_NAMES(SellableItemType, Plommi, Melvra, Milkshake, Plommipack, Tips, GoldenMelvra, GoldenMilkshake,
                  GoldenPlommi, GoldenPlommipack, RecycledGarbage, Crunda, Cupcake, CrundaShake, CrundaIceCream,
                  CheeseCake, GoldenCrunda, GoldenCupcake, GoldenCrundaShake, GoldenCrundaIceCream, GoldenCheeseCake)
VORNIK_ENUM_MEMBER_TEXTS(SellableItemType, {Plommi, "plommi"}, {Melvra, "melvra"}, {Milkshake, "milkshake"},
                         {Plommipack, "plommipack"}, {Tips, "tips"}, {GoldenMelvra, "golden_melvra"},
                         {GoldenMilkshake, "golden_milkshake"}, {GoldenPlommi, "golden_plommi"},
                         {GoldenPlommipack, "golden_plommipack"}, {RecycledGarbage, "recycled_garbage"},
                         {Crunda, "crunda"}, {Cupcake, "cupcake"}, {CrundaShake, "crunda_shake"},
                         {CrundaIceCream, "crunda_icecream"}, {CheeseCake, "cheesecake"},
                         {GoldenCrunda, "golden_crunda"}, {GoldenCupcake, "golden_cupcake"},
                         {GoldenCrundaShake, "golden_crundashake"}, {GoldenCrundaIceCream, "golden_crunda_icecream"},
                         {GoldenCheeseCake, "golden_cheesecake"})

} // namespace Game
