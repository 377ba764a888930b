#include "game/world/farm/grass_building.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "game/workers/fields/grass_field.h"

#include <fmt/format.h>

namespace Game {

void GrassBuilding::Describe(Fields& fields) {
    Building::Describe(fields);
    fields.Required("grassModelHandler", grassModelHandler);
    // Until the card pop-up exists, content and the playtest pick a look by its index through this.
    fields.Method("SelectLook", [this](const std::any& index) {
        if (const std::optional<float> number = NumberIn(index))
            grassModelHandler.ApplyCosmeticModel(static_cast<int>(*number));
    });
}

void GrassBuilding::SetReferences() {
    Building::SetReferences();
    _grassField = GetObject().GetInChildren<GrassField>(Search::IncludeInactive);
    if (!_grassField)
        throw ContentError(fmt::format("{}: a grass building needs a GrassField below it", GetObject().Path()));
    grassModelHandler.SetReferences(*this, *_grassField);
}

void GrassBuilding::Initialize() {
    Building::Initialize();
    grassModelHandler.Initialize();
}

void GrassBuilding::SaveExtraData() {
    Shared<ExtraDataHandler>().SaveExtraData(buildingItem->id, grassModelHandler.selectedModelSave);
}

void GrassBuilding::LoadExtraData() {
    grassModelHandler.selectedModelSave =
        Shared<ExtraDataHandler>().LoadExtraData<GrassModelSaveData>(buildingItem->id).value_or(GrassModelSaveData{});
    // Some scenes lay the saved data over their buildings after wiring them, lands before: both end with its look.
    grassModelHandler.ApplySavedLook();
}

void GrassBuilding::OnOpeningAnimationStarted() {
    _grassField->SetCutable(false);
    Building::OnOpeningAnimationStarted();
}

void GrassBuilding::OnOpeningAnimationFinished() {
    _grassField->SetCutable(true);
    Building::OnOpeningAnimationFinished();
}

} // namespace Game
