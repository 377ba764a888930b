// Puts an item on a carrier band every so often, from where it stands: what a scene places to run a band before the
// animals that would feed it are there, as the showcases do. It adds nothing while the band is locked or carries its
// fill.
#pragma once

#include "engine/content/template.h"
#include "engine/scene/object.h"
#include "framework/idle/items/resource_item.h"
#include "game/prelude.h"

namespace Game {

class CarrierBand;

class BandFeeder : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    Routine Feed();

    Ref<CarrierBand> _band;
    Template<ResourceItem> _item;
    float _secondsBetweenItems = 1.5f;
    int _maxItemsOnBand = 6;
};

} // namespace Game
