// Which icon an order bubble shows for a kind of product. Customer and car templates list one row a kind they buy.
#pragma once

#include "engine/content/fields.h"
#include "engine/ui/picture.h"
#include "game/prelude.h"
#include "game/world/stands/sold_item_type.h"

#include <span>

namespace Game {

struct ItemSprite {
    SoldItemType soldItemType = SoldItemType::Melvra;
    Ref<Picture> desiredItemSprite;

    void Describe(Fields& fields) { fields("soldItemType", soldItemType)("desiredItemSprite", desiredItemSprite); }

    // Of the first row of that kind; none without one.
    static Picture* Find(std::span<const ItemSprite> rows, SoldItemType kind) {
        for (const ItemSprite& row : rows)
            if (row.soldItemType == kind)
                return row.desiredItemSprite.Get();
        return nullptr;
    }
};

} // namespace Game
