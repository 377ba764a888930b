// The box that a third-land shopper has its goods packed into at the cashier. The cashier's customer spawns it at the
// stand's box point, opens its flaps, drops each good into it, closes it and carries it away on its hand stack; the
// goods go back to their pools once the box is closed, and the box follows when the shopper leaves.
#pragma once

#include "framework/idle/items/resource_item.h"
#include "game/prelude.h"

#include <vector>

namespace Game {

class CrundaCustomerBox : public ResourceItem {
public:
    static constexpr float kProductScale = 0.85f; // Of unit scale, inside the box.
    static constexpr float kProductScaleSeconds = 0.3f;
    static constexpr float kProductJumpHeight = 1.5f; // Metres.
    static constexpr float kProductJumpSeconds = 0.4f;
    static constexpr float kFlapSeconds = 0.2f;

    // One lid flap and its two poses, in degrees about its own parent.
    struct BoxCap {
        Ref<Object> cap;
        Vec3 openRotation{0};
        Vec3 closeRotation{0};

        void Describe(Fields& fields);
    };

    std::vector<BoxCap> boxCaps;
    std::vector<Ref<Object>> productPlaces;

    void Describe(Fields& fields) override;

    // Nothing waits for the flights and turns these start.
    void AddProduct(ResourceItem& item); // Into a place drawn at random; two goods may share one.
    void ClearProducts();                // Every good goes back to its pool.
    void OpenBox();
    void CloseBox();

    const std::vector<Ref<ResourceItem>>& Products() const { return _resourceItems; }

private:
    void TurnCaps(Vec3 BoxCap::*pose);

    std::vector<Ref<ResourceItem>> _resourceItems;
};

} // namespace Game
