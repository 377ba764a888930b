// A grass field for sale: a building round a field that the player mows. Each field wears one of a few looks
// (`grass_model_handler.h`), and the look decides what kind of grass the field throws out. The look chosen is saved
// with the building.
#pragma once

#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/buildings/building.h"
#include "game/world/farm/grass_field_look.h"
#include "game/world/farm/grass_model_handler.h"

namespace Game {

class GrassField;

class GrassBuilding : public Building, public ISavableExtraData, public IGrassFieldLook {
public:
    GrassModelHandler grassModelHandler;

    GrassBuilding() { buildingType = BuildingKind::Grassfield; }

    void Describe(Fields& fields) override;
    void SetReferences() override;
    void Initialize() override;
    void SaveExtraData() override;
    void LoadExtraData() override;

    GrassField& Field() const { return *_grassField; }
    GrassTextureTypes CurrentGrassTexture() const override { return grassModelHandler.CurrentGrassTextureType(); }

protected:
    void OnOpeningAnimationStarted() override;
    void OnOpeningAnimationFinished() override;

private:
    Ref<GrassField> _grassField;
};

} // namespace Game
