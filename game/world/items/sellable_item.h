// Products that customers pay for. Some have parts that their machine shows and moves while it assembles them.
#pragma once

#include "framework/idle/items/resource_item.h"
#include "game/world/items/sellable_item_type.h"

namespace Game {

class SellableItem : public ResourceItem {
public:
    SellableItemType sellableItemType = SellableItemType::Plommi;

    void Describe(Fields& fields) override;
};

class CollectablePlommiPack : public SellableItem {
public:
    Ref<Object> plommiModel1;
    Ref<Object> plommiModel2;
    Ref<Object> plommiModel3;

    void Describe(Fields& fields) override;
};

class CollectableMilkshake : public SellableItem {
public:
    Ref<Object> milkshakeModel1;
    Ref<Object> milkshakeModel2;

    void Describe(Fields& fields) override;
};

class Cupcake : public SellableItem {
public:
    Ref<Object> cupcakeCrunda;
    Ref<Object> cupcakeCream;

    void Describe(Fields& fields) override;
};

class Crundashake : public SellableItem {
public:
    Ref<Object> milkshakeCream;
    Ref<Object> milkshakeLid;

    void Describe(Fields& fields) override;
};

} // namespace Game
