// A grass field for sale: a building round a field that the player mows. Each field wears one of a few looks, and the
// look decides what kind of grass the field throws out. The look chosen is saved with the building.
#pragma once

#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/buildings/building.h"
#include "game/world/farm/cosmetic_model_handler.h"
#include "game/world/farm/grass_field_look.h"

namespace Engine {
class GrassTufts;
}

namespace Game {

class GrassBuilding;
class GrassField;

struct GrassModelSaveData {
    int selectedGrassModelIndex = 0;
    bool isCowModelSelected = false; // Whether a look was chosen; named as the cows' record names it.

    void Describe(Fields& fields);
};

// One look of a field: the colours of its grass and the kind of grass it yields.
struct GrassModelContainer {
    std::string cardId; // What analytics call this look.
    Color rootColor{0.33f, 0.71f, 0.28f};
    Color tipColor{0.75f, 0.9f, 0.38f};
    bool rainbow = false;
    GrassTextureTypes grassTextureTypes = GrassTextureTypes::Yellow;

    void Describe(Fields& fields);
};

class GrassModelHandler : public ICosmeticModelHandler {
public:
    static constexpr float kPanelOrthographicSize = 14.5f; // The card panel shows the whole field.

    Event<> onModelApplied; // Tutorials and tables wait for the look to be settled.

    void Describe(Fields& fields);
    void SetReferences(GrassBuilding& building, GrassField& field);
    void Initialize();
    // The look of `selectedModelSave`, once the references are set.
    void ApplySavedLook();

    // What the card pop-up calls: a look shown for a moment, and a look chosen. Indices are into the looks.
    void PreviewModel(int index);
    void ApplyCosmeticModel(int index);
    void ApplyFreeCosmetic() { ApplyCosmeticModel(0); }

    std::string_view EventID() const override { return _eventID; }
    void ActivateStorageTrigger() override {} // A field has no input to hold back.
    void SendSkipEvent() override;

    GrassTextureTypes CurrentGrassTextureType() const;
    int LookCount() const { return static_cast<int>(_modelContainers.size()); }
    Object* CameraTargetOnSelection() const { return _cameraTargetOnSelection.Get(); }
    const std::string& HeaderText() const { return _headerText; }

    GrassModelSaveData selectedModelSave;

private:
    void OnBuildingUnlocked();
    void ApplyLook(const GrassModelContainer& look);

    std::vector<GrassModelContainer> _modelContainers;
    std::string _headerText;
    std::string _eventID;
    Ref<Object> _cameraTargetOnSelection;

    Ref<GrassBuilding> _grassBuilding;
    Ref<GrassTufts> _targetMaterial;
    const GrassModelContainer* _currentGrassModelContainer = nullptr;
};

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
