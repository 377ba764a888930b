/*
 * Turns an index into the list of looks into colours on the field's tufts and a kind of grass.
 * SetReferences must come before Initialize, which applies the saved look and then waits for the
 * unlock to offer the cards. Previewing changes the colours alone, while applying also changes the
 * saved record and the current look. The current look is a pointer into `_modelContainers`, so
 * replacing that list leaves it dangling until a look is applied again.
 */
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
    DescribeLooks(fields);
    fields("cameraTargetOnSelection", _cameraTargetOnSelection);
}

void GrassModelHandler::SetReferences(GrassBuilding& building, GrassField& field) {
    _grassBuilding = building;
    _targetMaterial = field.Tufts();
}

// Dropping the subscription before taking it keeps a repeated call from offering the cards twice
// at one unlock.
void GrassModelHandler::Initialize() {
    ApplySavedLook();
    _grassBuilding->onUnlocked.Unsubscribe(&*_grassBuilding);
    _grassBuilding->onUnlocked.Subscribe(&*_grassBuilding, [this] { OnBuildingUnlocked(); });
}

void GrassModelHandler::ApplySavedLook() {
    // Saved data can arrive before SetReferences; Initialize applies it later.
    if (!_grassBuilding)
        return;
    // An index the looks no longer have (a look taken out of the game) falls back to the first look rather than
    // losing the field.
    int index = selectedModelSave.selectedGrassModelIndex;
    if (!IsLook(index)) {
        Platform::Log::Warning("{}: saved look {} of grass field is out of range; using the first",
                               _grassBuilding->GetObject().Path(), index);
        // The fallback is written into the record too, so the next save stores 0. With three
        // looks, a saved 5 becomes 0, while `isCowModelSelected` stays as it was.
        index = selectedModelSave.selectedGrassModelIndex = 0;
    }
    _currentGrassModelContainer = &_modelContainers.at(index);
    // Without a choice the tufts keep the colours they came with, though the first look already
    // decides the kind of grass.
    if (selectedModelSave.isCowModelSelected)
        ApplyLook(*_currentGrassModelContainer);
}

void GrassModelHandler::OnBuildingUnlocked() {
    _grassBuilding->onUnlocked.Unsubscribe(&*_grassBuilding);
    OfferLooks();
}

void GrassModelHandler::PreviewModel(int index) {
    if (IsLook(index))
        ApplyLook(_modelContainers.at(index));
}

void GrassModelHandler::ApplyCosmeticModel(int index) {
    if (!IsLook(index))
        return;
    // The record and the current look change before `onModelApplied`, so its listeners already
    // read the new choice.
    selectedModelSave = {index, true};
    _currentGrassModelContainer = &_modelContainers.at(index);
    ApplyLook(*_currentGrassModelContainer);
    ActivateStorageTrigger();
    onModelApplied();
}

// Before any look is applied the first one answers, so the list must hold at least one.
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
