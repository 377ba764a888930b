// The looks a grass field may wear, offered on cards when it is bought: the colours of its grass and the kind of grass
// it yields. The field's building holds the handler and saves the look chosen.
#pragma once

#include "engine/math/color.h"
#include "framework/core/settings/game_settings.h"
#include "game/world/farm/cosmetic_model_handler.h"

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

class GrassModelHandler : public ModelHandler<GrassModelSaveData, GrassModelContainer> {
public:
    static constexpr float kPanelOrthographicSize = 14.5f; // The card panel shows the whole field.

    void Describe(Fields& fields);
    void SetReferences(GrassBuilding& building, GrassField& field);
    void Initialize();
    // The look of `selectedModelSave`, once the references are set.
    void ApplySavedLook();

    void PreviewModel(int index) override;
    void ApplyCosmeticModel(int index) override;
    void ActivateStorageTrigger() override {} // A field has no input to hold back.

    GrassTextureTypes CurrentGrassTextureType() const;
    Object* CameraTargetOnSelection() const override { return _cameraTargetOnSelection.Get(); }
    float CardOrthographicSize() const override { return kPanelOrthographicSize; }

private:
    void OnBuildingUnlocked();
    void ApplyLook(const GrassModelContainer& look);

    Ref<Object> _cameraTargetOnSelection;

    Ref<GrassBuilding> _grassBuilding;
    Ref<GrassTufts> _targetMaterial;
    const GrassModelContainer* _currentGrassModelContainer = nullptr;
};

} // namespace Game
