// What an upgrade row draws: the designer's description of the row (its item, title and line) and the numbers that the
// row works out from the item's record each time it reloads.
#pragma once

#include "engine/content/fields.h"
#include "framework/core/remote/cost_type.h"
#include "framework/idle/economy/items.h"

namespace VornikStudio {

struct IdleViewNumbers {
    std::string title;
    int Level = 0;
    int TotalCount = 0;  // Levels, or for a hire row the hires possible.
    int Price = 0;       // In money, of the next purchase; 0 when there is none.
    int TicketPrice = 0; // In tickets, of the next purchase.
    float Progress = 0;  // 0 to 1.
    bool CanBuy = false; // With money, now.
    bool CanBuyWithTicket = false;
    bool IsMax = false; // Nothing is left to buy.
    bool IsAvailable = true;
    VornikStudio::CostType CostType = VornikStudio::CostType::Currency; // Of the next level.

    void SetProgress(int done, int total) {
        Progress = total > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(total), 0.0f, 1.0f) : 0;
    }
};

template <class TItem>
struct IdleViewItem : IdleViewNumbers {
    Ref<TItem> idleItem;

    void Describe(Fields& fields) { fields("idleItem", idleItem)("title", title); }
};

template <class TItem, class TUpgradeType>
struct UpgradeViewItem : IdleViewItem<TItem> {
    TUpgradeType upgradeType{};

    void Describe(Fields& fields) {
        IdleViewItem<TItem>::Describe(fields);
        fields("upgradeType", upgradeType);
    }
};

} // namespace VornikStudio
