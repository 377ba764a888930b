/*
 * Packs plommi into boxes by supplying the steps of OperatedMachine's action. FlyIn aims at the
 * first place not marked occupied, and ShowFill then marks that place and shows the pack's model
 * there. Place positions are measured once on the pattern and reused for each pack, so
 * RecordPlaceholder has to run before the first flight.
 */
#include "game/world/buildings/plommi_pack_machine.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/items/item_animation.h"
#include "game/world/feedback/one_shot.h"
#include "game/world/items/sellable_item.h"

#include <algorithm>

namespace Game {
namespace {

constexpr int kMiddlePlace = 1;

} // namespace

void PlommiPackMachine::Describe(Fields& fields) {
    OperatedMachine::Describe(fields);
    fields.Required("placeHolderPlommiPack", _placeHolderPlommiPack);
    fields("plommiSound", _plommiSound)("plommiVolume", _plommiVolume);
    fields.Status("currentPlommiCount", ItemsInProduct());
}

int PlommiPackMachine::ProductSize() const {
    // Read anew on each call, so a changed setting also applies to a pack that is already partly
    // filled.
    return std::max(1, GameSettings::Current().plommiToPlommiPack);
}

std::array<Ref<Object>, PlommiPackMachine::kPlaceCount> PlommiPackMachine::Models(const CollectablePlommiPack& pack) {
    return {pack.plommiModel1, pack.plommiModel2, pack.plommiModel3};
}

// The pattern stays in the machine as the empty box.
void PlommiPackMachine::RecordPlaceholder() {
    CollectablePlommiPack& pattern = *_placeHolderPlommiPack;
    const auto models = Models(pattern);
    for (int place = 0; place < kPlaceCount; ++place) {
        // Measured in world space, since both the flight and the models in ShowFill are placed by
        // world position.
        if (models[place])
            _initialPlacePositions[place] = models[place]->Position();
        Show(models[place], false);
    }
    RecordPatternPose(pattern.GetObject());
    pattern.GetObject().SetActive(true);
    _isOccupiedArray.fill(false);
}

Vec3 PlommiPackMachine::GetEmptyPlommiModelPosition() const {
    const auto free = std::ranges::find(_isOccupiedArray, false);
    // The middle place serves when the setting exceeds the three places. At 4, the fourth plommi
    // flies to index 1.
    const auto place = free == _isOccupiedArray.end() ? kMiddlePlace : free - _isOccupiedArray.begin();
    return _initialPlacePositions[place];
}

Tween PlommiPackMachine::FlyIn(ResourceItem& plommi, float seconds) {
    return ItemAnimation::ApplyProduceMethod(plommi, GetEmptyPlommiModelPosition(), seconds, ProduceMethod::JumpOut,
                                             false);
}

ResourceItem* PlommiPackMachine::NewProduct(ResourceItem& plommi) {
    CollectablePlommiPack* pack = StartProduct<CollectablePlommiPack>(plommi);
    if (pack)
        for (const Ref<Object>& model : Models(*pack))
            Show(model, false);
    return pack;
}

// The places fill in order: the first plommi shows the pack's first model, the second adds the second, and so on.
// A full pack frees every place for the next.
Routine PlommiPackMachine::ShowFill() {
    const Ref<CollectablePlommiPack> pack = dynamic_cast<CollectablePlommiPack*>(ProductBeingFilled());
    // The count includes the plommi that just arrived, so the first gives place 0. A fourth gives
    // place 3, which is out of range: no model changes and no sound plays, but it still counts
    // towards the pack.
    const int place = ItemsInProduct() - 1;
    if (pack && place >= 0 && place < kPlaceCount) {
        _isOccupiedArray[place] = true;
        const auto models = Models(*pack);
        for (int index = 0; index < kPlaceCount; ++index)
            Show(models[index], index <= place);
        if (models[place])
            models[place]->SetPosition(_initialPlacePositions[place]);
        PlayOneShot(_plommiSound, _plommiVolume);
    }
    // Fill resets the count only after this routine, so a full pack can still be recognised here.
    // Were the marks left, the next pack's first plommi would fly to a wrong place.
    if (ItemsInProduct() >= ProductSize())
        _isOccupiedArray.fill(false);
    co_await NextFrame();
}

} // namespace Game
