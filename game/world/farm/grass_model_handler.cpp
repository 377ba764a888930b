#include "game/world/farm/grass_model_handler.h"

#include "engine/content/fields.h"
#include "engine/rendering/grass_tufts.h"
#include "game/workers/fields/grass_field.h"
#include "game/world/farm/grass_building.h"
#include "platform/log.h"

namespace Game {

void GrassModelSaveData::Describe(Fields& fields) {
    fields("selectedGrassModelIndex", selectedGrassModelIndex)("isCowModelSelected", isCowModelSelected);
}

void GrassModelContainer::Describe(Fields& fields) {
    fields("cardId", cardId)("rootColor", rootColor)("tipColor", tipColor)("rainbow", rainbow);
    fields("grassTextureTypes", grassTextureTypes);
}

void GrassModelHandler::Describe(Fields& fields) {
    fields.Required("modelContainers", _modelContainers)("headerText", _headerText)("eventID", _eventID);
    fields("cameraTargetOnSelection", _cameraTargetOnSelection).Status("selectedModelSave", selectedModelSave);
    if (fields.IsReading() && _modelContainers.empty())
        fields.Fail("modelContainers needs at least one look");
}

void GrassModelHandler::SetReferences(GrassBuilding& building, GrassField& field) {
    _grassBuilding = building;
    _targetMaterial = field.Tufts();
}

void GrassModelHandler::Initialize() {
    ApplySavedLook();
    _grassBuilding->onUnlocked.Unsubscribe(&*_grassBuilding);
    _grassBuilding->onUnlocked.Subscribe(&*_grassBuilding, [this] { OnBuildingUnlocked(); });
}

void GrassModelHandler::ApplySavedLook() {
    if (!_grassBuilding)
        return;
    // An index the looks no longer have (a look taken out of the game) falls back to the first look rather than
    // losing the field.
    int index = selectedModelSave.selectedGrassModelIndex;
    if (index < 0 || index >= LookCount()) {
        Platform::Log::Warning("{}: saved look {} of grass field is out of range; using the first",
                               _grassBuilding->GetObject().Path(), index);
        index = selectedModelSave.selectedGrassModelIndex = 0;
    }
    _currentGrassModelContainer = &_modelContainers.at(index);
    if (selectedModelSave.isCowModelSelected)
        ApplyLook(*_currentGrassModelContainer);
}

void GrassModelHandler::OnBuildingUnlocked() {
    _grassBuilding->onUnlocked.Unsubscribe(&*_grassBuilding);
    // Saved before any pick, so that a game closed during the choice comes back with the first look.
    selectedModelSave = {0, true};
    OfferCosmeticChoice(*this, _modelContainers, [this] { ApplyFreeCosmetic(); });
}

void GrassModelHandler::PreviewModel(int index) {
    if (index >= 0 && index < LookCount())
        ApplyLook(_modelContainers.at(index));
}

void GrassModelHandler::ApplyCosmeticModel(int index) {
    if (index < 0 || index >= LookCount())
        return;
    selectedModelSave = {index, true};
    _currentGrassModelContainer = &_modelContainers.at(index);
    ApplyLook(*_currentGrassModelContainer);
    ActivateStorageTrigger();
    onModelApplied();
}

void GrassModelHandler::SendSkipEvent() {
    SendCosmeticEvent(_eventID, EventOutcome::Skip);
}

GrassTextureTypes GrassModelHandler::CurrentGrassTextureType() const {
    return _currentGrassModelContainer ? _currentGrassModelContainer->grassTextureTypes
                                       : _modelContainers.front().grassTextureTypes;
}

void GrassModelHandler::ApplyLook(const GrassModelContainer& look) {
    _targetMaterial->color = look.rootColor;
    _targetMaterial->tipColor = look.tipColor;
    _targetMaterial->rainbow = look.rainbow;
}

} // namespace Game
